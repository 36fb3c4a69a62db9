/*
 * Replaces one setting of the open scene, or changes the holes in its walkable area, within a
 * single call that never waits. AssignValues resolves the reference that belongs to the chosen
 * setting, and Run writes it into the scene's SceneSettings, passing navigation and cutscenes to
 * their own helpers. The static creators fill just the authored fields, so AssignValues has to run
 * before Run for their values to count. A replacement that resolves to nothing leaves the old
 * setting in place. After a setting is replaced, the new object is checked for a ConstantID,
 * because saved games recognise the change by it.
 */
#include "framework/actions/scene/ActionNavMesh.h"

#include "engine/physics2d/PolygonCollider2D.h"
#include "framework/actionlists/Cutscene.h"
#include "framework/characters/FollowTintMap.h"
#include "framework/characters/NavigationManager.h"
#include "framework/characters/NavigationMesh.h"
#include "framework/characters/PlayerStart.h"
#include "framework/characters/SortingMap.h"
#include "framework/characters/TintMap.h"
#include "framework/core/ConstantID.h"
#include "framework/core/SceneSettings.h"
#include "framework/core/VaraZirizev.h"

namespace Ovix
{

ActionNavMesh::ActionNavMesh()
    : Action(ActionCategory::Scene, "Change setting",
             "Changes the scene's walkable area, player start, sorting or tint map, or start or load cutscene.")
{}

// Resolves the references for the current `sceneSetting` and leaves the other runtime references
// as they were. Run switches on the same field, so `sceneSetting` must not change between the two
// calls, or Run would read a reference that was not resolved for it.
void ActionNavMesh::AssignValues(const ParameterList* parameters)
{
    switch (sceneSetting)
    {
    case SceneSetting::DefaultNavMesh:
        // One `parameterID` and `constantID` pair serves every setting, so what the pair points to
        // depends on `sceneSetting` and, here, on the method too: a whole mesh in one case, a
        // hole's collider in the other.
        if (changeNavMeshMethod == ChangeNavMeshMethod::ChangeNavMesh)
            runtimeNewNavMesh = AssignFile<NavigationMesh>(parameters, parameterID, constantID, newNavMesh);
        else
        {
            // `hole` is the collider to add or to remove. `replaceHole`, with its own pair of IDs,
            // is the one taken out when `holeAction` is Replace; it is resolved for the other hole
            // actions as well but not used by them.
            runtimeHole = AssignFile<Engine::PolygonCollider2D>(parameters, parameterID, constantID, hole);
            runtimeReplaceHole =
                AssignFile<Engine::PolygonCollider2D>(parameters, replaceParameterID, replaceConstantID, replaceHole);
        }
        break;
    case SceneSetting::DefaultPlayerStart:
        runtimePlayerStart = AssignFile<PlayerStart>(parameters, parameterID, constantID, playerStart);
        break;
    case SceneSetting::SortingMap:
        runtimeSortingMap = AssignFile<SortingMap>(parameters, parameterID, constantID, sortingMap);
        break;
    case SceneSetting::TintMap:
        runtimeTintMap = AssignFile<TintMap>(parameters, parameterID, constantID, tintMap);
        break;
    // Both cutscene settings share one field; ChangeCutscene later decides which of the two
    // settings receives it.
    case SceneSetting::OnStartCutscene:
    case SceneSetting::OnLoadCutscene:
        runtimeCutscene = AssignFile<Cutscene>(parameters, parameterID, constantID, cutscene);
        break;
    }
}

// The ID is looked for on the object's GameObject, so it may sit beside the component that was
// passed in. A null object gives no warning. The change has already been made when this is called,
// and the warning does not undo it.
void ActionNavMesh::WarnWithoutConstantID(Ref<Component> object, std::string_view warning) const
{
    if (object && !object->GetGameObject()->GetComponent<ConstantID>())
        LogWarning(warning, object);
}

float ActionNavMesh::Run()
{
    // Fetched anew on each run, so a value left in the field by an earlier run, perhaps for
    // another scene, is not reused.
    sceneSettings = VaraZirizev::GetSceneSettings();
    if (!sceneSettings)
    {
        LogWarning("Cannot change the scene's settings, as the scene has none.");
        return 0;
    }
    SceneSettings& settings = *sceneSettings;
    switch (sceneSetting)
    {
    case SceneSetting::DefaultNavMesh: ChangeNavigation(settings); break;
    case SceneSetting::DefaultPlayerStart:
        // Without a resolved player start the old default stays and nothing is logged; the sorting
        // map and tint map cases below act the same way.
        if (runtimePlayerStart)
        {
            settings.defaultPlayerStart = runtimePlayerStart;
            WarnWithoutConstantID(
                runtimePlayerStart,
                "Warning: Changing to new default PlayerStart with no ConstantID - change will not be recognised by "
                "saved games.");
        }
        break;
    case SceneSetting::SortingMap:
        if (runtimeSortingMap)
        {
            settings.sortingMap = runtimeSortingMap;
            // The update is given no map, so the new one has to be stored in the settings before
            // this call.
            SceneSettings::UpdateAllSortingMaps();
            WarnWithoutConstantID(
                runtimeSortingMap,
                "Warning: Changing to new SortingMap with no ConstantID - change will not be recognised by saved "
                "games.");
        }
        break;
    case SceneSetting::TintMap:
        if (runtimeTintMap)
        {
            settings.tintMap = runtimeTintMap;
            // As with the sorting maps, the followers are told only that something changed and not
            // which map to take, so the setting is written before the loop.
            for (const Ref<FollowTintMap>& follower : Engine::FindObjectsOfType<FollowTintMap>())
                follower->ResetTintMap();
            WarnWithoutConstantID(
                runtimeTintMap,
                "Warning: Changing to new TintMap with no ConstantID - change will not be recognised by saved games.");
        }
        break;
    case SceneSetting::OnStartCutscene:
    case SceneSetting::OnLoadCutscene: ChangeCutscene(settings); break;
    }
    return 0;
}

// Either swaps the whole navigation mesh or edits the holes of the one in use. The two paths
// exclude each other: a swap returns before any hole is touched.
void ActionNavMesh::ChangeNavigation(SceneSettings& settings)
{
    // The mesh in use is copied out before the setting is overwritten, as it is still needed to
    // turn the old one off.
    const Ref<NavigationMesh> active = settings.navMesh;
    if (changeNavMeshMethod == ChangeNavMeshMethod::ChangeNavMesh)
    {
        if (!runtimeNewNavMesh)
            return;
        // With mesh A in use and B as the new one, A is turned off, B is stored and B is turned
        // on. If B is already in use, it is not turned off first, but it is still stored and
        // turned on again. With no mesh in use there is nothing to turn off.
        if (active && active != runtimeNewNavMesh)
            active->TurnOff();
        settings.navMesh = runtimeNewNavMesh;
        runtimeNewNavMesh->TurnOn();
        WarnWithoutConstantID(
            runtimeNewNavMesh,
            "Warning: Changing to new NavMesh with no ConstantID - change will not be recognised by saved games.");
        return;
    }
    // Holes apply only to polygon collider navigation with a mesh in use; under any other method
    // the action ends here without a message.
    if (settings.navigationMethod != Ovix_NavigationMethod::PolygonCollider || !active)
        return;
    // Add and Replace need a new hole. Stopping here means that a Replace without one leaves the
    // old hole in place, instead of removing it and adding nothing.
    if (!runtimeHole && holeAction != InvAction::Remove)
    {
        LogWarning("No hole to add to " + active->GetGameObject()->Name() + ".");
        return;
    }
    switch (holeAction)
    {
    case InvAction::Add: active->AddHole(runtimeHole); break;
    case InvAction::Remove: active->RemoveHole(runtimeHole); break;
    case InvAction::Replace:
        // The old hole is `runtimeReplaceHole` and the new one is `runtimeHole`, which for Remove
        // alone means the hole to take out.
        active->RemoveHole(runtimeReplaceHole);
        active->AddHole(runtimeHole);
        break;
    }
}

// Stores the new cutscene as the scene's start or load cutscene, and does nothing when none was
// resolved.
void ActionNavMesh::ChangeCutscene(SceneSettings& settings)
{
    if (!runtimeCutscene)
        return;
    // The conditional yields the member itself and not a copy, so the assignment writes into the
    // settings: OnStartCutscene sets `cutsceneOnStart`, OnLoadCutscene sets `cutsceneOnLoad`.
    const bool onStart = sceneSetting == SceneSetting::OnStartCutscene;
    (onStart ? settings.cutsceneOnStart : settings.cutsceneOnLoad) = runtimeCutscene;
    // The cutscene has been stored by now; the message only tells that a scene set to AssetFile
    // runs its list assets instead.
    if (settings.actionListSource == ActionListSource::AssetFile)
        LogWarning("Warning: As the Scene Manager relies on asset files for its cutscenes, changes made with the "
                   "'Scene: Change setting' Action will not be felt.");
    WarnWithoutConstantID(runtimeCutscene, onStart
                                               ? "Warning: Changing to Cutscene On Start with no ConstantID - change "
                                                 "will not be recognised by saved games."
                                               : "Warning: Changing to Cutscene On Load with no ConstantID - change "
                                                 "will not be recognised by saved games.");
}

namespace
{

// Common start of the creators below. The ID fields keep their defaults, 0 for the constant ID and
// -1 for the parameter.
std::shared_ptr<ActionNavMesh> Changing(SceneSetting setting)
{
    auto action = std::make_shared<ActionNavMesh>();
    action->sceneSetting = setting;
    return action;
}

} // namespace

// Relies on `changeNavMeshMethod` being ChangeNavMesh by default, so a new default would turn this
// into a change of holes.
std::shared_ptr<ActionNavMesh> ActionNavMesh::CreateNew_ChangeDefaultNavMesh(Ref<NavigationMesh> newNavMesh)
{
    auto action = Changing(SceneSetting::DefaultNavMesh);
    action->newNavMesh = newNavMesh;
    return action;
}

std::shared_ptr<ActionNavMesh> ActionNavMesh::CreateNew_AddNavMeshHole(Ref<Engine::PolygonCollider2D> holeToAdd)
{
    auto action = Changing(SceneSetting::DefaultNavMesh);
    action->changeNavMeshMethod = ChangeNavMeshMethod::ChangeNumberOfHoles;
    action->holeAction = InvAction::Add;
    action->hole = holeToAdd;
    return action;
}

// Builds on the Add creator because both actions read the same `hole` field; only `holeAction`
// differs.
std::shared_ptr<ActionNavMesh> ActionNavMesh::CreateNew_RemoveNavMeshHole(Ref<Engine::PolygonCollider2D> holeToRemove)
{
    auto action = CreateNew_AddNavMeshHole(holeToRemove);
    action->holeAction = InvAction::Remove;
    return action;
}

std::shared_ptr<ActionNavMesh> ActionNavMesh::CreateNew_ChangeDefaultPlayerStart(Ref<PlayerStart> newPlayerStart)
{
    auto action = Changing(SceneSetting::DefaultPlayerStart);
    action->playerStart = newPlayerStart;
    return action;
}

std::shared_ptr<ActionNavMesh> ActionNavMesh::CreateNew_ChangeSortingMap(Ref<SortingMap> newSortingMap)
{
    auto action = Changing(SceneSetting::SortingMap);
    action->sortingMap = newSortingMap;
    return action;
}

std::shared_ptr<ActionNavMesh> ActionNavMesh::CreateNew_ChangeTintMap(Ref<TintMap> newTintMap)
{
    auto action = Changing(SceneSetting::TintMap);
    action->tintMap = newTintMap;
    return action;
}

// Differs from the On Start creator only in `sceneSetting`, as both fill `cutscene`.
std::shared_ptr<ActionNavMesh> ActionNavMesh::CreateNew_ChangeCutsceneOnLoad(Ref<Cutscene> newCutscene)
{
    auto action = Changing(SceneSetting::OnLoadCutscene);
    action->cutscene = newCutscene;
    return action;
}

std::shared_ptr<ActionNavMesh> ActionNavMesh::CreateNew_ChangeCutsceneOnStart(Ref<Cutscene> newCutscene)
{
    auto action = Changing(SceneSetting::OnStartCutscene);
    action->cutscene = newCutscene;
    return action;
}

// Names are given as text beside each member, so renaming a member does not rename its described
// field. The resolved runtime references are described along with the authored ones.
void ActionNavMesh::Describe(TypeBuilder<ActionNavMesh>& type)
{
    type.Base<Action>()
        .Field("constantID", &ActionNavMesh::constantID)
        .Field("parameterID", &ActionNavMesh::parameterID)
        .Field("replaceConstantID", &ActionNavMesh::replaceConstantID)
        .Field("replaceParameterID", &ActionNavMesh::replaceParameterID)
        .Field("newNavMesh", &ActionNavMesh::newNavMesh)
        .Field("sortingMap", &ActionNavMesh::sortingMap)
        .Field("playerStart", &ActionNavMesh::playerStart)
        .Field("cutscene", &ActionNavMesh::cutscene)
        .Field("tintMap", &ActionNavMesh::tintMap)
        .Field("sceneSetting", &ActionNavMesh::sceneSetting)
        .Field("changeNavMeshMethod", &ActionNavMesh::changeNavMeshMethod)
        .Field("holeAction", &ActionNavMesh::holeAction)
        .Field("hole", &ActionNavMesh::hole)
        .Field("replaceHole", &ActionNavMesh::replaceHole)
        .Field("sceneSettings", &ActionNavMesh::sceneSettings)
        .Field("runtimeNewNavMesh", &ActionNavMesh::runtimeNewNavMesh)
        .Field("runtimeSortingMap", &ActionNavMesh::runtimeSortingMap)
        .Field("runtimePlayerStart", &ActionNavMesh::runtimePlayerStart)
        .Field("runtimeCutscene", &ActionNavMesh::runtimeCutscene)
        .Field("runtimeTintMap", &ActionNavMesh::runtimeTintMap)
        .Field("runtimeHole", &ActionNavMesh::runtimeHole)
        .Field("runtimeReplaceHole", &ActionNavMesh::runtimeReplaceHole);
}
ENGINE_REGISTER(ActionNavMesh);

} // namespace Ovix
