#pragma once

#include "framework/characters/NavigationManager.h"

#include <memory>
#include <vector>

namespace Engine
{
class AudioClip;
class AudioSource;
} // namespace Engine

namespace Ovix
{

enum class ActionListSource;
enum class CameraPerspective;
enum class MovingTurning;
class Cutscene;
class ActionListAsset;
class PlayerStart;
class NavigationMesh;
class SortingMap;
class TintMap;
class Sound;
class InvVar;
class ManagerPackage;

/// The open scene's own settings, on its game-engine object: its start, load and variable-change lists, where the
/// player enters, how it navigates, its sorting and tint maps, its default sound, its attribute values and its own
/// camera perspective. It also runs the scene's entry: the player start, the once-a-run list and the start cutscene.
class SceneSettings final : public Component
{
public:
    /// InScene (0) by default: the three lists below are scene lists rather than list assets.
    ActionListSource actionListSource{};
    Ref<Cutscene> cutsceneOnStart;
    Ref<Cutscene> cutsceneOnLoad;
    Ref<Cutscene> cutsceneOnVarChange;
    Ref<ActionListAsset> actionListAssetOnStart;
    Ref<ActionListAsset> actionListAssetOnLoad;
    Ref<ActionListAsset> actionListAssetOnVarChange;
    /// Where the player enters when no other start matches.
    Ref<PlayerStart> defaultPlayerStart;
    Ovix_NavigationMethod navigationMethod = Ovix_NavigationMethod::BuiltInNavMesh;
    std::string customNavigationClass;
    /// The walkable area that is active at the start.
    Ref<NavigationMesh> navMesh;
    Ref<SortingMap> sortingMap;
    Ref<Sound> defaultSound;
    Ref<TintMap> tintMap;
    /// This scene's values of the attributes that the settings define.
    std::vector<std::shared_ptr<InvVar>> attributes;
    /// For the designer only.
    Ref<ManagerPackage> requiredManagerPackage;
    bool overrideVerticalReductionFactor = false;
    float verticalReductionFactor = 0;
    float sharedLayerSeparationDistance = 0;
    bool overrideCameraPerspective = false;
    /// TwoD (0) by default.
    CameraPerspective cameraPerspective{};
    /// Engine2D (3) by default.
    MovingTurning movingTurning = static_cast<MovingTurning>(3);
    /// The default sound's source, found on first use.
    Ref<Engine::AudioSource> defaultAudioSource;

    /// Hands the scene's walkable area to the navigation.
    void OnInitGameEngine();
    /// Places the player at the start that matches where it came from.
    void AssignPlayerStart();
    /// The settings' once-a-run list, the start event, then the scene's start list.
    void PlayStartCutscene();
    void OnStart();
    /// After a save game was loaded into the scene: only the load list.
    void OnLoad();
    /// The list to run after a variable change asked for one, or nothing.
    void RunVarChangeList();

    Ref<PlayerStart> GetPlayerStart(int playerID) const;
    /// Absent for a negative ID.
    std::shared_ptr<InvVar> GetAttribute(int id) const;
    float GetVerticalReductionFactor() const;
    bool OverridesCameraPerspective() const;
    /// The open scene's perspective.
    static CameraPerspective GetCameraPerspective();
    static bool IsEngine2D();
    static bool IsTopDown();
    static bool ActInScreenSpace();
    static void UpdateAllSortingMaps();

    /// Plays a clip on the scene's default sound; menus click and slide through it.
    void PlayDefaultSound(Ref<Engine::AudioClip> clip, bool doLoop, bool avoidRestarting = false);

    static void Describe(TypeBuilder<SceneSettings>& type);
};

} // namespace Ovix
