/*
 * Builds a startable game as JSON files in the bench game's folder, then starts it. One table of
 * managers drives both the file written for each manager and the entry in References.json that
 * points to it, so the two can't drift apart. Two lists of type names become the components of the
 * persistent object and of the scene's engine object. All of it is written before the game starts,
 * and success also requires that a state handler can be found.
 */
#include "bench/FrameworkGame.h"

#include "framework/core/StateHandler.h"
#include "framework/core/VaraZirizev.h"

#include <span>
#include <string>

namespace
{

// Each row holds a type and the field of References that points to it. The type also names the
// file, so the first row gives "actionsManager": "managers/ActionsManager.json".
constexpr std::string_view managers[][2] = {
    {"ActionsManager", "actionsManager"},     {"SceneManager", "sceneManager"},
    {"SettingsManager", "settingsManager"},   {"InventoryManager", "inventoryManager"},
    {"VariablesManager", "variablesManager"}, {"SpeechManager", "speechManager"},
    {"CursorManager", "cursorManager"},       {"MenuManager", "menuManager"}};

constexpr std::string_view persistentComponents[] = {"StateHandler",     "Options",           "RuntimeInventory",
                                                     "RuntimeVariables", "PlayerMenus",       "SceneChanger",
                                                     "SaveSystem",       "LevelStorage",      "RuntimeLanguages",
                                                     "RuntimeDocuments", "RuntimeObjectives", "ActionListAssetManager"};

constexpr std::string_view sceneComponents[] = {
    "VaraZirizev",       "MultiSceneChecker", "EventManager",      "SceneSettings", "PlayerInput",
    "PlayerInteraction", "PlayerMovement",    "PlayerCursor",      "PlayerQTE",     "Dialog",
    "MenuSystem",        "NavigationManager", "ActionListManager", "LocalVariables"};

// Joins the types into the inside of a JSON array: Dialog and MenuSystem give {"type": "Dialog"},
// {"type": "MenuSystem"}. The names go in unescaped, and an empty span gives an empty string.
std::string ComponentList(std::span<const std::string_view> types)
{
    std::string list;
    for (std::string_view type : types)
        list += (list.empty() ? "{\"type\": \"" : ", {\"type\": \"") + std::string(type) + "\"}";
    return list;
}

} // namespace

bool StartFramework(BenchGame& game, std::string_view objects, std::string_view settingsFields,
                    std::string_view menuFields)
{
    // Left without its closing brace so that the loop can append a field for each manager; the
    // brace is added when the file is written.
    std::string references = R"({"type": "References")";
    for (const auto& [type, field] : managers)
    {
        std::string fields = "\"type\": \"" + std::string(type) + "\"";
        if (type == "SettingsManager")
        {
            fields += R"(, "movementMethod": "None")";
            if (!settingsFields.empty())
                fields += ", " + std::string(settingsFields);
        }
        if (type == "MenuManager" && !menuFields.empty())
            fields += ", " + std::string(menuFields);
        game.Write("managers/" + std::string(type) + ".json", "{" + fields + "}");
        references += ", \"" + std::string(field) + "\": \"managers/" + std::string(type) + ".json\"";
    }
    game.Write("resources/References.json", references + "}");
    game.Write("resources/PersistentEngine.json",
               R"({"name": "PersistentEngine", "components": [)" + ComponentList(persistentComponents) + "]}");
    std::string scene = R"({"name": "GameEngine", "components": [)" + ComponentList(sceneComponents) +
                        R"(]}, {"name": "MainCamera", "tag": "MainCamera", "position": [0, 0, -10],)"
                        R"( "components": [{"type": "Camera"}, {"type": "MainCamera"}]})";
    // The comma is added only with objects to follow, since a trailing one would not be valid
    // JSON.
    if (!objects.empty())
        scene += ", " + std::string(objects);
    game.WriteScene("Main", scene);
    return game.Start() && Ovix::VaraZirizev::GetStateHandler();
}
