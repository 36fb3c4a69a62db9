#pragma once

#include "porting/core/input/IInputModule.h"
#include "porting/core/input/InputHandler.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Kestrum::InputSystem
{

class InputEvents;
struct InputStateEx;

/// A registered module and the handler that keeps what it reports.
struct InputModuleEntry
{
    std::shared_ptr<IInputModule> module;
    std::shared_ptr<InputHandler> handler;
};

/// The query interface of the logical actions. Once a frame, on the first query or at the latest in `KSEngine`'s
/// update, the modules' states are merged into one, disabled actions are masked and the autorepeat pulses worked out,
/// so that every reader of a frame sees the same.
class KSInput
{
public:
    /// Once a run: the input events, then the input-mapping module.
    static void Init();
    static void Fini();
    static bool Initialized();
    /// The merge, then the input events of the frame.
    static void Update();
    /// Nothing for a missing module or one registered already; a module whose `Initialize` fails is dropped.
    static void RegisterInputModule(std::shared_ptr<IInputModule> module);
    static const std::vector<InputModuleEntry>& InputModules();
    /// The once-a-frame merge.
    static void UpdateInput();

    static bool GetButton(ButtonAction button);
    /// Went on this frame, or its autorepeat pulsed.
    static bool GetButtonDown(ButtonAction button);
    static bool GetButtonUp(ButtonAction button);
    /// 0 outside the axis actions.
    static float GetAxis(AxisAction axis);
    /// +1 or -1 when the axis has just left rest that way or its autorepeat pulsed; else 0.
    static int GetAxisTrigger(AxisAction axis);
    /// An unknown name reads false or 0.
    static bool GetButton(std::string_view name);
    static bool GetButtonDown(std::string_view name);
    static bool GetButtonUp(std::string_view name);
    static float GetAxis(std::string_view name);
    static int GetAxisTrigger(std::string_view name);

    static bool IsActionEnabled(int index);
    static bool IsActionEnabled(Action action);
    static bool IsActionEnabled(ButtonAction button);
    static bool IsActionEnabled(AxisAction axis);

    static bool TryGetButtonByName(std::string_view name, ButtonAction& button);
    static bool TryGetAxisByName(std::string_view name, AxisAction& axis);
    /// The mask is 0 for an unknown name.
    static bool TryGetButtonMaskByName(std::string_view name, std::uint32_t& mask);
    static std::uint32_t GetButtonMask(ButtonAction button);
    static int GetButtonIndex(ButtonAction button);
    static int GetAxisIndex(AxisAction axis);

    static void ControllerTypeChanged(ControllerType type, bool connected);

    /// The merged state, made from the settings on first use.
    static const InputStateEx& State();
    static InputEvents& Events();
};

} // namespace Kestrum::InputSystem
