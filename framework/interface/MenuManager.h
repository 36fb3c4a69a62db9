#pragma once

#include "framework/core/Vocabulary.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine
{
class EventSystem;
class Texture;
} // namespace Engine

namespace Ovix
{

class Menu;

/// The definitions of the game's menus, and the settings that all of them share.
class MenuManager final : public Asset
{
public:
    /// Made instead of the default event system when set.
    Ref<Engine::EventSystem> eventSystem;
    std::vector<std::shared_ptr<Menu>> menus;
    /// The GUI depth of the menus that the framework draws itself.
    int globalDepth = 0;
    Ref<Engine::Texture> pauseTexture;
    bool scaleTextEffects = false;
    bool keyboardControlWhenPaused = true;
    bool keyboardControlWhenCutscene = false;
    bool keyboardControlWhenDialogOptions = true;
    bool autoSelectValidRaycasts = false;
    std::string horizontalInputAxis = "Horizontal";
    std::string verticalInputAxis = "Vertical";
    bool hasUpgraded = false;

    // TODO(MenuManager): Upgrade(), which the run-time menus call before they are copied.

    static void Describe(TypeBuilder<MenuManager>& type);
};

} // namespace Ovix
