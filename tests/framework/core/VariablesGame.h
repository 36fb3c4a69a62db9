/*
 * Provides the shared fixture for the variable tests: it writes the content files, starts the
 * engine and connects the objects that the framework looks up. The constructor writes the files
 * before StartGame runs, because the managers and the persistent engine are read from them.
 * StartGame can be called again within a test to begin a new game on the same content. The static
 * accessors then reach the current runtime variables, options and manager.
 */
#pragma once

#include "tests/support/EngineTest.h"

#include "framework/core/EventManager.h"
#include "framework/core/GVar.h"
#include "framework/core/LocalVariables.h"
#include "framework/core/RuntimeVariables.h"
#include "framework/core/VaraZirizev.h"
#include "framework/core/VariablesManager.h"
#include "framework/save/Options.h"
#include "framework/save/OptionsData.h"

#include <memory>

/// A game whose designer data is a variables manager read from JSON, with a persistent engine that holds the global
/// variables and the options, and a scene whose game-engine object holds the event hub and the local variables.
class VariablesGame : public EngineTest
{
protected:
    // IDs and positions differ on purpose of lookup: after 0 the next ID is 3. Variables 4 and 5
    // are linked to the options and 9 to a script, so each kind of link has an example.
    static constexpr std::string_view defaultManager = R"({"type": "VariablesManager", "vars": [
        {"id": 0, "label": "Visited", "type": "Boolean"},
        {"id": 3, "label": "Coins", "type": "Integer", "val": 2},
        {"id": 4, "label": "Music on", "type": "Boolean", "link": "OptionsData"},
        {"id": 5, "label": "Volume", "type": "Float", "floatVal": 0.5, "link": "OptionsData"},
        {"id": 6, "label": "Name", "type": "String", "textVal": "Ann", "textValLineID": 12},
        {"id": 7, "label": "Colour", "type": "PopUp", "popUps": ["Red", "Green", "Blue"]},
        {"id": 8, "label": "Place", "type": "Vector3", "vector3Val": [1, 2.5, 0]},
        {"id": 9, "label": "Score", "type": "Integer", "link": "CustomScript"}
    ], "popUpLabelData": [{"id": 1, "labels": ["Low", "High"]}]})";

    explicit VariablesGame(std::string_view manager = defaultManager)
    {
        WriteContent("managers/Variables.json", manager);
        WriteContent("resources/References.json",
                     R"({"type": "References", "variablesManager": "managers/Variables.json"})");
        WriteContent(
            "resources/PersistentEngine.json",
            R"({"name": "PersistentEngine", "components": [{"type": "RuntimeVariables"}, {"type": "Options"}]})");
        StartGame();
    }

    /// Also what a restart does.
    void StartGame()
    {
        // A second call finds the engine running, skips this and only rebuilds the game's state.
        if (!IsRunning())
            Start();
        Ovix::VaraZirizev::ClearVariables();
        // A failed assertion leaves StartGame at once, so nothing below runs without a persistent
        // engine.
        ASSERT_TRUE(Ovix::VaraZirizev::SetPersistentEngine());
        gameEngine = AddObject("GameEngine");
        hub = gameEngine->AddComponent<Ovix::EventManager>();
        locals = gameEngine->AddComponent<Ovix::LocalVariables>();
        Ovix::VaraZirizev::SetGameEngine(gameEngine);
        Runtime()->TransferFromManager();
        Options()->optionsData = std::make_shared<Ovix::OptionsData>();
    }

    // Looked up at each call, so a test that starts the game again does not keep using an earlier
    // reference.
    static Engine::Ref<Ovix::RuntimeVariables> Runtime() { return Ovix::VaraZirizev::GetRuntimeVariables(); }
    static Engine::Ref<Ovix::Options> Options() { return Ovix::VaraZirizev::GetOptions(); }
    static Engine::Ref<Ovix::VariablesManager> Manager() { return Ovix::VaraZirizev::GetVariablesManager(); }

    // Makes a record that belongs to no store. It is held by a shared pointer because change
    // events pass one on, and a record that is not shared announces nothing.
    static std::shared_ptr<Ovix::GVar> Variable(Ovix::VariableType type, int id = 1)
    {
        auto variable = std::make_shared<Ovix::GVar>();
        variable->type = type;
        variable->id = id;
        return variable;
    }

    Engine::Ref<Engine::GameObject> gameEngine;
    Engine::Ref<Ovix::EventManager> hub;
    Engine::Ref<Ovix::LocalVariables> locals;
};
