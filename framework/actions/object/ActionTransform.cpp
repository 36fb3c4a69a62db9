/*
 * Moves, turns or scales a Moveable to a value, by an amount, or to a marker's pose. AssignValues
 * settles the object, marker, time and vector, and Run and Skip both pass through RunToTime, which
 * starts the move. When Run waits, it is called repeatedly until the object has stopped. A change
 * by an amount is turned into an absolute target, which is remembered so that a skip partway ends
 * at the same place.
 */
#include "framework/actions/object/ActionTransform.h"

#include "framework/actionlists/ActionVariable.h"
#include "framework/characters/Marker.h"
#include "framework/characters/Player.h"
#include "framework/core/GVar.h"
#include "framework/core/LocalVariables.h"
#include "framework/core/OvixDebug.h"
#include "framework/core/Variables.h"

#include <algorithm>

namespace Ovix
{

ActionTransform::ActionTransform()
    : Action(ActionCategory::Object, "Transform",
             "Moves, turns or scales an object over time, to a value or by an amount, or to a marker's pose.")
{}

void ActionTransform::AssignParentList(ActionList* actionList)
{
    // Kept in the field because AssignValues later passes it on when it looks up the vector
    // variable.
    localVariables = ActionVariable::LocalVariablesOf(actionList, localVariables);
    Action::AssignParentList(actionList);
}

void ActionTransform::AssignValues(const ParameterList* parameters)
{
    if (isPlayer)
    {
        const Ref<Player> player = AssignPlayer(playerID, parameters, -1);
        runtimeLinkedProp = player ? player->GetComponent<Moveable>() : Ref<Moveable>();
    }
    else
        runtimeLinkedProp = AssignFile<Moveable>(parameters, parameterID, constantID, linkedProp);
    runtimeMarker = AssignFile<Marker>(parameters, markerParameterID, markerID, marker);
    // The time and the vector are written back to their authored fields, which also serve as the
    // fallbacks.
    transitionTime = AssignFloat(parameters, transitionTimeParameterID, transitionTime);
    newVector = AssignVector3(parameters, newVectorParameterID, newVector);
    // Cleared first, so that a variable found on an earlier run is not used once the vector comes
    // from elsewhere.
    runtimeVariable = {};
    if (setVectorMethod == SetVectorMethod::FromVector3Variable)
        runtimeVariable = ActionVariable::Resolve(variableLocation, vectorVarID, parameters, vectorVarParameterID,
                                                  variables, variablesConstantID, localVariables, isAssetFile)
                              .variable;
}

float ActionTransform::Run()
{
    // The wait is a poll and not a fixed time: each call asks whether the object still moves and
    // returns another short pause if so. If the object has gone, the wait ends.
    if (isRunning)
    {
        if (runtimeLinkedProp && runtimeLinkedProp->IsMoving(transformType))
            return defaultPauseTime;
        isRunning = false;
        return 0;
    }

    isRunning = true;
    if (!runtimeLinkedProp)
    {
        // The player is looked up again only to name it in the warning. If there is no player at
        // all, nothing is logged.
        if (isPlayer)
            if (const Ref<Player> player = AssignPlayer(playerID, nullptr, -1))
                OvixDebug::LogWarning("The player " + player->GetName() + " requires a Moveable component to be moved.",
                                      player);
        isRunning = false;
        return 0;
    }
    // A negative time counts as 0, so -2 makes the change at once and is not waited for.
    const float time = std::max(transitionTime, 0.f);
    RunToTime(time, false);
    if (time > 0 && willWait)
        return defaultPauseTime;
    // isRunning was set on the way in, so it must be cleared when there is no wait. Otherwise the
    // next Run would take itself for a poll and move nothing.
    isRunning = false;
    return 0;
}

void ActionTransform::Skip()
{
    // The zero time makes the move immediate, whether or not Run has already begun it.
    if (runtimeLinkedProp)
        RunToTime(0, true);
    isRunning = false;
}

void ActionTransform::RunToTime(float time, bool isSkipping)
{
    // A marker supplies the whole pose, so the vector, toBy and clearExisting play no part.
    // Without a marker no move is started.
    if (transformType == TransformType::CopyMarker)
    {
        if (runtimeMarker)
            runtimeLinkedProp->Move(runtimeMarker, moveMethod, inWorldSpace, time, timeCurve);
        return;
    }
    // doEulerRotation is passed on only for a rotation; the other types send false.
    runtimeLinkedProp->Move(TargetVector(isSkipping), moveMethod, inWorldSpace, time, transformType,
                            transformType == TransformType::Rotate && doEulerRotation, timeCurve, clearExisting);
}

Vector3 ActionTransform::TargetVector(bool isSkipping)
{
    Vector3 target = newVector;
    // If the variable could not be found, newVector is used in its place.
    if (setVectorMethod == SetVectorMethod::FromVector3Variable && runtimeVariable)
        target = runtimeVariable->Vector3Value();
    // A target given outright is the same whenever it is worked out, so it need not be remembered.
    if (toBy != ToBy::By)
        return target;
    // A skip after the move began reaches the target that the move was heading for; one before works it out now.
    if (isSkipping && nonSkipTargetVector)
        return *nonSkipTargetVector;
    target = RelativeTarget(target);
    // An amount counts from where the object is now, so it must be added only once. From x = 2, a
    // move by 3 heads for 5; working it out again in a skip at x = 4 would give 7.
    if (!isSkipping)
        nonSkipTargetVector = target;
    return target;
}

Vector3 ActionTransform::RelativeTarget(Vector3 amount) const
{
    const Ref<Transform> transform = runtimeLinkedProp->GetTransform();
    switch (transformType)
    {
    case TransformType::Translate: return transform->LocalPosition() + amount;
    case TransformType::Scale: return transform->LocalScale() + amount;
    case TransformType::Rotate:
    {
        // Two zeros mean a turn about a single axis, where the angles can simply be added and may
        // pass a full turn: 350 plus 20 gives 370, not 10. Turns about several axes do not add up
        // angle by angle, so they are combined as rotations. An amount of zero on all three axes
        // also goes that way and leaves the rotation unchanged.
        const int zeros = int(Math::Approximately(amount.x, 0)) + int(Math::Approximately(amount.y, 0)) +
                          int(Math::Approximately(amount.z, 0));
        if (zeros == 2)
            return transform->LocalEulerAngles() + amount;
        return Math::EulerAngles(transform->LocalRotation() * Math::Euler(amount));
    }
    // RunToTime deals with markers before a target is asked for, so this case only completes the
    // switch.
    case TransformType::CopyMarker: break;
    }
    return amount;
}

std::shared_ptr<ActionTransform> ActionTransform::CreateNew(Ref<Moveable> objectToMove, Ref<Marker> markerToMoveTo,
                                                            bool inWorldSpace, float transitionTime,
                                                            MoveMethod moveMethod, const AnimationCurve& timeCurve,
                                                            bool waitUntilFinish)
{
    auto action = std::make_shared<ActionTransform>();
    // This must be set along with the marker, since RunToTime reads the marker only for this type.
    action->transformType = TransformType::CopyMarker;
    action->linkedProp = objectToMove;
    action->marker = markerToMoveTo;
    action->inWorldSpace = inWorldSpace;
    action->transitionTime = transitionTime;
    action->moveMethod = moveMethod;
    action->timeCurve = timeCurve;
    action->willWait = waitUntilFinish;
    return action;
}

void ActionTransform::Describe(TypeBuilder<ActionTransform>& type)
{
    // The found object, the found marker and the remembered target are described along with the
    // settings. runtimeVariable is not, and AssignValues looks it up each time.
    type.Base<Action>()
        .Field("isPlayer", &ActionTransform::isPlayer)
        .Field("playerID", &ActionTransform::playerID)
        .Field("markerParameterID", &ActionTransform::markerParameterID)
        .Field("markerID", &ActionTransform::markerID)
        .Field("marker", &ActionTransform::marker)
        .Field("runtimeMarker", &ActionTransform::runtimeMarker)
        .Field("doEulerRotation", &ActionTransform::doEulerRotation)
        .Field("clearExisting", &ActionTransform::clearExisting)
        .Field("inWorldSpace", &ActionTransform::inWorldSpace)
        .Field("timeCurve", &ActionTransform::timeCurve)
        .Field("parameterID", &ActionTransform::parameterID)
        .Field("constantID", &ActionTransform::constantID)
        .Field("linkedProp", &ActionTransform::linkedProp)
        .Field("runtimeLinkedProp", &ActionTransform::runtimeLinkedProp)
        .Field("setVectorMethod", &ActionTransform::setVectorMethod)
        .Field("newVectorParameterID", &ActionTransform::newVectorParameterID)
        .Field("newVector", &ActionTransform::newVector)
        .Field("vectorVarParameterID", &ActionTransform::vectorVarParameterID)
        .Field("vectorVarID", &ActionTransform::vectorVarID)
        .Field("variableLocation", &ActionTransform::variableLocation)
        .Field("transitionTime", &ActionTransform::transitionTime)
        .Field("transitionTimeParameterID", &ActionTransform::transitionTimeParameterID)
        .Field("transformType", &ActionTransform::transformType)
        .Field("moveMethod", &ActionTransform::moveMethod)
        .Field("toBy", &ActionTransform::toBy)
        .Field("nonSkipTargetVector", &ActionTransform::nonSkipTargetVector)
        .Field("variables", &ActionTransform::variables)
        .Field("variablesConstantID", &ActionTransform::variablesConstantID)
        .Field("localVariables", &ActionTransform::localVariables);
}
ENGINE_REGISTER(ActionTransform);

} // namespace Ovix
