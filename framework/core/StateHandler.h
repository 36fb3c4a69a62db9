#pragma once

#include "framework/core/ConstantIDManager.h"
#include "framework/core/GameState.h"
#include "framework/core/Vocabulary.h"

namespace Ovix
{

class ArrowPrompt;
class DragBase;
class Parallax2D;
class Hotspot;
class Highlight;
class Ovix_Trigger;
class _Camera;
class Sound;
class LimitVisibility;
class Char;
class FollowSortingMap;
class NavMeshBase;
class SortingMap;
class BackgroundCamera;
class BackgroundImage;
class Container;
class ConstantID;
class VaraZirizev;
class Music;
class Ambience;
class SubScene;
struct MainData;

/// The framework's one per-frame driver, on the persistent engine. It turns the engine's update, late, fixed-rate and
/// GUI calls into ordered passes over the framework's systems and the scene components registered with it, holds the
/// switches that scripts lock systems with, derives the game state whenever asked and reports its changes.
///
/// Registries keep registration order; a member unregistered during a pass is not visited later in that pass.
class StateHandler final : public Component
{
public:
    Ref<Music> music;
    Ref<Ambience> ambience;
    bool inScriptedCutscene = false;
    bool inScriptedPause = false;
    /// The state seen at the end of the last late pass.
    GameState previousUpdateState = GameState::Normal;
    bool isOvixDisabled = false;
    bool cursorIsOff = false;
    bool inputIsOff = false;
    bool interactionIsOff = false;
    bool draggablesIsOff = false;
    bool menuIsOff = false;
    bool movementIsOff = false;
    bool cameraIsOff = false;
    bool triggerIsOff = false;
    bool playerIsOff = false;
    /// The settings' on-start list has run in this run.
    bool runAtLeastOnce = false;
    /// The hub of the open main scene; the passes run only while there is one.
    Ref<VaraZirizev> activeVaraZirizev;

    StateHandler();
    ~StateHandler() override;

    /// Derived on every read, never cached.
    GameState GetGameState() const;
    bool IsInGameplay() const;
    bool IsInCutscene() const;
    bool IsPaused() const;
    bool CanRun() const;
    bool IsOvixEnabled() const { return !isOvixDisabled; }
    bool CanInteract() const { return !interactionIsOff; }
    bool CanInteractWithDraggables() const { return !draggablesIsOff; }
    bool AreTriggersDisabled() const { return triggerIsOff; }
    bool AreCamerasDisabled() const { return cameraIsOff; }
    bool MovementIsOff() const { return movementIsOff; }

    bool EnforceCutsceneMode() const { return inScriptedCutscene; }
    void SetEnforceCutsceneMode(bool value) { inScriptedCutscene = value; }
    bool EnforcePauseMode() const { return inScriptedPause; }
    void SetEnforcePauseMode(bool value) { inScriptedPause = value; }

    const Registry<Char>& Characters() const { return characters; }
    const Registry<Sound>& Sounds() const { return sounds; }
    const Registry<Hotspot>& Hotspots() const { return hotspots; }
    const Registry<FollowSortingMap>& FollowSortingMaps() const { return followSortingMaps; }
    const Registry<SortingMap>& SortingMaps() const { return sortingMaps; }
    const Registry<BackgroundCamera>& BackgroundCameras() const { return backgroundCameras; }
    const Registry<BackgroundImage>& BackgroundImages() const { return backgroundImages; }
    const Registry<Container>& Containers() const { return containers; }
    const Registry<_Camera>& Cameras() const { return cameras; }
    const Registry<ConstantID>& ConstantIDs() const { return constantIDManager.ConstantIDs(); }
    ConstantIDManager& GetConstantIDManager() { return constantIDManager; }

    // Each switch takes whether the system is on.
    void SetOvixState(bool state);
    void SetCursorSystem(bool state);
    void SetInputSystem(bool state);
    void SetInteractionSystem(bool state);
    void SetDraggableSystem(bool state);
    void SetMenuSystem(bool state);
    void SetMovementSystem(bool state);
    void SetCameraSystem(bool state);
    void SetTriggerSystem(bool state);
    void SetPlayerSystem(bool state);

    void Register(Ref<ArrowPrompt> arrowPrompt);
    void Unregister(Ref<ArrowPrompt> arrowPrompt);
    void Register(Ref<DragBase> dragBase);
    void Unregister(Ref<DragBase> dragBase);
    void Register(Ref<Parallax2D> parallax);
    void Unregister(Ref<Parallax2D> parallax);
    /// Announces a hotspot that was not yet registered.
    void Register(Ref<Hotspot> hotspot);
    void Unregister(Ref<Hotspot> hotspot);
    void Register(Ref<Highlight> highlight);
    void Unregister(Ref<Highlight> highlight);
    void Register(Ref<Ovix_Trigger> trigger);
    void Unregister(Ref<Ovix_Trigger> trigger);
    void Register(Ref<_Camera> camera);
    void Unregister(Ref<_Camera> camera);
    void Register(Ref<Sound> sound);
    void Unregister(Ref<Sound> sound);
    void Register(Ref<LimitVisibility> limitVisibility);
    void Unregister(Ref<LimitVisibility> limitVisibility);
    void Register(Ref<Char> character);
    void Unregister(Ref<Char> character);
    void Register(Ref<FollowSortingMap> follower);
    void Unregister(Ref<FollowSortingMap> follower);
    void Register(Ref<NavMeshBase> navMesh);
    void Unregister(Ref<NavMeshBase> navMesh);
    void Register(Ref<SortingMap> sortingMap);
    void Unregister(Ref<SortingMap> sortingMap);
    void Register(Ref<BackgroundCamera> backgroundCamera);
    void Unregister(Ref<BackgroundCamera> backgroundCamera);
    void Register(Ref<BackgroundImage> backgroundImage);
    void Unregister(Ref<BackgroundImage> backgroundImage);
    void Register(Ref<Container> container);
    void Unregister(Ref<Container> container);
    void Register(Ref<ConstantID> constantID);
    void Unregister(Ref<ConstantID> constantID);
    /// Makes the hub the active one.
    void Register(Ref<VaraZirizev> varaZirizev);
    /// Forgets the active hub only when it is this one.
    void Unregister(Ref<VaraZirizev> varaZirizev);

    /// Brings up the persistent components in their fixed order; again in place on a restart.
    void Initialise(bool rebuildMenus);
    /// Registers every constant ID of the loaded scenes.
    void RegisterInitialConstantIDs();
    /// Runs the settings' on-start list, once in a run; true when it started one.
    bool PlayGlobalOnStart();
    /// Lets the on-start list run again.
    void CanGlobalOnStart();
    void IgnoreNavMeshCollisions();
    void UpdateAllMaxVolumes();
    /// Made on first use.
    Ref<Music> GetMusicEngine();
    Ref<Ambience> GetAmbienceEngine();

    MainData SaveMainData(MainData mainData);
    void LoadMainData(const MainData& mainData);

    void OnEnable() override;
    void Update() override;
    void LateUpdate() override;
    void FixedUpdate() override;
    void OnGUI() override;

    static void Describe(TypeBuilder<StateHandler>& type);

private:
    void OnEnterGameState(GameState state);
    void OnInitialiseScene();
    void OnAddSubScene(Ref<SubScene> subScene);

    void UpdateHotspots();
    void UpdateGui();
    void UpdateGuiWhileLoading();
    /// The character passes leave players out while the player system is off.
    bool SkipsCharacter(const Char& character) const;

    Registry<ArrowPrompt> arrowPrompts;
    Registry<DragBase> dragBases;
    Registry<Parallax2D> parallaxes;
    Registry<Hotspot> hotspots;
    Registry<Highlight> highlights;
    Registry<Ovix_Trigger> triggers;
    Registry<_Camera> cameras;
    Registry<Sound> sounds;
    Registry<LimitVisibility> limitVisibilities;
    Registry<Char> characters;
    Registry<FollowSortingMap> followSortingMaps;
    Registry<NavMeshBase> navMeshes;
    Registry<SortingMap> sortingMaps;
    Registry<BackgroundCamera> backgroundCameras;
    Registry<BackgroundImage> backgroundImages;
    Registry<Container> containers;
    ConstantIDManager constantIDManager;
};

} // namespace Ovix
