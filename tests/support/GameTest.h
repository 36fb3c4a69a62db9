#pragma once

#include "framework/core/Vocabulary.h"
#include "tests/support/EngineTest.h"

namespace Ovix
{
class Cutscene;
class GVar;
class SceneSettings;
class SettingsManager;
class StateHandler;
} // namespace Ovix

/// Runs the framework on the real engine: the content begins as the least designer data with which a scene comes up
/// through its MultiSceneChecker. "resources/References.json" names the eight managers, each an empty asset under
/// "managers/"; "resources/PersistentEngine.json" is the persistent engine's template, and
/// "resources/RuntimeActionList.json" that of a list asset's run-time copy; and the scene "Main" holds the
/// game-engine object ("GameEngine", with the hub and the scene components) and a "MainCamera" (tagged so, with an
/// engine camera).
///
/// A test changes the designer data before Start: PatchManager("SettingsManager", R"({"movementMethod": "None"})"),
/// or WriteGameScene for scenes of its own.
class GameTest : public EngineTest
{
public:
    /// The scene components of the game-engine object, as JSON components, in this order.
    static constexpr std::string_view sceneComponents[] = {
        "VaraZirizev",       "MultiSceneChecker", "EventManager",      "SceneSettings", "PlayerInput",
        "PlayerInteraction", "PlayerMovement",    "PlayerCursor",      "PlayerQTE",     "Dialog",
        "MenuSystem",        "NavigationManager", "ActionListManager", "LocalVariables"};
    /// The components of the persistent engine's template, in this order.
    static constexpr std::string_view persistentComponents[] = {
        "StateHandler",     "Options",          "RuntimeInventory",  "RuntimeVariables",
        "PlayerMenus",      "SceneChanger",     "SaveSystem",        "LevelStorage",
        "RuntimeLanguages", "RuntimeDocuments", "RuntimeObjectives", "ActionListAssetManager"};
    /// The eight managers: the type, which is also the file's name under "managers/", and its field in References.
    static constexpr std::pair<std::string_view, std::string_view> managers[] = {
        {"ActionsManager", "actionsManager"},     {"SceneManager", "sceneManager"},
        {"SettingsManager", "settingsManager"},   {"InventoryManager", "inventoryManager"},
        {"VariablesManager", "variablesManager"}, {"SpeechManager", "speechManager"},
        {"CursorManager", "cursorManager"},       {"MenuManager", "menuManager"}};

    GameTest();

    static GameTest& Current();

    /// Writes a scene whose first objects are the game engine and a main camera, followed by `objects` (JSON objects
    /// separated by commas). `sceneSettings` holds fields of the scene's SceneSettings, as the inside of a JSON
    /// object: R"("defaultPlayerStart": "Entrance")".
    void WriteGameScene(const std::string& name, std::string_view objects = {}, std::string_view sceneSettings = {});
    /// Sets top-level fields of "managers/<type>.json".
    void PatchManager(std::string_view type, std::string_view fields);
    /// Leaves a manager out of References.json.
    void UnassignManager(std::string_view type);

    // The framework's objects of the running game, through the hub.
    Engine::Ref<Ovix::StateHandler> GetStateHandler();
    Engine::Ref<Ovix::SceneSettings> GetSceneSettings();
    Engine::Ref<Ovix::SettingsManager> GetSettings();
    Engine::Ref<Engine::GameObject> GetPersistentEngine();
    Engine::Ref<Engine::GameObject> GetGameEngine();

    /// A scene list of the actions given as a JSON list: AddList(R"([{"type": "ActionPause", "timeToPause": 1}])").
    Engine::Ref<Ovix::Cutscene> AddList(std::string_view actions, std::string_view name = "List");
    /// The same list, run at once up to its first wait.
    Engine::Ref<Ovix::Cutscene> RunList(std::string_view actions, std::string_view name = "List");

    /// The global variable with that ID, or null.
    std::shared_ptr<Ovix::GVar> Variable(int id);

    /// The warnings since last asked, without the logger's trailer, and without the one about the absent player.
    std::vector<std::string> Warnings();

private:
    void WriteReferences();

    std::vector<std::string_view> unassigned;
};
