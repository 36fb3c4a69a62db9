#pragma once

#include "framework/core/ConstantIDIndex.h"
#include "framework/core/Vocabulary.h"

#include "engine/scene/Scenes.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace Ovix
{

class ConstantID;

/// The registry of the live constant IDs, which the state handler holds by value: an index by ID, so that a lookup
/// costs the same however many objects are registered. Among equal IDs the earliest registered comes first; destroyed
/// entries are skipped and dropped wherever a lookup meets them.
class ConstantIDManager
{
public:
    ConstantIDManager();
    ConstantIDManager(const ConstantIDManager&) = delete;
    ConstantIDManager& operator=(const ConstantIDManager&) = delete;
    ~ConstantIDManager();

    /// The main registry, in registration order.
    const Registry<ConstantID>& ConstantIDs() const { return constantIDs; }
    /// State components on persistent menus, which stay registered while disabled.
    const Registry<ConstantID>& MenuConstantIDs() const { return menuConstantIDs; }

    /// A component that is already registered keeps its place.
    void Register(Ref<ConstantID> constantID);
    /// A state component on a persistent menu stays.
    void Unregister(Ref<ConstantID> constantID);
    /// Moves a registered component from its old ID's entries to its new ID's, keeping its place among them.
    void Renumber(Ref<ConstantID> constantID, int oldID);

    /// With sub-scenes open and the flag set, objects of the keep-alive and the main scene come first.
    Ref<ConstantID> GetConstantID(int constantIDValue, bool prioritisePersistentOrMainScene);
    /// With sub-scenes open: the first in that scene; failing that, the first anywhere only when the scene just
    /// prioritises.
    Ref<ConstantID> GetConstantID(int constantIDValue, Ref<Engine::Scene> scene, bool sceneOnlyPrioritises);

    /// As GetConstantID, but only objects with a T match, and the T is the answer.
    template <class T>
    Ref<T> GetComponent(int constantIDValue, bool prioritisePersistentOrMainScene);
    template <class T>
    Ref<T> GetComponent(int constantIDValue, Ref<Engine::Scene> scene, bool sceneOnlyPrioritises);
    /// Every T on every object with that ID, each once.
    template <class T>
    std::vector<Ref<T>> GetComponents(int constantIDValue);
    /// Every T on every registered object in that scene, each once.
    template <class T>
    std::vector<Ref<T>> GetComponents(Ref<Engine::Scene> scene);
    template <class T>
    std::vector<Ref<T>> GetComponents(int constantIDValue, Ref<Engine::Scene> scene);
    /// For saving persistent objects: every T on registered objects of the keep-alive scene that are not players or
    /// inside one, and on the persistent menus' state components.
    template <class T>
    std::vector<Ref<T>> GetPersistentButNotPlayerComponents();

    /// Whether sub-scenes are open beside the main scene.
    static bool SubScenesAreOpen();

private:
    using Entry = ConstantIDIndex::Entry;

    /// Visits the live entries with that ID in order until the visit answers true; none for 0.
    template <class Visit>
    void ForEachLive(int constantIDValue, Visit visit);
    void Link(ConstantID& constantID);
    static void Unlink(ConstantID& constantID, const std::shared_ptr<ConstantIDManager*>& registry);
    static bool IsOnPersistentMenu(const ConstantID& constantID);
    static bool IsInsidePlayer(const GameObject& object);
    static bool InScene(const ConstantID& constantID, const Engine::Scene* scene);
    static bool InPersistentOrMainScene(const ConstantID& constantID);

    template <class T>
    static Ref<T> Match(const Entry& entry);
    template <class T, class Accept>
    Ref<T> First(int constantIDValue, Accept accept);
    template <class T>
    Ref<T> FindBy(int constantIDValue, bool prioritisePersistentOrMainScene);
    template <class T>
    Ref<T> FindIn(int constantIDValue, Ref<Engine::Scene> scene, bool sceneOnlyPrioritises);
    template <class T>
    static void Collect(const ConstantID& constantID, std::vector<Ref<T>>& found,
                        std::unordered_set<std::uint64_t>& seen);

    Registry<ConstantID> constantIDs;
    Registry<ConstantID> menuConstantIDs;
    ConstantIDIndex byID;
    struct Registration
    {
        int constantIDValue;
        std::uint64_t order;
    };
    /// Where each component of the main registry is indexed, by its handle's key.
    std::unordered_map<std::uint64_t, Registration> registered;
    std::uint64_t nextOrder = 0;
    /// Handed to the components it holds, and emptied when it goes, so that they never reach a dead registry.
    std::shared_ptr<ConstantIDManager*> self;
};

} // namespace Ovix

#include "framework/core/ConstantID.h"

namespace Ovix
{

template <class T>
Ref<T> ConstantIDManager::Match(const Entry& entry)
{
    if constexpr (std::is_same_v<T, ConstantID>)
        return entry.component;
    else
        return entry.component->GetGameObject()->template GetComponent<T>();
}

template <class Visit>
void ConstantIDManager::ForEachLive(int constantIDValue, Visit visit)
{
    if (constantIDValue != 0)
        byID.Find(constantIDValue, visit);
}

template <class T, class Accept>
Ref<T> ConstantIDManager::First(int constantIDValue, Accept accept)
{
    Ref<T> found;
    ForEachLive(constantIDValue, [&](const Entry& entry) {
        if (accept(*entry.component.Get()))
            found = Match<T>(entry);
        return static_cast<bool>(found);
    });
    return found;
}

template <class T>
Ref<T> ConstantIDManager::FindBy(int constantIDValue, bool prioritisePersistentOrMainScene)
{
    if (prioritisePersistentOrMainScene && SubScenesAreOpen())
        if (Ref<T> found = First<T>(constantIDValue, &InPersistentOrMainScene))
            return found;
    return First<T>(constantIDValue, [](const ConstantID&) { return true; });
}

template <class T>
Ref<T> ConstantIDManager::FindIn(int constantIDValue, Ref<Engine::Scene> scene, bool sceneOnlyPrioritises)
{
    if (!SubScenesAreOpen())
        return First<T>(constantIDValue, [](const ConstantID&) { return true; });
    const Engine::Scene* wanted = scene.Get();
    if (Ref<T> found = First<T>(constantIDValue, [wanted](const ConstantID& id) { return InScene(id, wanted); }))
        return found;
    return sceneOnlyPrioritises ? First<T>(constantIDValue, [](const ConstantID&) { return true; }) : Ref<T>();
}

template <class T>
Ref<T> ConstantIDManager::GetComponent(int constantIDValue, bool prioritisePersistentOrMainScene)
{
    return FindBy<T>(constantIDValue, prioritisePersistentOrMainScene);
}

template <class T>
Ref<T> ConstantIDManager::GetComponent(int constantIDValue, Ref<Engine::Scene> scene, bool sceneOnlyPrioritises)
{
    if (!SubScenesAreOpen())
        return FindBy<T>(constantIDValue, true);
    return FindIn<T>(constantIDValue, scene, sceneOnlyPrioritises);
}

template <class T>
void ConstantIDManager::Collect(const ConstantID& constantID, std::vector<Ref<T>>& found,
                                std::unordered_set<std::uint64_t>& seen)
{
    for (const Ref<T>& component : constantID.GetGameObject()->template GetComponents<T>())
        if (seen.insert(component.Key()).second)
            found.push_back(component);
}

template <class T>
std::vector<Ref<T>> ConstantIDManager::GetComponents(int constantIDValue)
{
    std::vector<Ref<T>> found;
    std::unordered_set<std::uint64_t> seen;
    ForEachLive(constantIDValue, [&](const Entry& entry) {
        Collect(*entry.component.Get(), found, seen);
        return false;
    });
    return found;
}

template <class T>
std::vector<Ref<T>> ConstantIDManager::GetComponents(Ref<Engine::Scene> scene)
{
    std::vector<Ref<T>> found;
    std::unordered_set<std::uint64_t> seen;
    const Engine::Scene* wanted = scene.Get();
    for (const Ref<ConstantID>& constantID : constantIDs)
        if (InScene(*constantID.Get(), wanted))
            Collect(*constantID.Get(), found, seen);
    return found;
}

template <class T>
std::vector<Ref<T>> ConstantIDManager::GetComponents(int constantIDValue, Ref<Engine::Scene> scene)
{
    if (!SubScenesAreOpen())
        return GetComponents<T>(constantIDValue);
    std::vector<Ref<T>> found;
    std::unordered_set<std::uint64_t> seen;
    const Engine::Scene* wanted = scene.Get();
    ForEachLive(constantIDValue, [&](const Entry& entry) {
        if (InScene(*entry.component.Get(), wanted))
            Collect(*entry.component.Get(), found, seen);
        return false;
    });
    return found;
}

template <class T>
std::vector<Ref<T>> ConstantIDManager::GetPersistentButNotPlayerComponents()
{
    std::vector<Ref<T>> found;
    std::unordered_set<std::uint64_t> seen;
    const Ref<Engine::Scene> keepAlive = Engine::Scenes::KeepAlive();
    for (const Ref<ConstantID>& constantID : constantIDs)
    {
        const Ref<GameObject> object = constantID->GetGameObject();
        if (object->GetScene() == keepAlive && !IsInsidePlayer(*object))
            Collect(*constantID.Get(), found, seen);
    }
    for (const Ref<ConstantID>& constantID : menuConstantIDs)
        Collect(*constantID.Get(), found, seen);
    return found;
}

} // namespace Ovix
