#pragma once

#include "porting/core/Vocabulary.h"
#include "porting/core/input/ControllerType.h"

#include <memory>
#include <string_view>

namespace Ovix
{
class Menu;
}

namespace Kestrum::InputSystem
{

enum class ButtonPollType
{
    On = 0,
    Up = 1,
    Down = 2,
};

/// Answers the framework's named buttons and axes from the logical actions, by overrides installed on the scene's
/// player input, and keeps the framework's input method in step with the controllers that come and go.
class KSInputOvixIntegration
{
public:
    /// Once: the input-method selector, then the subscriptions.
    static void Init();
    static void Fini();
    static bool Initialized();

    /// Installs the overrides on the current scene's player input; on one that has them already, nothing.
    static void OverrideOvixInput();
    static void RestoreOvixInput();

    static bool GetButtonOverride(std::string_view name);
    static bool GetButtonDownOverride(std::string_view name);
    static bool GetButtonUpOverride(std::string_view name);
    static float GetAxisOverride(std::string_view name);

    static void OnControllerTypeChanged(ControllerType type, bool connected);
    static void OnMenuTurnOn(const std::shared_ptr<Ovix::Menu>& menu, bool isInstant);

private:
    static bool FilterButtonActions(std::string_view name, ButtonPollType poll);
    static float FilterAxisActions(std::string_view name);
};

} // namespace Kestrum::InputSystem
