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

/// The definitions of the game's menus and the settings that hold for all of them.
class MenuManager final : public Asset
{
public:
    /// Made when the menus start; without one, a default event system is made when a menu uses engine UI.
    Ref<Engine::EventSystem> eventSystem;
    /// Copied into run-time menus in order.
    std::vector<std::shared_ptr<Menu>> menus;
    /// The GUI depth of the menus that the framework draws itself.
    int globalDepth = 0;
    /// Drawn over the whole screen behind framework-drawn menus while a pausing menu is on.
    Ref<Engine::Texture> pauseTexture;
    bool scaleTextEffects = false;
    bool keyboardControlWhenPaused = true;
    bool keyboardControlWhenCutscene = false;
    bool keyboardControlWhenDialogOptions = true;
    /// The mouse input module selects the engine-UI object under the pointer.
    bool autoSelectValidRaycasts = false;
    std::string horizontalInputAxis = "Horizontal";
    std::string verticalInputAxis = "Vertical";
    /// Set once Upgrade has chosen the keyboard-control flags; designer data that sets them itself sets this too.
    bool hasUpgraded = false;

    /// Once for the asset: both keyboard-control flags follow whether the game is played by keys or pad.
    void Upgrade();

    static void Describe(TypeBuilder<MenuManager>& type);
};

} // namespace Ovix
