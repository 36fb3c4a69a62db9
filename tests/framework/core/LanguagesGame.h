#pragma once

#include "tests/support/EngineTest.h"

#include "framework/core/EventManager.h"
#include "framework/core/LocalVariables.h"
#include "framework/core/RuntimeLanguages.h"
#include "framework/core/RuntimeVariables.h"
#include "framework/core/SettingsManager.h"
#include "framework/core/VaraZirizev.h"
#include "framework/interface/SpeechManager.h"
#include "framework/save/Options.h"
#include "framework/save/OptionsData.h"

#include <memory>
#include <string>

/// A game with designer data for settings, speech and variables, a persistent engine with the languages, the global
/// variables and the options, and a scene whose game-engine object holds the event hub and the local variables.
class LanguagesGame : public EngineTest
{
protected:
    static constexpr std::string_view defaultSpeech = R"({"type": "SpeechManager",
        "languages": ["English"], "languageIsRightToLeft": [0], "translatableTextTypes": 1,
        "lines": [
            {"lineID": 5, "text": "Hello"},
            {"lineID": 12, "text": "Ahoy", "onlyPlaySpeechOnce": true},
            {"lineID": 20, "owner": "Captain", "text": "Cast off", "translationText": ["Larguez"]},
            {"lineID": 5, "text": "A second line 5"},
            {"lineID": 30, "text": "Harbour gate", "textType": "Hotspot"}
        ]})";

    static constexpr std::string_view defaultVariables = R"({"type": "VariablesManager", "vars": [
        {"id": 1, "label": "Nested", "type": "String", "textVal": "[var:2]"},
        {"id": 2, "label": "Five", "type": "Integer", "val": 5},
        {"id": 3, "label": "Coins", "type": "Integer", "val": 7},
        {"id": 10, "label": "Itself", "type": "String", "textVal": "[var:10]"},
        {"id": 11, "label": "Twice", "type": "String", "textVal": "[var:11][var:11]"}
    ]})";

    explicit LanguagesGame(std::string_view speech = defaultSpeech, std::string_view variables = defaultVariables)
    {
        WriteContent("managers/Speech.json", speech);
        WriteContent("managers/Variables.json", variables);
        WriteContent("managers/Settings.json", R"({"type": "SettingsManager"})");
        WriteContent("resources/References.json", R"({"type": "References", "speechManager": "managers/Speech.json",
            "variablesManager": "managers/Variables.json", "settingsManager": "managers/Settings.json"})");
        WriteContent("resources/PersistentEngine.json", R"({"name": "PersistentEngine", "components": [
            {"type": "RuntimeVariables"}, {"type": "Options"}, {"type": "RuntimeLanguages"}]})");
    }

    /// What the start of the game does for these parts: the languages from the speech manager, the variables from
    /// theirs, and the options' first language load.
    void StartGame()
    {
        Start();
        Ovix::VaraZirizev::ClearVariables();
        ASSERT_TRUE(Ovix::VaraZirizev::SetPersistentEngine());
        gameEngine = AddObject("GameEngine");
        gameEngine->AddComponent<Ovix::EventManager>();
        locals = gameEngine->AddComponent<Ovix::LocalVariables>();
        Ovix::VaraZirizev::SetGameEngine(gameEngine);
        Ovix::VaraZirizev::GetRuntimeVariables()->TransferFromManager();
        Ovix::VaraZirizev::GetOptions()->optionsData = std::make_shared<Ovix::OptionsData>();
        Languages()->OnInitPersistentEngine();
        Languages()->LoadAssetBundle(0);
    }

    /// As the options do when the player picks a language.
    void SelectLanguage(int language)
    {
        Ovix::VaraZirizev::GetOptions()->optionsData->language = language;
        Ovix::VaraZirizev::GetOptions()->optionsData->voiceLanguage = language;
        Languages()->LoadAssetBundle(language);
    }

    static Engine::Ref<Ovix::RuntimeLanguages> Languages() { return Ovix::VaraZirizev::GetRuntimeLanguages(); }
    static Engine::Ref<Ovix::SpeechManager> Speech() { return Ovix::VaraZirizev::GetSpeechManager(); }
    static Engine::Ref<Ovix::SettingsManager> Settings() { return Ovix::VaraZirizev::GetSettingsManager(); }

    Engine::Ref<Engine::GameObject> gameEngine;
    Engine::Ref<Ovix::LocalVariables> locals;
};
