/*
 * Moves the main camera's view to another game camera through a crossfade. AssignValues settles
 * the camera and the time that Run and Skip read, so it has to come before them. Run starts the
 * fade and, if it is to wait, returns the seconds and leaves isRunning set, so that the next call
 * ends the action. Skip reaches the same target with no fade.
 */
#include "framework/actions/camera/ActionCameraCrossfade.h"

#include "framework/actions/camera/ActionCamera.h"
#include "framework/camera/MainCamera.h"
#include "framework/camera/_Camera.h"
#include "framework/core/VaraZirizev.h"

namespace Ovix
{

ActionCameraCrossfade::ActionCameraCrossfade()
    : Action(ActionCategory::Camera, "Crossfade", "Crossfades the main camera's view to another game camera.")
{}

void ActionCameraCrossfade::AssignValues(const ParameterList* parameters)
{
    runtimeLinkedCamera = AssignFile<_Camera>(parameters, parameterID, constantID, linkedCamera);
    transitionTime = AssignFloat(parameters, transitionTimeParameterID, transitionTime);
}

float ActionCameraCrossfade::Run()
{
    if (isRunning)
    {
        isRunning = false;
        return 0;
    }
    const Ref<MainCamera> mainCamera = VaraZirizev::GetMainCamera();
    const Ref<_Camera> target =
        mainCamera ? ActionCamera::Target(*mainCamera, returnToLast, runtimeLinkedCamera) : Ref<_Camera>{};
    // An empty target also stands for a missing main camera and is tested first, so mainCamera is
    // not dereferenced when null. A target that is already attached needs no fade and no wait.
    if (!target || target == mainCamera->attachedCamera())
        return 0;
    mainCamera->Crossfade(transitionTime, target, &fadeCurve);
    // The fade is under way by now; this only settles the wait. With willWait set and a
    // transitionTime of 2, this call returns 2 and the next returns 0.
    if (!willWait || transitionTime <= 0)
        return 0;
    isRunning = true;
    return transitionTime;
}

void ActionCameraCrossfade::Skip()
{
    const Ref<MainCamera> mainCamera = VaraZirizev::GetMainCamera();
    if (!mainCamera)
        return;
    // Unlike Run, this goes on when the target is already attached, so a crossfade still showing
    // is stopped in that case too.
    const Ref<_Camera> target = ActionCamera::Target(*mainCamera, returnToLast, runtimeLinkedCamera);
    if (!target)
        return;
    // Stopping a crossfade leaves its fade-in running; the skipped view shows clear at once.
    if (mainCamera->isCrossfading)
        mainCamera->FadeIn(0);
    mainCamera->StopCrossfade();
    ActionCamera::SwitchAtOnce(*mainCamera, target);
}

std::shared_ptr<ActionCameraCrossfade> ActionCameraCrossfade::CreateNew(Ref<_Camera> newCamera, float transitionTime,
                                                                        bool waitUntilFinish)
{
    auto action = std::make_shared<ActionCameraCrossfade>();
    action->linkedCamera = newCamera;
    action->transitionTime = transitionTime;
    action->willWait = waitUntilFinish;
    return action;
}

void ActionCameraCrossfade::Describe(TypeBuilder<ActionCameraCrossfade>& type)
{
    type.Base<Action>()
        .Field("parameterID", &ActionCameraCrossfade::parameterID)
        .Field("constantID", &ActionCameraCrossfade::constantID)
        .Field("linkedCamera", &ActionCameraCrossfade::linkedCamera)
        .Field("transitionTime", &ActionCameraCrossfade::transitionTime)
        .Field("transitionTimeParameterID", &ActionCameraCrossfade::transitionTimeParameterID)
        .Field("fadeCurve", &ActionCameraCrossfade::fadeCurve)
        .Field("returnToLast", &ActionCameraCrossfade::returnToLast);
}
ENGINE_REGISTER(ActionCameraCrossfade);

} // namespace Ovix
