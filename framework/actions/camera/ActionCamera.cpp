/*
 * Switches the main camera to a chosen game camera or back to the last gameplay one. AssignValues
 * settles the camera and the duration, Run starts the switch and may be called again while the
 * list waits, and Skip makes the same switch at once. Run and Skip both get their camera from
 * Target, which also prepares it, and isRunning tells a first call of Run from a later one.
 */
#include "framework/actions/camera/ActionCamera.h"

#include "framework/camera/GameCamera25D.h"
#include "framework/camera/GameCameraAnimated.h"
#include "framework/camera/GameCameraThirdPerson.h"
#include "framework/camera/MainCamera.h"
#include "framework/core/VaraZirizev.h"

namespace Ovix
{

ActionCamera::ActionCamera()
    : Action(ActionCategory::Camera, "Switch", "Moves the main camera to another game camera, at once or over a time.")
{}

void ActionCamera::AssignValues(const ParameterList* parameters)
{
    // The result goes into a separate field, so linkedCamera keeps its set value for the next time
    // the parameters are assigned.
    runtimeLinkedCamera = AssignFile<_Camera>(parameters, parameterID, constantID, linkedCamera);
    transitionTime = AssignFloat(parameters, transitionTimeParameterID, transitionTime);
}

Ref<_Camera> ActionCamera::Target(MainCamera& mainCamera, bool returnToLast, Ref<_Camera> camera)
{
    // This is more than a lookup: an animated camera starts its clip and a third-person one resets
    // its rotation, so call it only when a switch is meant.
    const Ref<_Camera> target = returnToLast ? mainCamera.GetLastGameplayCamera() : camera;
    if (target)
        if (const Ref<GameCameraAnimated> animated = target->GetGameObject()->GetComponent<GameCameraAnimated>())
            animated->PlayClip();
    if (target)
        if (const Ref<GameCameraThirdPerson> thirdPerson =
                target->GetGameObject()->GetComponent<GameCameraThirdPerson>())
            thirdPerson->ResetRotation();
    return target;
}

float ActionCamera::Run()
{
    // Reaching this with isRunning set means a wait has passed. The action asks for another pause
    // while the awaited clip plays, and otherwise ends by returning 0.
    if (isRunning)
    {
        if (const Ref<GameCameraAnimated> animated =
                runtimeLinkedCameraAnimated
                    ? runtimeLinkedCameraAnimated->GetGameObject()->GetComponent<GameCameraAnimated>()
                    : Ref<GameCameraAnimated>{};
            willWait && animated && animated->isPlaying())
            return defaultPauseTime;
        isRunning = false;
        return 0;
    }
    isRunning = true;
    const Ref<MainCamera> mainCamera = VaraZirizev::GetMainCamera();
    const Ref<_Camera> target = mainCamera ? Target(*mainCamera, returnToLast, runtimeLinkedCamera) : Ref<_Camera>{};
    // Without a main camera the target is null, so the first test also keeps attachedCamera() from
    // being called on nothing. A camera that is attached already needs no switch.
    if (!target || target == mainCamera->attachedCamera())
    {
        isRunning = false;
        return 0;
    }
    // A 2.5D camera is attached without the duration, curve or move method, whatever
    // transitionTime says.
    if (transitionTime > 0 && target->GetGameObject()->GetComponent<GameCamera25D>())
    {
        LogWarning("Switching to a 2.5D camera (" + target->GetGameObject()->Name() + ") must be instantaneous.",
                   target->GetGameObject());
        mainCamera->SetGameCamera(target);
    }
    else
        mainCamera->SetGameCamera(target, transitionTime, moveMethod, &timeCurve, retainPreviousSpeed);
    // With a time of 2 the list waits two seconds, and the next call finishes the action. Without
    // willWait the action ends now while the transition carries on.
    if (willWait && transitionTime > 0)
        return transitionTime;
    // Reached with willWait only when there is no transition time, so the clip is the one thing
    // left to wait for.
    if (willWait && target->GetGameObject()->GetComponent<GameCameraAnimated>())
    {
        // Later calls wait for its clip.
        runtimeLinkedCameraAnimated = target;
        return defaultPauseTime;
    }
    // Clearing the flag makes the next Run start a new switch instead of being taken for the end
    // of a wait.
    isRunning = false;
    return 0;
}

void ActionCamera::Skip()
{
    const Ref<MainCamera> mainCamera = VaraZirizev::GetMainCamera();
    if (!mainCamera)
        return;
    // The attached camera is not compared here as it is in Run, since a transition towards that
    // same camera may still be under way and has to be brought to its end.
    SwitchAtOnce(*mainCamera, Target(*mainCamera, returnToLast, runtimeLinkedCamera));
}

void ActionCamera::SwitchAtOnce(MainCamera& mainCamera, Ref<_Camera> camera)
{
    if (!camera)
        return;
    // The order matters: the snap goes to whichever camera is attached, so the new one must be in
    // place first.
    mainCamera.SetGameCamera(camera);
    mainCamera.SnapToAttached();
}

std::shared_ptr<ActionCamera> ActionCamera::CreateNew(Ref<_Camera> newCamera, float duration, bool waitUntilFinish,
                                                      MoveMethod moveMethod)
{
    // The move method defaults to Smooth here, while an action built by the constructor alone
    // starts with Linear. The parameter IDs stay at -1.
    auto action = std::make_shared<ActionCamera>();
    action->linkedCamera = newCamera;
    action->transitionTime = duration;
    action->willWait = waitUntilFinish;
    action->moveMethod = moveMethod;
    return action;
}

void ActionCamera::Describe(TypeBuilder<ActionCamera>& type)
{
    // The two runtime cameras are not registered, because AssignValues and Run work them out.
    type.Base<Action>()
        .Field("constantID", &ActionCamera::constantID)
        .Field("parameterID", &ActionCamera::parameterID)
        .Field("linkedCamera", &ActionCamera::linkedCamera)
        .Field("transitionTime", &ActionCamera::transitionTime)
        .Field("transitionTimeParameterID", &ActionCamera::transitionTimeParameterID)
        .Field("timeCurve", &ActionCamera::timeCurve)
        .Field("moveMethod", &ActionCamera::moveMethod)
        .Field("returnToLast", &ActionCamera::returnToLast)
        .Field("retainPreviousSpeed", &ActionCamera::retainPreviousSpeed);
}
ENGINE_REGISTER(ActionCamera);

} // namespace Ovix
