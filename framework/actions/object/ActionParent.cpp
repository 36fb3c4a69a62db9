/*
 * Moves an object within the scene's hierarchy in a single call to Run, which never waits.
 * AssignValues must run first: it settles the parent and the object to move, which may be a
 * player's game object instead of a named one. Run then either clears the parent or sets the new
 * one and, if asked, places the object relative to it.
 */
#include "framework/actions/object/ActionParent.h"

#include "framework/characters/Player.h"

namespace Ovix
{

ActionParent::ActionParent()
    : Action(ActionCategory::Object, "Set parent", "Puts an object under another, or takes it out of its parent.")
{}

void ActionParent::AssignValues(const ParameterList* parameters)
{
    runtimeParentTransform = AssignFile(parameters, parentTransformParameterID, parentTransformID, parentTransform);
    if (isPlayer)
    {
        const Ref<Player> player = AssignPlayer(playerID, parameters, playerParameterID);
        // With no player found, the target becomes null and Run does nothing, rather than keeping
        // the object of an earlier run.
        runtimeObToAffect = player ? player->GetGameObject() : Ref<GameObject>();
    }
    else
        runtimeObToAffect = AssignFile(parameters, obToAffectParameterID, obToAffectID, obToAffect);
}

float ActionParent::Run()
{
    if (!runtimeObToAffect)
        return 0;
    const Ref<Transform> transform = runtimeObToAffect->GetTransform();
    // Clearing comes before the parent check because it needs no parent. It also returns early, so
    // newPosition and newRotation have no effect on it.
    if (parentAction == ParentAction::ClearParent)
    {
        transform->SetParent({}, true);
        return 0;
    }
    if (!runtimeParentTransform)
        return 0;
    transform->SetParent(runtimeParentTransform, true);
    // Set after the parent, because local values are measured from it: under an unrotated,
    // unscaled parent at (10, 0, 0), a newPosition of (1, 0, 0) puts the object at (11, 0, 0).
    if (setPosition)
        transform->SetLocalPosition(newPosition);
    if (setRotation)
        transform->SetLocalEulerAngles(newRotation);
    return 0;
}

std::shared_ptr<ActionParent> ActionParent::CreateNew_SetParent(Ref<GameObject> objectToParent,
                                                                Ref<Transform> newParent)
{
    auto action = std::make_shared<ActionParent>();
    action->obToAffect = objectToParent;
    action->parentTransform = newParent;
    return action;
}

std::shared_ptr<ActionParent> ActionParent::CreateNew_ClearParent(Ref<GameObject> objectToClear)
{
    auto action = std::make_shared<ActionParent>();
    action->parentAction = ParentAction::ClearParent;
    action->obToAffect = objectToClear;
    return action;
}

void ActionParent::Describe(TypeBuilder<ActionParent>& type)
{
    type.Base<Action>()
        .Field("parentTransformID", &ActionParent::parentTransformID)
        .Field("parentTransformParameterID", &ActionParent::parentTransformParameterID)
        .Field("obToAffectID", &ActionParent::obToAffectID)
        .Field("obToAffectParameterID", &ActionParent::obToAffectParameterID)
        .Field("parentAction", &ActionParent::parentAction)
        .Field("parentTransform", &ActionParent::parentTransform)
        .Field("obToAffect", &ActionParent::obToAffect)
        .Field("isPlayer", &ActionParent::isPlayer)
        .Field("playerID", &ActionParent::playerID)
        .Field("playerParameterID", &ActionParent::playerParameterID)
        .Field("setPosition", &ActionParent::setPosition)
        .Field("newPosition", &ActionParent::newPosition)
        .Field("setRotation", &ActionParent::setRotation)
        .Field("newRotation", &ActionParent::newRotation);
}
ENGINE_REGISTER(ActionParent);

} // namespace Ovix
