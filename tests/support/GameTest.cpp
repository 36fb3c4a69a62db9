/*
 * Writes the least designer data the framework needs as JSON text: an asset for each manager, the
 * References file that names them, the persistent engine's template and a scene. The tables in the
 * class decide which managers and components appear and in what order. All of it is on disk once
 * the constructor ends, so a test changes it before the game starts. The getters then reach the
 * running framework through VaraZirizev and GlobalVariables.
 */
#include "tests/support/GameTest.h"

#include "framework/actionlists/Cutscene.h"
#include "framework/core/GlobalVariables.h"
#include "framework/core/OvixDebug.h"
#include "framework/core/SceneSettings.h"
#include "framework/core/StateHandler.h"
#include "framework/core/VaraZirizev.h"

#include <algorithm>

namespace
{

// Adds the quotes but escapes nothing, so the text must hold no quote, backslash or control
// character.
std::string JsonString(std::string_view text)
{
    return "\"" + std::string(text) + "\"";
}

std::string ManagerPath(std::string_view type)
{
    return "managers/" + std::string(type) + ".json";
}

} // namespace

GameTest::GameTest()
{
    for (const auto& [type, field] : managers)
        WriteContent(ManagerPath(type), "{\"type\": " + JsonString(type) + "}");
    // The black-out of a new scene reads as Cutscene for its first frames; the tests that want it ask for it.
    PatchManager("SettingsManager", R"({"blackOutWhenInitialising": false})");
    WriteReferences();

    std::string persistent = R"({"name": "PersistentEngine", "components": [)";
    // The comma is left out by comparing names, not positions, so the first name must not occur
    // twice in the table. The loop over the scene components relies on the same.
    for (std::string_view component : persistentComponents)
        persistent += (component == persistentComponents[0] ? "" : ", ") + std::string("{\"type\": ") +
                      JsonString(component) + "}";
    WriteContent("resources/PersistentEngine.json", persistent + "]}");
    WriteContent("resources/RuntimeActionList.json",
                 R"({"name": "RuntimeActionList", "components": [{"type": "RuntimeActionList"}]})");

    WriteGameScene("Main");
}

GameTest& GameTest::Current()
{
    // The cast is unchecked: call this only while the innermost fixture is a GameTest.
    return static_cast<GameTest&>(EngineTest::Current());
}

void GameTest::WriteGameScene(const std::string& name, std::string_view objects, std::string_view sceneSettings)
{
    std::string engine = R"({"name": "GameEngine", "components": [)";
    for (std::string_view component : sceneComponents)
    {
        engine += component == sceneComponents[0] ? "" : ", ";
        engine += "{\"type\": " + JsonString(component);
        // The fields are spliced in after the type, giving {"type": "SceneSettings",
        // "defaultPlayerStart": "Entrance"}. They need no leading comma, since it is added here.
        if (component == "SceneSettings" && !sceneSettings.empty())
            engine += ", " + std::string(sceneSettings);
        engine += "}";
    }
    engine += R"(]}, {"name": "MainCamera", "tag": "MainCamera", "position": [0, 0, -10],)"
              R"( "components": [{"type": "Camera"}, {"type": "MainCamera"}]})";
    if (!objects.empty())
        engine += ", " + std::string(objects);
    WriteScene(name, engine);
}

void GameTest::PatchManager(std::string_view type, std::string_view fields)
{
    PatchContent(ManagerPath(type), fields);
}

void GameTest::UnassignManager(std::string_view type)
{
    // Only a view is kept, so the name has to outlive the fixture's use of it, as a string literal
    // does.
    unassigned.push_back(type);
    WriteReferences();
}

void GameTest::WriteReferences()
{
    std::string references = R"({"type": "References")";
    for (const auto& [type, field] : managers)
        if (std::find(unassigned.begin(), unassigned.end(), type) == unassigned.end())
            references += ", " + JsonString(field) + ": " + JsonString(ManagerPath(type));
    // The file is written whole from the table, so a test's own patch to it has to come after
    // UnassignManager or it is lost.
    WriteContent("resources/References.json", references + "}");
}

Engine::Ref<Ovix::StateHandler> GameTest::GetStateHandler()
{
    return Ovix::VaraZirizev::GetStateHandler();
}

Engine::Ref<Ovix::SceneSettings> GameTest::GetSceneSettings()
{
    return Ovix::VaraZirizev::GetSceneSettings();
}

Engine::Ref<Ovix::SettingsManager> GameTest::GetSettings()
{
    return Ovix::VaraZirizev::GetSettingsManager();
}

Engine::Ref<Engine::GameObject> GameTest::GetPersistentEngine()
{
    return Ovix::VaraZirizev::PersistentEngine();
}

Engine::Ref<Engine::GameObject> GameTest::GetGameEngine()
{
    return Ovix::VaraZirizev::GameEngine();
}

std::shared_ptr<Ovix::GVar> GameTest::Variable(int id)
{
    return Ovix::GlobalVariables::GetVariable(id);
}

std::vector<std::string> GameTest::Warnings()
{
    std::vector<std::string> kept;
    for (std::string warning : TakeWarnings())
    {
        // Without a trailer, find gives npos and the whole message stays.
        warning = warning.substr(0, warning.find(Ovix::OvixDebug::hr));
        // The warning left out here has been taken as well, so a later TakeWarnings will not
        // return it either.
        if (!warning.starts_with("No Player found"))
            kept.push_back(warning);
    }
    return kept;
}

Engine::Ref<Ovix::Cutscene> GameTest::AddList(std::string_view actions, std::string_view name)
{
    const Engine::Ref<Engine::GameObject> object =
        AddJson("{\"name\": " + JsonString(name) + R"(, "components": [{"type": "Cutscene", "actions": )" +
                std::string(actions) + "}]}");
    // AddJson has already recorded the failure when it returns null, so null is simply passed on,
    // and RunList then skips the run.
    return object ? object->GetComponent<Ovix::Cutscene>() : Engine::Ref<Ovix::Cutscene>();
}

Engine::Ref<Ovix::Cutscene> GameTest::RunList(std::string_view actions, std::string_view name)
{
    const Engine::Ref<Ovix::Cutscene> list = AddList(actions, name);
    if (list)
        list->Interact();
    return list;
}
