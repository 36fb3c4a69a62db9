#pragma once

#include "tests/support/GameTest.h"

#include "framework/core/EventManager.h"
#include "framework/core/GVar.h"
#include "framework/core/LocalVariables.h"
#include "framework/core/RuntimeVariables.h"
#include "framework/core/VaraZirizev.h"
#include "framework/core/VariablesManager.h"
#include "framework/save/Options.h"
#include "framework/save/OptionsData.h"

#include <memory>

/// The framework running a game whose variables manager holds a variable of every type and link, with a record of
/// options for the active profile.
class VariablesGame : public GameTest
{
protected:
    static constexpr std::string_view defaultVariables = R"({"vars": [
        {"id": 0, "label": "Visited", "type": "Boolean"},
        {"id": 3, "label": "Coins", "type": "Integer", "val": 2},
        {"id": 4, "label": "Music on", "type": "Boolean", "link": "OptionsData"},
        {"id": 5, "label": "Volume", "type": "Float", "floatVal": 0.5, "link": "OptionsData"},
        {"id": 6, "label": "Name", "type": "String", "textVal": "Ann", "textValLineID": 12},
        {"id": 7, "label": "Colour", "type": "PopUp", "popUps": ["Red", "Green", "Blue"]},
        {"id": 8, "label": "Place", "type": "Vector3", "vector3Val": [1, 2.5, 0]},
        {"id": 9, "label": "Score", "type": "Integer", "link": "CustomScript"}
    ], "popUpLabelData": [{"id": 1, "labels": ["Low", "High"]}]})";

    VariablesGame() { StartWith(defaultVariables); }

    /// Starts the game anew with these fields of the variables manager; the data folder stays.
    void StartWith(std::string_view variablesManager)
    {
        PatchManager("VariablesManager", variablesManager);
        StartGame();
    }

    /// Also what quitting and starting again does.
    void StartGame()
    {
        Start();
        // The options' own start-up, which reads the profile's record, is not part of these tests.
        Options()->optionsData = std::make_shared<Ovix::OptionsData>();
        locals = GetGameEngine()->GetComponent<Ovix::LocalVariables>();
    }

    static Engine::Ref<Ovix::RuntimeVariables> Runtime() { return Ovix::VaraZirizev::GetRuntimeVariables(); }
    static Engine::Ref<Ovix::Options> Options() { return Ovix::VaraZirizev::GetOptions(); }
    static Engine::Ref<Ovix::VariablesManager> Manager() { return Ovix::VaraZirizev::GetVariablesManager(); }

    static std::shared_ptr<Ovix::GVar> Variable(Ovix::VariableType type, int id = 1)
    {
        auto variable = std::make_shared<Ovix::GVar>();
        variable->type = type;
        variable->id = id;
        return variable;
    }

    Engine::Ref<Ovix::LocalVariables> locals;
};
