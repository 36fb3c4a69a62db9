/*
 * Puts an object in a character's hand, or drives the hand's inverse kinematics toward a target
 * and releases it again. AssignValues resolves the object, the character and the rotation, and Run
 * and Skip then both call Hold, differing only in whether the change is instant. The action
 * finishes in a single call, even when a hand transition is started.
 */
#include "framework/actions/character/ActionCharHold.h"

#include "framework/characters/AnimEngine.h"
#include "framework/characters/Char.h"

namespace Ovix
{

ActionCharHold::ActionCharHold()
    : Action(ActionCategory::Character, "Hold object", "Puts an object in a character's hand, or lets it go.")
{}

void ActionCharHold::AssignValues(const ParameterList* parameters)
{
    runtimeObject = AssignFile(parameters, objectToHoldParameterID, objectToHoldID, objectToHold);
    // A template is copied into the scene once, and the copy is held from then on.
    if (runtimeObject && runtimeObject->IsTemplate())
    {
        if (!loadedObject)
            loadedObject = Engine::Instantiate(runtimeObject);
        runtimeObject = loadedObject;
    }
    runtimeChar = AssignCharacter(parameters, isPlayer, playerID, playerParameterID, -1, _charID, _char);
    // The field is both the fallback passed in and the place for the result, so a parameter's
    // value replaces the stored angles.
    localEulerAngles = AssignVector3(parameters, localEulerAnglesParameterID, localEulerAngles);
}

float ActionCharHold::Run()
{
    Hold(false);
    return 0;
}

void ActionCharHold::Skip()
{
    Hold(true);
}

// isInstant matters only to the IK methods; parenting an object to the hand happens at once either
// way.
void ActionCharHold::Hold(bool isInstant)
{
    if (!runtimeChar)
    {
        LogWarning("No character assigned!");
        return;
    }
    if (charHoldMethod == CharHoldMethod::ParentObjectToHand)
    {
        // The angles are set only after HoldObject succeeds. Local angles are measured from the
        // parent, so they describe the pose in the hand only once the object is there.
        if (runtimeObject && runtimeChar->HoldObject(runtimeObject, hand))
            runtimeObject->GetTransform()->SetLocalEulerAngles(localEulerAngles);
        return;
    }
    const AnimEngine* engine = runtimeChar->GetAnimEngine();
    // The null test comes first because the other two call into the engine. An engine that does
    // not support holding, or has IK switched off, ends the action without a warning.
    if (!engine || !engine->ActionCharHoldPossible() || !engine->IKEnabled())
        return;
    IKLimbController& controller =
        hand == Hand::Left ? runtimeChar->LeftHandIKController() : runtimeChar->RightHandIKController();
    switch (ikHoldMethod)
    {
    case IKHoldMethod::SetTarget:
        // With no object, an empty transform is passed rather than the call being skipped. The
        // curve goes by address and still belongs to this action.
        controller.AddTarget(runtimeObject ? runtimeObject->GetTransform() : Ref<Transform>{}, &ikTransitionCurve,
                             isInstant);
        break;
    // Release follows the caller, so it is gradual from Run and instant from Skip;
    // ReleaseInstantly is instant from both.
    case IKHoldMethod::Release: controller.Clear(isInstant); break;
    case IKHoldMethod::ReleaseInstantly: controller.Clear(true); break;
    }
}

// Leaves charHoldMethod and ikHoldMethod at their defaults; a caller wanting another method sets
// it on the returned action.
std::shared_ptr<ActionCharHold> ActionCharHold::CreateNew(Ref<Char> characterToUpdate, Ref<GameObject> objectToHold,
                                                          Hand handToUse, Vector3 localEulerAngles)
{
    auto action = std::make_shared<ActionCharHold>();
    action->_char = characterToUpdate;
    action->objectToHold = objectToHold;
    action->hand = handToUse;
    action->localEulerAngles = localEulerAngles;
    return action;
}

void ActionCharHold::Describe(TypeBuilder<ActionCharHold>& type)
{
    type.Base<Action>()
        .Field("objectToHoldParameterID", &ActionCharHold::objectToHoldParameterID)
        .Field("_charID", &ActionCharHold::_charID)
        .Field("objectToHoldID", &ActionCharHold::objectToHoldID)
        .Field("objectToHold", &ActionCharHold::objectToHold)
        .Field("isPlayer", &ActionCharHold::isPlayer)
        .Field("playerID", &ActionCharHold::playerID)
        .Field("playerParameterID", &ActionCharHold::playerParameterID)
        .Field("_char", &ActionCharHold::_char)
        .Field("runtimeChar", &ActionCharHold::runtimeChar)
        .Field("localEulerAngles", &ActionCharHold::localEulerAngles)
        .Field("localEulerAnglesParameterID", &ActionCharHold::localEulerAnglesParameterID)
        .Field("loadedObject", &ActionCharHold::loadedObject)
        .Field("ikTransitionCurve", &ActionCharHold::ikTransitionCurve)
        .Field("charHoldMethod", &ActionCharHold::charHoldMethod)
        .Field("ikHoldMethod", &ActionCharHold::ikHoldMethod)
        .Field("hand", &ActionCharHold::hand);
}
ENGINE_REGISTER(ActionCharHold);

} // namespace Ovix
