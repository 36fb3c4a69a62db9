/*
 * Answers the framework's button and axis queries from KSInput and adapts the framework when the
 * input device changes. Init subscribes to the framework's scene events; these attach four
 * overrides to the current PlayerInput and take them off before a scene change. Each override
 * resolves the framework's name to an action and then queries KSInput. A controller change goes
 * through the selector, and only when that reports a new input method are the inventory and the
 * cursor adjusted. The static methods share the run record, which holds the selector and the
 * subscriptions.
 */
#include "porting/core/input/KSInputOvixIntegration.h"

#include "engine/core/RunLocal.h"
#include "framework/core/EventManager.h"
#include "framework/core/SettingsManager.h"
#include "framework/core/StateHandler.h"
#include "framework/core/VaraZirizev.h"
#include "framework/interface/PlayerInput.h"
#include "porting/core/input/InputEvents.h"
#include "porting/core/input/KSInput.h"
#include "porting/core/input/OvixInputMethodSelector.h"
#include "porting/core/utils/OvixCursor.h"
#include "porting/ui/pad/InventoryNavigation.h"

#include <array>
#include <optional>

namespace Kestrum::InputSystem
{

namespace
{

using ButtonPoll = bool (*)(ButtonAction);

/// Indexed by `ButtonPollType`.
constexpr std::array<ButtonPoll, 3> buttonPollFunc = {
    static_cast<ButtonPoll>(&KSInput::GetButton),
    static_cast<ButtonPoll>(&KSInput::GetButtonUp),
    static_cast<ButtonPoll>(&KSInput::GetButtonDown),
};

struct IntegrationRun
{
    bool initialized = false;
    std::optional<OvixInputMethodSelector> selector;
    /// In the order subscribed, so that they end in the reverse order.
    std::vector<Subscription> subscriptions;
    /// The player input that carries the overrides, and the overrides themselves.
    Ref<Ovix::PlayerInput> overridden;
    std::vector<Subscription> overrides;
};

Engine::RunLocal<IntegrationRun> run;

// Removes from the back one by one, because the standard leaves open in which order clear would
// destroy the elements.
void EndInReverse(std::vector<Subscription>& subscriptions)
{
    while (!subscriptions.empty())
        subscriptions.pop_back();
}

} // namespace

void KSInputOvixIntegration::Init()
{
    if (run->initialized)
        return;
    // Must exist before the controller event is subscribed, as OnControllerTypeChanged ignores
    // changes without a selector.
    run->selector.emplace();
    std::vector<Subscription>& subscriptions = run->subscriptions;
    subscriptions.push_back(InputEvents::OnControllerTypeChanged.Subscribe(&OnControllerTypeChanged));
    subscriptions.push_back(Ovix::EventManager::OnMenuTurnOn.Subscribe(&OnMenuTurnOn));
    // Init itself attaches no overrides; they come with the next of the scene events subscribed
    // here.
    subscriptions.push_back(Ovix::EventManager::OnStartScene.Subscribe(&OverrideOvixInput));
    subscriptions.push_back(Ovix::EventManager::OnFinishLoading.Subscribe(&OverrideOvixInput));
    // A player switch into another scene raises neither of the two above; without this the pad and the keys would go
    // dead there.
    subscriptions.push_back(Ovix::EventManager::OnAfterChangeScene.Subscribe([] { OverrideOvixInput(); }));
    subscriptions.push_back(Ovix::EventManager::OnBeforeChangeScene.Subscribe(&RestoreOvixInput));
    run->initialized = true;
}

void KSInputOvixIntegration::Fini()
{
    if (!run->initialized)
        return;
    EndInReverse(run->subscriptions);
    run->initialized = false;
}

bool KSInputOvixIntegration::Initialized()
{
    return run->initialized;
}

void KSInputOvixIntegration::OverrideOvixInput()
{
    const Ref<Ovix::PlayerInput> playerInput = Ovix::VaraZirizev::GetPlayerInput();
    if (!playerInput)
        return;
    // Several events can arrive for one scene, such as its start and then the end of loading. The
    // second finds the same player input already overridden and leaves, so no delegate gets the
    // same override twice.
    if (run->overridden == playerInput && !run->overrides.empty())
        return;
    // A different player input means the old overrides still belong to the previous one, and they
    // end before new ones are added.
    RestoreOvixInput();
    std::vector<Subscription>& overrides = run->overrides;
    overrides.push_back(playerInput->InputGetButtonDelegate.Subscribe(&GetButtonOverride));
    overrides.push_back(playerInput->InputGetButtonDownDelegate.Subscribe(&GetButtonDownOverride));
    overrides.push_back(playerInput->InputGetButtonUpDelegate.Subscribe(&GetButtonUpOverride));
    overrides.push_back(playerInput->InputGetAxisDelegate.Subscribe(&GetAxisOverride));
    run->overridden = playerInput;
}

void KSInputOvixIntegration::RestoreOvixInput()
{
    EndInReverse(run->overrides);
    // Cleared along with the overrides, so the next OverrideOvixInput attaches them again even to
    // the same player input.
    run->overridden = {};
}

bool KSInputOvixIntegration::GetButtonOverride(std::string_view name)
{
    return FilterButtonActions(name, ButtonPollType::On);
}

bool KSInputOvixIntegration::GetButtonDownOverride(std::string_view name)
{
    return FilterButtonActions(name, ButtonPollType::Down);
}

bool KSInputOvixIntegration::GetButtonUpOverride(std::string_view name)
{
    return FilterButtonActions(name, ButtonPollType::Up);
}

float KSInputOvixIntegration::GetAxisOverride(std::string_view name)
{
    return FilterAxisActions(name);
}

bool KSInputOvixIntegration::FilterButtonActions(std::string_view name, ButtonPollType poll)
{
    ButtonAction button{};
    // A name that is no button action reads as not pressed.
    if (!KSInput::TryGetButtonByName(name, button))
        return false;
    // The table's order must follow ButtonPollType: On, then Up, then Down.
    const ButtonPoll query = buttonPollFunc[static_cast<int>(poll)];
    if (button != ButtonAction::InteractionA)
        return query(button);
    // The framework knows one interaction button where KSInput keeps the pad's and the mouse's
    // apart, so either of them answers for it. With the pad's button up and the mouse's held, a
    // poll for On gives true.
    const bool pad = query(ButtonAction::InteractionA);
    const bool mouse = query(ButtonAction::InteractionA_Mouse);
    return pad || mouse;
}

float KSInputOvixIntegration::FilterAxisActions(std::string_view name)
{
    AxisAction axis{};
    if (!KSInput::TryGetAxisByName(name, axis))
        return 0;
    // The two cursor axes read 0 outside gameplay, and also while there is no state handler to
    // ask. Other axes pass through in any state.
    if (axis == AxisAction::CursorHorizontal || axis == AxisAction::CursorVertical)
    {
        const Ref<Ovix::StateHandler> state = Ovix::VaraZirizev::GetStateHandler();
        if (!state || !state->IsInGameplay())
            return 0;
    }
    return KSInput::GetAxis(axis);
}

void KSInputOvixIntegration::OnControllerTypeChanged(ControllerType type, bool connected)
{
    // Everything below is done only when the selector reports a change, so repeated events from
    // the same kind of device do not move the cursor or drop the selected item.
    if (!run->selector || !run->selector->ControllerTypeChanged(type, connected))
        return;
    // Read after the selector has run, so that inputMethod is already the new one.
    const Ref<Ovix::SettingsManager> settings = Ovix::VaraZirizev::GetSettingsManager();
    if (settings && settings->inputMethod == Ovix::InputMethod::KeyboardOrController)
    {
        // The simulated cursor takes over from where the mouse pointer is, instead of jumping to
        // an older position.
        if (const Ref<Ovix::PlayerInput> playerInput = Ovix::VaraZirizev::GetPlayerInput())
            playerInput->SetSimulatedCursorPosition(playerInput->GetMousePosition());
        settings->inventoryDragDrop = false;
    }
    else
    {
        // This branch also runs when there are no settings; the item is unselected then too, and
        // just the drag-and-drop flag is left out.
        InventoryNavigation::UnselectActiveItem();
        if (settings)
            settings->inventoryDragDrop = true;
    }
    // Both branches end here, after the drag-and-drop flag and the simulated cursor's position
    // have been updated.
    Utils::OvixCursor::ParkSimulatedCursorIfNeeded(false);
    Utils::OvixCursor::SetCursorVisibilityAsAppropriate();
}

void KSInputOvixIntegration::OnMenuTurnOn(const std::shared_ptr<Ovix::Menu>&, bool)
{
    Utils::OvixCursor::ParkSimulatedCursorIfNeeded(false);
}

} // namespace Kestrum::InputSystem
