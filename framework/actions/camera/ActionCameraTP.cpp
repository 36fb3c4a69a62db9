/*
 * Turns a third-person game camera to a set pitch and spin. AssignValues settles the camera and
 * the time, and both Run and Skip then go through Turn, Run with the transition time and Skip with
 * 0. Run returns the time once when it is to wait, and the following call clears isRunning and
 * ends the action.
 */
#include "framework/actions/camera/ActionCameraTP.h"

#include "framework/camera/GameCameraThirdPerson.h"

namespace Ovix
{

ActionCameraTP::ActionCameraTP()
    : Action(ActionCategory::Camera, "Rotate third-person", "Turns a third-person camera to a new pitch and spin.")
{}

void ActionCameraTP::AssignValues(const ParameterList* parameters)
{
    runtimeLinkedCamera = AssignFile<_Camera>(parameters, parameterID, constantID, linkedCamera);
    transitionTime = AssignFloat(parameters, transitionTimeParameterID, transitionTime);
}

float ActionCameraTP::Run()
{
    if (isRunning)
    {
        isRunning = false;
        return 0;
    }
    Turn(transitionTime);
    // The turn has been ordered already, so a return of 0 here lets it go on without a wait. A
    // time of 0 or less never waits, whatever willWait says.
    if (!willWait || transitionTime <= 0)
        return 0;
    isRunning = true;
    return transitionTime;
}

void ActionCameraTP::Skip()
{
    Turn(0);
}

void ActionCameraTP::Turn(float duration)
{
    // A missing camera and one without the third-person component both end up as an empty
    // reference, and the turn is then left out without a warning.
    const Ref<GameCameraThirdPerson> camera =
        runtimeLinkedCamera ? runtimeLinkedCamera->GetGameObject()->GetComponent<GameCameraThirdPerson>()
                            : Ref<GameCameraThirdPerson>{};
    if (!camera)
        return;
    // With newSpinAngle 30, isRelativeToTarget set and a target facing 90 degrees, a camera that
    // measures in the world is sent to 120. One that follows its target is sent to 30. The facing
    // is read on each call, so Skip uses the target's facing at that moment.
    float spin = newSpinAngle;
    // A camera that measures its spin in the world needs the target's facing added; one that follows it has it.
    if (const Ref<Engine::Transform> target = camera->Target();
        isRelativeToTarget && target && !camera->SpinFollowsTarget())
        spin += target->EulerAngles().y;
    camera->ForceRotation(controlPitch, newPitchAngle, controlSpin, spin, duration, moveMethod, &timeCurve);
}

std::shared_ptr<ActionCameraTP> ActionCameraTP::CreateNew(float newPitchAngle, float newSpinAngle,
                                                          bool spinAngleIsRelativeToTarget, float transitionTime,
                                                          bool waitUntilFinish)
{
    auto action = std::make_shared<ActionCameraTP>();
    // Both controls are off by default, so they have to be switched on here for the two angles to
    // be marked for use.
    action->controlPitch = true;
    action->controlSpin = true;
    action->newPitchAngle = newPitchAngle;
    action->newSpinAngle = newSpinAngle;
    action->isRelativeToTarget = spinAngleIsRelativeToTarget;
    action->transitionTime = transitionTime;
    action->willWait = waitUntilFinish;
    return action;
}

void ActionCameraTP::Describe(TypeBuilder<ActionCameraTP>& type)
{
    type.Base<Action>()
        .Field("constantID", &ActionCameraTP::constantID)
        .Field("parameterID", &ActionCameraTP::parameterID)
        .Field("linkedCamera", &ActionCameraTP::linkedCamera)
        .Field("transitionTime", &ActionCameraTP::transitionTime)
        .Field("transitionTimeParameterID", &ActionCameraTP::transitionTimeParameterID)
        .Field("controlPitch", &ActionCameraTP::controlPitch)
        .Field("controlSpin", &ActionCameraTP::controlSpin)
        .Field("isRelativeToTarget", &ActionCameraTP::isRelativeToTarget)
        .Field("newPitchAngle", &ActionCameraTP::newPitchAngle)
        .Field("newSpinAngle", &ActionCameraTP::newSpinAngle)
        .Field("timeCurve", &ActionCameraTP::timeCurve)
        .Field("moveMethod", &ActionCameraTP::moveMethod);
}
ENGINE_REGISTER(ActionCameraTP);

} // namespace Ovix
