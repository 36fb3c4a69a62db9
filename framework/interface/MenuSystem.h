#pragma once

#include "framework/core/Vocabulary.h"

#include <memory>

namespace Ovix
{

class Menu;
class MenuElement;

/// The scene's hooks for the game's own menu code: a menu turning on, and a click on an element whose click type is
/// the game's. It also answers whether the pointer is on engine UI, for the clicks that such UI blocks.
class MenuSystem final : public Component
{
public:
    /// Called as a menu turns on, before its turn-on event: the "Pause" menu shows its "SaveButton" only while
    /// saving is allowed.
    static void OnMenuEnable(std::shared_ptr<Menu> menu);
    /// Called by the elements whose click is the game's own; the game reacts through OnMenuElementClick.
    static void OnElementClick(std::shared_ptr<Menu> menu, std::shared_ptr<MenuElement> element, int slot,
                               int buttonPressed);
    /// Whether an engine-UI object lies under a touch that began this frame (`touchBeganOnly`) or under the pointer.
    static bool IsPointerOverEngineUI(bool touchBeganOnly);

    static void Describe(TypeBuilder<MenuSystem>& type);
};

} // namespace Ovix
