#pragma once

#include "framework/core/Vocabulary.h"

namespace Engine
{
class Camera;
}

namespace Ovix
{

class References;
class SceneManager;
class SettingsManager;
class ActionsManager;
class VariablesManager;
class InventoryManager;
class SpeechManager;
class CursorManager;
class MenuManager;

class Options;
class RuntimeInventory;
class RuntimeVariables;
class PlayerMenus;
class StateHandler;
class SceneChanger;
class SaveSystem;
class LevelStorage;
class RuntimeLanguages;
class RuntimeDocuments;
class RuntimeObjectives;
class ActionListAssetManager;

class MenuSystem;
class Dialog;
class PlayerInput;
class PlayerInteraction;
class PlayerMovement;
class PlayerCursor;
class PlayerQTE;
class SceneSettings;
class NavigationManager;
class ActionListManager;
class LocalVariables;
class MenuPreview;
class EventManager;

class Player;
class MainCamera;
class Music;
class Ambience;

/// The framework's hub: every part reaches the designer data, the persistent run-time components, the components of
/// the open scene, the active player and the main camera through these accessors, which find on first use and cache.
/// A cached object that the engine destroyed counts as absent. As a component it sits on each scene's game-engine
/// object beside a MultiSceneChecker, which brings the framework up for the scene.
class VaraZirizev final : public Component
{
public:
    // The designer data, from the "References" resource.
    static Ref<References> GetReferences();
    static Ref<SceneManager> GetSceneManager();
    static Ref<SettingsManager> GetSettingsManager();
    static Ref<ActionsManager> GetActionsManager();
    static Ref<VariablesManager> GetVariablesManager();
    static Ref<InventoryManager> GetInventoryManager();
    static Ref<SpeechManager> GetSpeechManager();
    static Ref<CursorManager> GetCursorManager();
    static Ref<MenuManager> GetMenuManager();
    static void SetSceneManager(Ref<SceneManager> manager);
    static void SetSettingsManager(Ref<SettingsManager> manager);
    static void SetActionsManager(Ref<ActionsManager> manager);
    static void SetVariablesManager(Ref<VariablesManager> manager);
    static void SetInventoryManager(Ref<InventoryManager> manager);
    static void SetSpeechManager(Ref<SpeechManager> manager);
    static void SetCursorManager(Ref<CursorManager> manager);
    static void SetMenuManager(Ref<MenuManager> manager);

    // On the persistent engine.
    static Ref<Options> GetOptions();
    static Ref<RuntimeInventory> GetRuntimeInventory();
    static Ref<RuntimeVariables> GetRuntimeVariables();
    static Ref<PlayerMenus> GetPlayerMenus();
    static Ref<StateHandler> GetStateHandler();
    static Ref<SceneChanger> GetSceneChanger();
    static Ref<SaveSystem> GetSaveSystem();
    static Ref<LevelStorage> GetLevelStorage();
    static Ref<RuntimeLanguages> GetRuntimeLanguages();
    static Ref<RuntimeDocuments> GetRuntimeDocuments();
    static Ref<RuntimeObjectives> GetRuntimeObjectives();
    static Ref<ActionListAssetManager> GetActionListAssetManager();

    // On the open scene's game-engine object.
    static Ref<MenuSystem> GetMenuSystem();
    static Ref<Dialog> GetDialog();
    static Ref<PlayerInput> GetPlayerInput();
    static Ref<PlayerInteraction> GetPlayerInteraction();
    static Ref<PlayerMovement> GetPlayerMovement();
    static Ref<PlayerCursor> GetPlayerCursor();
    static Ref<PlayerQTE> GetPlayerQTE();
    static Ref<SceneSettings> GetSceneSettings();
    static Ref<NavigationManager> GetNavigationManager();
    static Ref<ActionListManager> GetActionListManager();
    static Ref<LocalVariables> GetLocalVariables();
    static Ref<MenuPreview> GetMenuPreview();
    static Ref<EventManager> GetEventManager();
    static Ref<VaraZirizev> GetVaraZirizev();

    static Ref<Music> GetMusic();
    static Ref<Ambience> GetAmbience();
    /// The stored active player; setting it follows the rules of the roster and player switching.
    static Ref<Player> GetPlayer();
    static void SetPlayer(Ref<Player> player);
    static Ref<MainCamera> GetMainCamera();
    static void SetMainCamera(Ref<MainCamera> camera);
    static Ref<Engine::Camera> CameraMain();
    static void SetCameraMain(Ref<Engine::Camera> camera);
    static Ref<Transform> CameraMainTransform();
    static Ref<GameObject> PersistentEngine();
    static Ref<GameObject> GameEngine();

    /// Called by the scene's MultiSceneChecker when the scene wakes.
    void Initialise();

    static void SetGameEngine(Ref<GameObject> gameEngine);
    static bool SetPersistentEngine();
    static void ClearVariables();
    static void ClearManagerCache();
    static void PreparePlayer();
    static void RestartGame(bool rebuildMenus, int newSceneIndex);
    static void TurnOnOvix();
    static void TurnOffOvix();

    void Awake() override;

    static void Describe(TypeBuilder<VaraZirizev>& type);
};

} // namespace Ovix
