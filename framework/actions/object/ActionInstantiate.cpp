/*
 * Creates, removes or swaps scene objects according to invAction. AssignValues resolves the
 * references first: _gameObject is the template to copy for Add and Replace, but the scene object
 * to delete for Remove. Run then acts on them, with Add and Replace both creating their copy
 * through Spawn. Deletions are handed to the SceneChanger and not done here. An empty _gameObject
 * makes Run do nothing, whatever the mode.
 */
#include "framework/actions/object/ActionInstantiate.h"

#include "framework/actionlists/ActionParameter.h"
#include "framework/camera/MainCamera.h"
#include "framework/characters/Player.h"
#include "framework/core/ConstantID.h"
#include "framework/core/OvixDebug.h"
#include "framework/core/StateHandler.h"
#include "framework/core/VaraZirizev.h"
#include "framework/gameplay/InvItem.h"
#include "framework/gameplay/InventoryManager.h"
#include "framework/save/SceneChanger.h"
#include "framework/save/remember/RememberTransform.h"

#include "engine/scene/GameObject.h"

namespace Ovix
{

ActionInstantiate::ActionInstantiate()
    : ActionRelativePlacement(
          ActionCategory::Object, "Add or remove",
          "Adds a copy of a template to the scene, removes an object so that the scene remembers it gone, or "
          "replaces one object with another in its place.")
{}

// Objects that are not templates, and empty references, come back unchanged. For a template, the
// ConstantID number on it is used to look up the object in the scene that carries the same number,
// and the result is empty if there is none.
Ref<GameObject> ActionInstantiate::SceneInstance(Ref<GameObject> object, bool warn)
{
    if (!object || !object->IsTemplate())
        return object;
    const Ref<ConstantID> id = object->GetComponent<ConstantID>();
    // A number of 0 counts as having no ID, just like a missing component, since it cannot single
    // out one instance.
    if (!id || id->GetConstantID() == 0)
    {
        if (warn)
            OvixDebug::LogWarning("Cannot locate scene instance of prefab " + std::string(object->Name()) +
                                  " as it has no Constant ID number");
        return {};
    }
    const Ref<ConstantID> instance = ConstantID::GetComponent(id->GetConstantID());
    return instance ? instance->GetGameObject() : Ref<GameObject>{};
}

// A parameter of the inventory item kind holds an item ID in intValue, not an object, so the
// template is that item's linkedPrefab. An unknown item or a missing inventory gives an empty
// reference, and Run then does nothing. Other cases go through the usual AssignFile lookup.
Ref<GameObject> ActionInstantiate::AssignTemplate(const ParameterList* parameters) const
{
    if (const auto parameter = GetParameterWithID(parameters, parameterID);
        parameter && parameter->parameterType == ParameterType::InventoryItem)
    {
        const Ref<InventoryManager> inventory = VaraZirizev::GetInventoryManager();
        const auto item = inventory ? inventory->GetItem(parameter->intValue) : nullptr;
        return item ? item->linkedPrefab : Ref<GameObject>{};
    }
    return AssignFile(parameters, parameterID, constantID, gameObject);
}

void ActionInstantiate::AssignValues(const ParameterList* parameters)
{
    // Cleared first so that a target from an earlier assignment cannot linger when the mode is not
    // Replace.
    runtimeReplaceGameObject = {};
    // Kept for Spawn, which writes the new object into this parameter so that it can be read from
    // there afterwards.
    spawnedObjectParameter = GetParameterWithID(parameters, spawnedObjectParameterID);
    switch (invAction)
    {
    case InvAction::Add:
        _gameObject = AssignTemplate(parameters);
        // Only Add needs a relative placement; Replace takes its position and rotation from the
        // object it removes.
        AssignRelative(parameters);
        break;
    case InvAction::Remove:
        // The authored reference may be a template, which must not be deleted itself, so it is
        // exchanged for its instance in the scene.
        _gameObject = SceneInstance(AssignFile(parameters, parameterID, constantID, gameObject), true);
        break;
    case InvAction::Replace:
        _gameObject = AssignTemplate(parameters);
        runtimeReplaceGameObject =
            SceneInstance(AssignFile(parameters, replaceParameterID, replaceConstantID, replaceGameObject), true);
        break;
    }
}

// Shared last step of Add and Replace. If no instance comes out, it returns before the parameter
// is written, so the parameter keeps its former value.
Ref<GameObject> ActionInstantiate::Spawn(const Engine::Placement& placement) const
{
    const Ref<GameObject> instance = Engine::Instantiate(_gameObject, placement);
    if (!instance)
        return {};
    if (const Ref<RememberTransform> remember = instance->GetComponent<RememberTransform>())
        remember->OnSpawn();
    if (const Ref<StateHandler> stateHandler = VaraZirizev::GetStateHandler())
        stateHandler->IgnoreNavMeshCollisions();
    if (spawnedObjectParameter)
        spawnedObjectParameter->SetValue(instance);
    return instance;
}

Ref<GameObject> ActionInstantiate::Add()
{
    // For Add, finding no instance is the normal case, hence no warning. Only an active copy
    // blocks the new one, and a template without a constant ID is never blocked, so it can be
    // added repeatedly.
    const Ref<GameObject> present = SceneInstance(_gameObject, false);
    if (present && present->ActiveInHierarchy())
    {
        Log(std::string(present->Name()) + " won't be instantiated, as it is already present in the scene.", present);
        return {};
    }

    Engine::Placement placement;
    // For the camera, the offset is added to the camera's position: a camera at (0, 1, 5) and an
    // offset of (0, 0, 2) give (0, 1, 7). In the other relative cases the offset is used as the
    // position as it stands. Only cases with a reference object copy a rotation; the rest keep the
    // default one.
    const Vector3 offset = RelativeOffset();
    switch (positionRelativeTo)
    {
    case PositionRelativeTo::Nothing: break;
    case PositionRelativeTo::RelativeToActiveCamera:
        placement.position = (runtimeRelativeTo ? runtimeRelativeTo->Position() : Vector3{}) + offset;
        if (runtimeRelativeTo)
            placement.rotation = runtimeRelativeTo->Rotation();
        break;
    case PositionRelativeTo::RelativeToPlayer:
    case PositionRelativeTo::RelativeToGameObject:
        placement.position = offset;
        if (runtimeRelativeTo)
            placement.rotation = runtimeRelativeTo->Rotation();
        break;
    case PositionRelativeTo::EnteredValue:
    case PositionRelativeTo::VectorVariable: placement.position = offset; break;
    }
    return Spawn(placement);
}

float ActionInstantiate::Run()
{
    if (!_gameObject)
        return 0;
    switch (invAction)
    {
    case InvAction::Add: Add(); break;
    case InvAction::Remove:
        if (const Ref<SceneChanger> sceneChanger = VaraZirizev::GetSceneChanger())
            sceneChanger->ScheduleForDeletion(_gameObject);
        break;
    case InvAction::Replace:
        // An inactive object counts as not found, and the check comes before Spawn so that a
        // failed swap adds nothing.
        if (!runtimeReplaceGameObject || !runtimeReplaceGameObject->ActiveInHierarchy())
        {
            LogWarning("Cannot perform swap because the object to remove was not found in the scene.");
            break;
        }
        {
            // The pose is read and the copy spawned before the old object is scheduled for
            // deletion, so its transform is still there to read.
            const Ref<Transform> old = runtimeReplaceGameObject->GetTransform();
            Spawn({.position = old->Position(), .rotation = old->Rotation()});
            if (const Ref<SceneChanger> sceneChanger = VaraZirizev::GetSceneChanger())
                sceneChanger->ScheduleForDeletion(runtimeReplaceGameObject);
        }
        break;
    }
    return 0;
}

std::shared_ptr<ActionInstantiate> ActionInstantiate::CreateNew_Add(Ref<GameObject> prefabToAdd)
{
    auto action = std::make_shared<ActionInstantiate>();
    action->gameObject = prefabToAdd;
    // invAction is left alone because Add is its default; the other two factories have to set it.
    return action;
}

std::shared_ptr<ActionInstantiate> ActionInstantiate::CreateNew_Remove(Ref<GameObject> objectToRemove)
{
    auto action = std::make_shared<ActionInstantiate>();
    action->invAction = InvAction::Remove;
    action->gameObject = objectToRemove;
    return action;
}

std::shared_ptr<ActionInstantiate> ActionInstantiate::CreateNew_Replace(Ref<GameObject> prefabToAdd,
                                                                        Ref<GameObject> objectToRemove)
{
    auto action = std::make_shared<ActionInstantiate>();
    action->invAction = InvAction::Replace;
    action->gameObject = prefabToAdd;
    action->replaceGameObject = objectToRemove;
    return action;
}

void ActionInstantiate::Describe(TypeBuilder<ActionInstantiate>& type)
{
    // Starts from ActionRelativePlacement, not Action, so that the placement fields of that base
    // are described too. The resolved references are left out, since AssignValues rebuilds them.
    type.Base<ActionRelativePlacement>()
        .Field("gameObject", &ActionInstantiate::gameObject)
        .Field("parameterID", &ActionInstantiate::parameterID)
        .Field("constantID", &ActionInstantiate::constantID)
        .Field("replaceGameObject", &ActionInstantiate::replaceGameObject)
        .Field("replaceParameterID", &ActionInstantiate::replaceParameterID)
        .Field("replaceConstantID", &ActionInstantiate::replaceConstantID)
        .Field("invAction", &ActionInstantiate::invAction)
        .Field("spawnedObjectParameterID", &ActionInstantiate::spawnedObjectParameterID);
}
ENGINE_REGISTER(ActionInstantiate);

} // namespace Ovix
