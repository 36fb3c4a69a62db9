/*
 * Keeps the registered constant-ID components in order and feeds the index that answers lookups by
 * ID. Register sends state components on persistent menus to a list of their own, which lookups by
 * ID do not see. The others are held in `constantIDs`, `registered` and `byID`, which must change
 * together. The scene checks serve as filters for the lookup templates in the header.
 */
#include "framework/core/ConstantIDManager.h"
#include "framework/core/VaraZirizev.h"
#include "framework/save/SceneChanger.h"

#include "engine/core/Log.h"
#include "engine/scene/Transform.h"

#include <algorithm>

namespace Ovix
{

ConstantIDManager::ConstantIDManager() : self(std::make_shared<ConstantIDManager*>(this)) {}

// Components may outlive the registry; through the shared pointer they hold, they then see null
// instead of a dangling address.
ConstantIDManager::~ConstantIDManager()
{
    *self = nullptr;
}

void ConstantIDManager::Register(Ref<ConstantID> constantID)
{
    if (!constantID)
        return;
    if (IsOnPersistentMenu(*constantID))
    {
        if (menuConstantIDs.Add(constantID))
            Link(*constantID);
        return;
    }
    if (!constantIDs.Add(constantID))
        return;

    // The value is kept in `registered` because Unregister must find the index entry even when the
    // component is already dead and cannot be asked.
    const int value = constantID->GetConstantID();
    const Registration registration{value, nextOrder++};
    registered.insert_or_assign(constantID.Key(), registration);
    byID.Add(value, {constantID, registration.order});
    Link(*constantID);
}

void ConstantIDManager::Unregister(Ref<ConstantID> constantID)
{
    if (constantID && IsOnPersistentMenu(*constantID))
        return;
    constantIDs.Remove(constantID);
    const auto found = registered.find(constantID.Key());
    if (found == registered.end())
        return;
    const int value = found->second.constantIDValue;
    registered.erase(found);
    byID.Remove(value, constantID.Key());
    // A destroyed component has left the index by its key, but holds no list to unlink from.
    if (constantID && !menuConstantIDs.Contains(constantID))
        Unlink(*constantID, self);
}

void ConstantIDManager::Renumber(Ref<ConstantID> constantID, int oldID)
{
    const auto found = registered.find(constantID.Key());
    if (!constantID || found == registered.end())
        return;
    Registration& registration = found->second;
    const int newID = constantID->GetConstantID();
    if (registration.constantIDValue == newID)
        return;
    if (registration.constantIDValue != oldID)
        Engine::Log::Warning("A constant ID was renumbered from " + Text::FromInt(oldID) +
                                 ", but it was registered as " + Text::FromInt(registration.constantIDValue),
                             constantID);

    // Goes by the registered value, so a wrong `oldID` only causes the warning. The order is
    // reused: a component registered as number 2 still comes before number 7 under the new ID.
    byID.Remove(registration.constantIDValue, constantID.Key());
    registration.constantIDValue = newID;
    byID.Add(newID, {constantID, registration.order});
}

void ConstantIDManager::Link(ConstantID& constantID)
{
    if (std::find(constantID.registries.begin(), constantID.registries.end(), self) == constantID.registries.end())
        constantID.registries.push_back(self);
}

void ConstantIDManager::Unlink(ConstantID& constantID, const std::shared_ptr<ConstantIDManager*>& registry)
{
    std::erase(constantID.registries, registry);
}

bool ConstantIDManager::IsOnPersistentMenu(const ConstantID& constantID)
{
    if (!constantID.IsStateComponent())
        return false;
    // Only the topmost object counts: it must lie in the keep-alive scene and carry the Canvas
    // itself.
    Ref<Transform> root = constantID.GetTransform();
    while (root->Parent())
        root = root->Parent();
    const Ref<GameObject> object = root->GetGameObject();
    return object->GetScene() == Engine::Scenes::KeepAlive() && object->GetComponent("Canvas");
}

bool ConstantIDManager::IsInsidePlayer(const GameObject& object)
{
    for (Ref<Transform> transform = object.GetTransform(); transform; transform = transform->Parent())
        if (transform->GetGameObject()->GetComponent("Player"))
            return true;
    return false;
}

bool ConstantIDManager::InScene(const ConstantID& constantID, const Engine::Scene* scene)
{
    // No scene matches nothing, so with sub-scenes open a lookup by ID for an absent scene
    // succeeds only if it may fall back.
    return scene && constantID.GetGameObject()->GetScene() == scene;
}

bool ConstantIDManager::InPersistentOrMainScene(const ConstantID& constantID)
{
    const Ref<Engine::Scene> scene = constantID.GetGameObject()->GetScene();
    return scene == Engine::Scenes::KeepAlive() || scene == Engine::Scenes::Active();
}

Ref<ConstantID> ConstantIDManager::GetConstantID(int constantIDValue, bool prioritisePersistentOrMainScene)
{
    return FindBy<ConstantID>(constantIDValue, prioritisePersistentOrMainScene);
}

Ref<ConstantID> ConstantIDManager::GetConstantID(int constantIDValue, Ref<Engine::Scene> scene,
                                                 bool sceneOnlyPrioritises)
{
    return FindIn<ConstantID>(constantIDValue, scene, sceneOnlyPrioritises);
}

bool ConstantIDManager::SubScenesAreOpen()
{
    // Without a scene changer the answer is false, and lookups by ID then ignore scenes.
    const Ref<SceneChanger> sceneChanger = VaraZirizev::GetSceneChanger();
    return sceneChanger && sceneChanger->SubScenesAreOpen();
}

} // namespace Ovix
