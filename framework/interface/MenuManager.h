#pragma once

#include "framework/core/Vocabulary.h"

namespace Ovix
{

/// The definitions of the game's menus.
class MenuManager final : public Asset
{
public:
    /// The GUI depth of the menus that the framework draws itself.
    int globalDepth = 0;
    /// The keyboard or a controller drives the menus while paused, and while dialogue options show.
    bool keyboardControlWhenPaused = true;
    bool keyboardControlWhenDialogOptions = true;

    static void Describe(TypeBuilder<MenuManager>& type);
};

} // namespace Ovix
