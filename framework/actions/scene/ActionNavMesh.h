#pragma once

#include "framework/actionlists/Action.h"
#include "framework/actions/inventory/InvAction.h"

namespace Engine
{
class PolygonCollider2D;
}

namespace Ovix
{

class Cutscene;
class NavigationMesh;
class PlayerStart;
class SceneSettings;
class SortingMap;
class TintMap;

/// Which of the scene's settings "Change setting" changes.
enum class SceneSetting
{
    DefaultNavMesh = 0,
    DefaultPlayerStart = 1,
    SortingMap = 2,
    OnStartCutscene = 3,
    OnLoadCutscene = 4,
    TintMap = 5,
};

/// Whether the walkable area itself changes, or only its holes.
enum class ChangeNavMeshMethod
{
    ChangeNavMesh = 0,
    ChangeNumberOfHoles = 1,
};

/// "Change setting": changes the open scene's walkable area or its holes, its default player start, its sorting or
/// tint map, or its start or load cutscene.
class ActionNavMesh : public Action
{
public:
    int constantID = 0;
    int parameterID = -1;
    int replaceConstantID = 0;
    int replaceParameterID = -1;
    Ref<NavigationMesh> newNavMesh;
    Ref<SortingMap> sortingMap;
    Ref<PlayerStart> playerStart;
    Ref<Cutscene> cutscene;
    Ref<TintMap> tintMap;
    SceneSetting sceneSetting = SceneSetting::DefaultNavMesh;
    ChangeNavMeshMethod changeNavMeshMethod = ChangeNavMeshMethod::ChangeNavMesh;
    InvAction holeAction = InvAction::Add;
    Ref<Engine::PolygonCollider2D> hole;
    Ref<Engine::PolygonCollider2D> replaceHole;
    Ref<SceneSettings> sceneSettings;
    Ref<NavigationMesh> runtimeNewNavMesh;
    Ref<SortingMap> runtimeSortingMap;
    Ref<PlayerStart> runtimePlayerStart;
    Ref<Cutscene> runtimeCutscene;
    Ref<TintMap> runtimeTintMap;
    Ref<Engine::PolygonCollider2D> runtimeHole;
    Ref<Engine::PolygonCollider2D> runtimeReplaceHole;

    ActionNavMesh();

    void AssignValues(const ParameterList* parameters) override;
    float Run() override;

    static std::shared_ptr<ActionNavMesh> CreateNew_ChangeDefaultNavMesh(Ref<NavigationMesh> newNavMesh);
    static std::shared_ptr<ActionNavMesh> CreateNew_AddNavMeshHole(Ref<Engine::PolygonCollider2D> holeToAdd);
    static std::shared_ptr<ActionNavMesh> CreateNew_RemoveNavMeshHole(Ref<Engine::PolygonCollider2D> holeToRemove);
    static std::shared_ptr<ActionNavMesh> CreateNew_ChangeDefaultPlayerStart(Ref<PlayerStart> newPlayerStart);
    static std::shared_ptr<ActionNavMesh> CreateNew_ChangeSortingMap(Ref<SortingMap> newSortingMap);
    static std::shared_ptr<ActionNavMesh> CreateNew_ChangeTintMap(Ref<TintMap> newTintMap);
    static std::shared_ptr<ActionNavMesh> CreateNew_ChangeCutsceneOnLoad(Ref<Cutscene> newCutscene);
    static std::shared_ptr<ActionNavMesh> CreateNew_ChangeCutsceneOnStart(Ref<Cutscene> newCutscene);

    static void Describe(TypeBuilder<ActionNavMesh>& type);

private:
    void ChangeNavigation(SceneSettings& settings);
    void ChangeCutscene(SceneSettings& settings);
    /// Gives `warning` (that saved games will not know the change) when `object` carries no constant ID.
    void WarnWithoutConstantID(Ref<Component> object, std::string_view warning) const;
};

} // namespace Ovix
