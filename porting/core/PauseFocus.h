#pragma once

#include "porting/core/Vocabulary.h"

#include <set>
#include <string>
#include <vector>

namespace Kestrum
{

/// Opens the framework's "Pause" menu when the player leaves the game, so that it waits for them, unless the scene
/// or a menu already open makes that pointless. The settings switch it on.
class PauseFocus final : public Component
{
public:
    void OnApplicationFocus(bool hasFocus) override;

    static void Describe(TypeBuilder<PauseFocus>& type);

private:
    /// Scenes in which losing focus does nothing.
    std::set<std::string, std::less<>> _ignoredScenes{"Splash", "MainMenu"};
    /// Menus that, while one of them is on, keep the pause menu shut.
    std::vector<std::string> _ignoredMenus{"Options", "QuitFromPause", "Achievements", "MessageBox", "WaitBox"};
};

} // namespace Kestrum
