/*
 * Resolves a Shapeable, then starts a timed change of one of its shape groups. AssignValues has to
 * come before Run or Skip, because both act on runtimeShapeObject and not on the authored
 * shapeObject. Run and Skip share Apply, which picks between setting one key and clearing the
 * group, so a played and a skipped action differ only in the time they pass. The two factories
 * fill in the authored fields and leave the runtime reference empty until AssignValues is called.
 */
#include "framework/actions/object/ActionBlendShape.h"

#include "framework/characters/Player.h"
#include "framework/characters/Shapeable.h"
#include "framework/core/OvixDebug.h"

namespace Ovix
{

ActionBlendShape::ActionBlendShape()
    : Action(ActionCategory::Object, "Blend shape",
             "Sets the active key of a Shapeable's group, or turns all of the group's keys off, over time.")
{}

void ActionBlendShape::AssignValues(const ParameterList* parameters)
{
    if (isPlayer)
    {
        const Ref<Player> player = AssignPlayer(playerID, parameters, playerParameterID);
        // A missing player leaves the reference empty, which Run and Skip both test before they
        // touch it.
        runtimeShapeObject = player ? player->GetComponent<Shapeable>() : Ref<Shapeable>();
    }
    else
        runtimeShapeObject = AssignFile<Shapeable>(parameters, parameterID, constantID, shapeObject);
}

void ActionBlendShape::Apply(float time)
{
    // The curve goes along only for CustomCurve; other move methods get a null pointer. It points
    // at this action's own timeCurve, not at a copy.
    const AnimationCurve* curve = moveMethod == MoveMethod::CustomCurve ? &timeCurve : nullptr;
    if (disableAllKeys)
        runtimeShapeObject->DisableAllKeys(shapeGroupID, time, moveMethod, curve);
    else
        runtimeShapeObject->SetActiveKey(shapeGroupID, shapeKeyID, shapeValue, time, moveMethod, curve);
}

float ActionBlendShape::Run()
{
    // Second call of a waited run: the change was already started by the first, so this only
    // clears the flag and ends. With willWait set and a fadeTime of 1.5, the first call returns
    // 1.5 and the next returns 0.
    if (isRunning)
    {
        isRunning = false;
        return 0;
    }
    if (!runtimeShapeObject)
    {
        if (isPlayer)
            OvixDebug::LogWarning("Cannot BlendShape Player since cannot find Shapeable script on Player.");
        return 0;
    }
    Apply(fadeTime);
    // A fadeTime of 0 leaves nothing to wait for, so isRunning stays false and the action ends in
    // this same call.
    if (willWait && fadeTime > 0)
    {
        isRunning = true;
        return fadeTime;
    }
    return 0;
}

void ActionBlendShape::Skip()
{
    if (runtimeShapeObject)
        Apply(0);
}

std::shared_ptr<ActionBlendShape> ActionBlendShape::CreateNew_SetActiveKey(Ref<Shapeable> shapeable, int groupID,
                                                                           int keyID, float newKeyValue,
                                                                           float transitionTime, MoveMethod moveMethod,
                                                                           const AnimationCurve& timeCurve)
{
    auto action = std::make_shared<ActionBlendShape>();
    action->shapeObject = shapeable;
    action->shapeGroupID = groupID;
    action->shapeKeyID = keyID;
    action->shapeValue = newKeyValue;
    action->fadeTime = transitionTime;
    action->moveMethod = moveMethod;
    action->timeCurve = timeCurve;
    return action;
}

std::shared_ptr<ActionBlendShape> ActionBlendShape::CreateNew_DisableAllKeys(Ref<Shapeable> shapeable, int groupID,
                                                                             float transitionTime,
                                                                             MoveMethod moveMethod,
                                                                             const AnimationCurve& timeCurve)
{
    auto action = std::make_shared<ActionBlendShape>();
    action->shapeObject = shapeable;
    action->shapeGroupID = groupID;
    // With this set, Apply never reads shapeKeyID or shapeValue, so they keep their defaults.
    action->disableAllKeys = true;
    action->fadeTime = transitionTime;
    action->moveMethod = moveMethod;
    action->timeCurve = timeCurve;
    return action;
}

void ActionBlendShape::Describe(TypeBuilder<ActionBlendShape>& type)
{
    // runtimeShapeObject is left out because AssignValues works it out again from the fields
    // listed here.
    type.Base<Action>()
        .Field("parameterID", &ActionBlendShape::parameterID)
        .Field("constantID", &ActionBlendShape::constantID)
        .Field("shapeObject", &ActionBlendShape::shapeObject)
        .Field("shapeGroupID", &ActionBlendShape::shapeGroupID)
        .Field("shapeKeyID", &ActionBlendShape::shapeKeyID)
        .Field("shapeValue", &ActionBlendShape::shapeValue)
        .Field("isPlayer", &ActionBlendShape::isPlayer)
        .Field("playerID", &ActionBlendShape::playerID)
        .Field("playerParameterID", &ActionBlendShape::playerParameterID)
        .Field("disableAllKeys", &ActionBlendShape::disableAllKeys)
        .Field("fadeTime", &ActionBlendShape::fadeTime)
        .Field("moveMethod", &ActionBlendShape::moveMethod)
        .Field("timeCurve", &ActionBlendShape::timeCurve);
}
ENGINE_REGISTER(ActionBlendShape);

} // namespace Ovix
