/*
 * Merges what the registered modules report into one state per frame and answers queries about
 * buttons and axes from it. The first query of a frame, or Update, runs UpdateInput, which polls
 * the active modules, lets Merge combine their handlers' states and then has UpdateRepeats work
 * out the autorepeat pulses. Later queries in that frame read the same result. The static methods
 * share the run record, and nothing is polled before Init has finished. Queries by name resolve
 * the name to an action and go on to the query by action.
 */
#include "porting/core/input/KSInput.h"

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "porting/core/KSEngine.h"
#include "porting/core/KSSettings.h"
#include "porting/core/input/InputEvents.h"
#include "porting/core/input/InputModule_Mapper.h"
#include "porting/core/input/InputStateEx.h"
#include "porting/core/utils/KSInput.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace Kestrum::InputSystem
{

namespace
{

/// How far an axis may fall back in a frame and still count as held.
constexpr float axisHoldTolerance = 0.07f;

struct InputRun
{
    std::vector<InputModuleEntry> inputModules;
    std::optional<InputStateEx> state;
    // Starts below the first frame number, since UpdateInput skips a frame that is not greater
    // than this; with 0 here, frame 0 would never be merged.
    int lastFrameUpdated = -1;
    bool initialized = false;
    /// Set while the modules are polled: a module's callback that asks for input then reads the last merge, rather
    /// than polling again and losing what the first poll reported.
    bool merging = false;
    InputEvents inputEvents;
};

Engine::RunLocal<InputRun> run;

bool IsZero(float value)
{
    return Engine::Math::Approximately(value, 0.f);
}

InputStateEx MakeState()
{
    InputStateEx made;
    const Ref<KSSettings> settings = KSEngine::Settings();
    // The list is indexed by action below, so it must hold at least actionCount entries in the
    // order of the actions.
    const std::vector<SettingsInternals::InputActionSettings> actions =
        settings ? settings->Input().ActionSettings() : SettingsInternals::Input{}.ActionSettings();
    for (int a = 0; a < actionCount; ++a)
    {
        const SettingsInternals::InputActionSettings& setting = actions[a];
        made.enabled[a] = setting.Enabled;
        // Disabling button 3 clears bit 3, which turns 0xffffffff into 0xfffffff7. Axes have no
        // bit here; Merge checks their enabled flag instead.
        if (a < buttonActionCount && !setting.Enabled)
            made._disabledButtonsClearMask &= ~(1u << a);
        RepeatState& repeat = made.repeat[a];
        repeat.delay = setting.AutorepeatDelay;
        // The setting is a rate and RepeatState takes an interval: a rate of 4 becomes 0.25. Zero
        // is kept apart to avoid dividing by it, and a negative rate becomes -1.
        repeat.repeat = setting.AutorepeatRate < 0    ? -1.f
                        : setting.AutorepeatRate == 0 ? 0.f
                                                      : 1.f / setting.AutorepeatRate;
    }
    return made;
}

InputStateEx& MergedState()
{
    // The settings are read just this once; a later change to them does not reach a state that is
    // already made.
    if (!run->state)
        run->state = MakeState();
    return *run->state;
}

// Tells whether an axis counts as on for the autorepeat. Leaving rest counts, a change of sign
// does not, and a small fall towards rest is tolerated: from 0.80, a value of 0.75 is still held
// because it is above 0.73, while 0.70 is not.
bool AxisHeld(float value, float previous)
{
    if (IsZero(value))
        return false;
    if (IsZero(previous))
        return true;
    if ((value > 0) != (previous > 0))
        return false;
    return value > 0 ? value >= previous - axisHoldTolerance : value <= previous + axisHoldTolerance;
}

// Buttons are joined by OR, for the previous mask as well, so a button held in one module and then
// pressed in another does not read as a new press.
void Merge(InputStateEx& merged)
{
    merged.buttons = 0;
    merged.preButtons = 0;
    merged.axisInputModuleIndex.fill(-1);
    // Below the smallest magnitude, so that even an axis at rest gets a source; a module reporting
    // 0 beats -1.
    merged.axisMaxValue.fill(-1);
    for (std::size_t j = 0; j < run->inputModules.size(); ++j)
    {
        const InputState& reported = run->inputModules[j].handler->state;
        merged.buttons |= reported.buttons;
        merged.preButtons |= reported.preButtons;
        for (int i = 0; i < axisActionCount; ++i)
        {
            // A disabled axis never gets a source, so it ends up as 0 in the second loop.
            if (!merged.enabled[AXIS_ACTIONS_BASE + i])
                continue;
            const float magnitude = std::abs(reported.axis[i]);
            // The strongest deflection wins, whatever its sign: with 0.3 from one module and -0.8
            // from another, the axis reads -0.8. On a tie the module registered first keeps the
            // axis.
            if (magnitude > merged.axisMaxValue[i])
            {
                merged.axisMaxValue[i] = magnitude;
                merged.axisInputModuleIndex[i] = static_cast<int>(j);
            }
        }
    }
    for (int i = 0; i < axisActionCount; ++i)
    {
        // The previous value comes from the last merge and not from a handler's preAxis, so it
        // stays right when another module takes over the axis. It must be copied before axis is
        // overwritten.
        merged.preAxis[i] = merged.axis[i];
        const int source = merged.axisInputModuleIndex[i];
        merged.axis[i] = source < 0 ? 0.f : run->inputModules[source].handler->state.axis[i];
    }
    merged.buttons &= merged._disabledButtonsClearMask;
    merged.preButtons &= merged._disabledButtonsClearMask;
}

void UpdateRepeats(InputStateEx& merged)
{
    const float now = Engine::Time::UnscaledTime();
    for (int a = 0; a < actionCount; ++a)
    {
        // A negative delay turns the autorepeat off for the action, and its RepeatState is then
        // left alone.
        if (!merged.enabled[a] || merged.repeat[a].delay < 0)
            continue;
        bool on = false;
        if (a < buttonActionCount)
            on = (merged.buttons & (1u << a)) != 0;
        else
            on = AxisHeld(merged.axis[a - AXIS_ACTIONS_BASE], merged.preAxis[a - AXIS_ACTIONS_BASE]);
        // Called also when the action is off, so the repeat state learns of the release. The clock
        // is the unscaled one, so the pace does not follow the engine's time scale.
        merged.repeat[a].Update(on, now);
    }
}

bool ValidButton(ButtonAction button)
{
    const int index = static_cast<int>(button);
    return index >= 0 && index < buttonActionCount;
}

bool ValidAxis(AxisAction axis)
{
    const int index = KSInput::GetAxisIndex(axis);
    return index >= 0 && index < axisActionCount;
}

} // namespace

void KSInput::Init()
{
    if (run->initialized)
        return;
    // The events come first because a module's handler passes controller changes on to them. The
    // flag is set last, so a query made during registration does not start a merge.
    run->inputEvents.Init();
    RegisterInputModule(std::make_shared<InputModule_Mapper>());
    run->initialized = true;
}

void KSInput::Fini()
{
    run->initialized = false;
}

bool KSInput::Initialized()
{
    return run->initialized;
}

void KSInput::Update()
{
    UpdateInput();
    run->inputEvents.Update();
}

void KSInput::RegisterInputModule(std::shared_ptr<IInputModule> module)
{
    if (!module)
        return;
    // Modules are compared by pointer, so two separate objects of the same class both count as
    // new.
    const bool known = std::any_of(run->inputModules.begin(), run->inputModules.end(),
                                   [&](const InputModuleEntry& entry) { return entry.module == module; });
    if (known)
        return;
    auto handler = std::make_shared<InputHandler>();
    if (!module->Initialize(handler))
        return;
    // The position in this list is the module's index in axisInputModuleIndex. It is listed only
    // after Initialize succeeded, and polled only once active.
    run->inputModules.push_back({module, handler});
    module->SetActive(true);
}

const std::vector<InputModuleEntry>& KSInput::InputModules()
{
    return run->inputModules;
}

void KSInput::UpdateInput()
{
    if (!run->initialized || run->merging)
        return;
    const int frame = Engine::Time::FrameCount();
    if (run->lastFrameUpdated >= frame)
        return;
    // Made before the polling starts, so a query from inside a module finds a state to read.
    InputStateEx& merged = MergedState();
    run->merging = true;
    // A module must not register another one from its UpdateInput, as adding to the list would
    // invalidate this loop's iterator.
    for (const InputModuleEntry& entry : run->inputModules)
        if (entry.module->Active())
            entry.module->UpdateInput();
    run->merging = false;
    run->lastFrameUpdated = frame;
    Merge(merged);
    UpdateRepeats(merged);
}

bool KSInput::GetButton(ButtonAction button)
{
    UpdateInput();
    return ValidButton(button) && (MergedState().buttons & GetButtonMask(button)) != 0;
}

bool KSInput::GetButtonDown(ButtonAction button)
{
    UpdateInput();
    // The check guards the index into repeat below; GetButtonMask alone would just give 0 for a
    // value outside the mask.
    if (!ValidButton(button))
        return false;
    const InputStateEx& state = MergedState();
    const std::uint32_t bit = GetButtonMask(button);
    return ((state.buttons & bit) != 0 && (state.preButtons & bit) == 0) ||
           state.repeat[GetButtonIndex(button)].triggered;
}

bool KSInput::GetButtonUp(ButtonAction button)
{
    UpdateInput();
    if (!ValidButton(button))
        return false;
    const InputStateEx& state = MergedState();
    const std::uint32_t bit = GetButtonMask(button);
    // Autorepeat pulses play no part here, so a held button can pulse down many times but reads up
    // once, on release.
    return (state.preButtons & bit) != 0 && (state.buttons & bit) == 0;
}

float KSInput::GetAxis(AxisAction axis)
{
    UpdateInput();
    return ValidAxis(axis) ? MergedState().axis[GetAxisIndex(axis)] : 0.f;
}

int KSInput::GetAxisTrigger(AxisAction axis)
{
    UpdateInput();
    if (!ValidAxis(axis))
        return 0;
    const InputStateEx& state = MergedState();
    const int index = GetAxisIndex(axis);
    const float value = state.axis[index];
    if (IsZero(value))
        return 0;
    // The axis is indexed from its base, but repeat by the whole action number, as it covers
    // buttons and axes together. Going from 0 to -0.6 gives -1; staying at -0.6 gives 0 until a
    // pulse. A jump from 0.5 to -0.5 without a pulse also gives 0, since the axis was not at rest.
    if (!IsZero(state.preAxis[index]) && !state.repeat[static_cast<int>(axis)].triggered)
        return 0;
    return value > 0 ? 1 : -1;
}

bool KSInput::GetButton(std::string_view name)
{
    ButtonAction button{};
    return TryGetButtonByName(name, button) && GetButton(button);
}

bool KSInput::GetButtonDown(std::string_view name)
{
    ButtonAction button{};
    return TryGetButtonByName(name, button) && GetButtonDown(button);
}

bool KSInput::GetButtonUp(std::string_view name)
{
    ButtonAction button{};
    return TryGetButtonByName(name, button) && GetButtonUp(button);
}

float KSInput::GetAxis(std::string_view name)
{
    AxisAction axis{};
    return TryGetAxisByName(name, axis) ? GetAxis(axis) : 0.f;
}

int KSInput::GetAxisTrigger(std::string_view name)
{
    AxisAction axis{};
    return TryGetAxisByName(name, axis) ? GetAxisTrigger(axis) : 0;
}

bool KSInput::IsActionEnabled(int index)
{
    // Reads the settings' flags without polling, so it can be asked at any time, even before Init.
    return index >= 0 && index < actionCount && MergedState().enabled[index];
}

bool KSInput::IsActionEnabled(Action action)
{
    return IsActionEnabled(static_cast<int>(action));
}

bool KSInput::IsActionEnabled(ButtonAction button)
{
    return IsActionEnabled(static_cast<int>(button));
}

bool KSInput::IsActionEnabled(AxisAction axis)
{
    return IsActionEnabled(static_cast<int>(axis));
}

bool KSInput::TryGetButtonByName(std::string_view name, ButtonAction& button)
{
    return Utils::KSInput::TryParseButtonAction(name, button);
}

bool KSInput::TryGetAxisByName(std::string_view name, AxisAction& axis)
{
    return Utils::KSInput::TryParseAxisAction(name, axis);
}

bool KSInput::TryGetButtonMaskByName(std::string_view name, std::uint32_t& mask)
{
    ButtonAction button{};
    const bool found = TryGetButtonByName(name, button);
    mask = found ? GetButtonMask(button) : 0;
    return found;
}

std::uint32_t KSInput::GetButtonMask(ButtonAction button)
{
    const int index = static_cast<int>(button);
    // Shifting by a negative count or by 32 and more is undefined, so such a value gets an empty
    // mask, which sets and matches nothing. Button 5 gives 32.
    return index >= 0 && index < 32 ? 1u << index : 0u;
}

int KSInput::GetButtonIndex(ButtonAction button)
{
    return static_cast<int>(button);
}

int KSInput::GetAxisIndex(AxisAction axis)
{
    // Not range-checked: an action below the base gives a negative index, so callers must test the
    // result before using it.
    return static_cast<int>(axis) - AXIS_ACTIONS_BASE;
}

void KSInput::ControllerTypeChanged(ControllerType type, bool connected)
{
    InputEvents::Emit::OnControllerTypeChanged(type, connected);
}

const InputStateEx& KSInput::State()
{
    // Does not poll, so before the frame's first query it still shows the last merge.
    return MergedState();
}

InputEvents& KSInput::Events()
{
    return run->inputEvents;
}

} // namespace Kestrum::InputSystem
