/*
 * Starts a challenge on the shared PlayerQTE controller, waits until it is decided and reports
 * whether it was won. AssignValues must come first, because StartQTE looks up the menu by
 * runtimeMenuName, which is set there. Run then starts the challenge and polls the controller's
 * state, and CheckCondition reads that state afterwards. The started flag ties the controller's
 * state to this action, and shownMenu remembers which menu has to be turned off at the end.
 */
#include "framework/actions/input/ActionQTE.h"

#include "framework/actions/menu/MenuTarget.h"
#include "framework/core/SettingsManager.h"
#include "framework/core/VaraZirizev.h"
#include "framework/interface/Menu.h"
#include "framework/interface/PlayerMenus.h"
#include "framework/interface/PlayerQTE.h"
#include "framework/interface/QTEType.h"

namespace Ovix
{

ActionQTE::ActionQTE()
    : ActionCheck(ActionCategory::Input, "QTE",
                  "Runs a quick-time event on the touch screen - a tap, a hold, a button mash or a turn of the "
                  "stick - and branches on whether the player wins it in time.")
{}

void ActionQTE::AssignValues(const ParameterList* parameters)
{
    // The resolved menu name is kept apart, so menuName stays as designed. The four values below
    // are written back over their own fields, so the next call passes in the value resolved by
    // this one.
    runtimeMenuName = MenuTarget::Name(parameters, menuNameParameterID, menuName);
    inputName = AssignString(parameters, inputNameParameterID, inputName);
    verticalInputName = AssignString(parameters, verticalInputNameParameterID, verticalInputName);
    duration = AssignFloat(parameters, durationParameterID, duration);
    targetRotations = AssignFloat(parameters, targetRotationsParameterID, targetRotations);
}

bool ActionQTE::CanRun() const
{
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    // Any failed condition makes the whole action a no-op that counts as not won. A duration of 0
    // is refused just like a negative one.
    return settings && settings->inputMethod == InputMethod::TouchScreen && qteType != QTEType::SingleAxis &&
           duration > 0 && VaraZirizev::GetPlayerQTE();
}

float ActionQTE::Run()
{
    if (!isRunning)
    {
        // Cleared before the early returns, so that a Win left in the controller by an earlier
        // event is not taken for this one's.
        started = false;
        if (!CanRun())
            return 0;
        StartQTE();
        const Ref<PlayerQTE> controller = VaraZirizev::GetPlayerQTE();
        // A challenge that the controller refused (a turn of the stick with no axis names) would never be decided.
        if (!controller->QTEIsActive())
        {
            // StartQTE may already have turned the menu on, so it has to be turned off here as
            // well.
            TurnMenuOff();
            return 0;
        }
        started = true;
        isRunning = true;
        return defaultPauseTime;
    }

    const Ref<PlayerQTE> controller = VaraZirizev::GetPlayerQTE();
    // None means not yet decided, so the wait goes on. If the controller has gone, the wait ends
    // too instead of lasting forever, and CheckCondition then answers false.
    if (controller && controller->GetState() == QTEState::None)
        return defaultPauseTime;
    TurnMenuOff();
    isRunning = false;
    return 0;
}

void ActionQTE::StartQTE()
{
    shownMenu = nullptr;
    Ref<Engine::Animator> animator;
    if (!runtimeMenuName.empty())
        if (const std::shared_ptr<Menu> menu = PlayerMenus::GetMenuWithName(runtimeMenuName))
        {
            // The menu is remembered only if TurnOn returned true, so TurnMenuOff leaves alone a
            // menu that this action did not turn on. The animator is taken in either case.
            if (menu->TurnOn())
                shownMenu = menu;
            if (animateUI)
                animator = menu->canvasAnimator;
        }

    const Ref<PlayerQTE> controller = VaraZirizev::GetPlayerQTE();
    // The controller is used without a null check because CanRun has just confirmed it; call
    // StartQTE only after CanRun has returned true.
    switch (qteType)
    {
    case QTEType::SingleKeypress: controller->StartSinglePressQTE(inputName, duration, animator, wrongKeyFails); break;
    case QTEType::HoldKey:
        controller->StartHoldKeyQTE(inputName, duration, holdDuration, animator, wrongKeyFails);
        break;
    case QTEType::ButtonMash:
        controller->StartButtonMashQTE(inputName, duration, targetPresses, doCooldown, cooldownTime, animator,
                                       wrongKeyFails);
        break;
    case QTEType::SingleAxis:
        controller->StartSingleAxisQTE(inputName, duration, axisThreshold, animator, wrongKeyFails);
        break;
    case QTEType::ThumbstickRotation:
        controller->StartThumbstickRotationQTE(inputName, verticalInputName, duration, targetRotations,
                                               rotationIsClockwise, animator, wrongKeyFails);
        break;
    }
}

void ActionQTE::TurnMenuOff()
{
    if (shownMenu)
        shownMenu->TurnOff();
    // Forgetting the menu makes a second call harmless and releases this action's share in it.
    shownMenu = nullptr;
}

void ActionQTE::Skip()
{
    if (!CanRun())
    {
        started = false;
        return;
    }
    // CanRun has already checked that the controller exists. No challenge is started here; setting
    // started lets CheckCondition accept the state that SkipQTE leaves behind.
    VaraZirizev::GetPlayerQTE()->SkipQTE();
    started = true;
    // Matters when the skip interrupts a challenge that Run had begun with its menu showing;
    // otherwise shownMenu is null and nothing happens.
    TurnMenuOff();
    isRunning = false;
}

bool ActionQTE::CheckCondition()
{
    const Ref<PlayerQTE> controller = VaraZirizev::GetPlayerQTE();
    return started && controller && controller->GetState() == QTEState::Win;
}

void ActionQTE::Describe(TypeBuilder<ActionQTE>& type)
{
    // runtimeMenuName, started and shownMenu are not listed, as they are working state that
    // AssignValues, Run and StartQTE set again.
    type.Base<ActionCheck>()
        .Field("qteType", &ActionQTE::qteType)
        .Field("menuNameParameterID", &ActionQTE::menuNameParameterID)
        .Field("menuName", &ActionQTE::menuName)
        .Field("animateUI", &ActionQTE::animateUI)
        .Field("wrongKeyFails", &ActionQTE::wrongKeyFails)
        .Field("axisThreshold", &ActionQTE::axisThreshold)
        .Field("inputNameParameterID", &ActionQTE::inputNameParameterID)
        .Field("inputName", &ActionQTE::inputName)
        .Field("durationParameterID", &ActionQTE::durationParameterID)
        .Field("duration", &ActionQTE::duration)
        .Field("holdDuration", &ActionQTE::holdDuration)
        .Field("cooldownTime", &ActionQTE::cooldownTime)
        .Field("targetPresses", &ActionQTE::targetPresses)
        .Field("doCooldown", &ActionQTE::doCooldown)
        .Field("verticalInputName", &ActionQTE::verticalInputName)
        .Field("verticalInputNameParameterID", &ActionQTE::verticalInputNameParameterID)
        .Field("rotationIsClockwise", &ActionQTE::rotationIsClockwise)
        .Field("targetRotations", &ActionQTE::targetRotations)
        .Field("targetRotationsParameterID", &ActionQTE::targetRotationsParameterID);
}
ENGINE_REGISTER(ActionQTE);

} // namespace Ovix
