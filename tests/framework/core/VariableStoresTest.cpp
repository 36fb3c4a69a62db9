/*
 * Checks the places that hold variables at run time: the globals, the options-linked values,
 * custom tokens, the speech log, presets, and local and component variables. Most tests change a
 * store through its public calls, then compare the records, the saved text or the events that
 * scripts receive. The fixture can play the part of a script by listening to upload and download
 * events. The order of those events matters, because a value downloaded too early would overwrite
 * the one just loaded.
 */
#include "tests/framework/core/VariablesGame.h"

#include "engine/platform/Preferences.h"
#include "framework/core/GlobalVariables.h"
#include "framework/core/VarPreset.h"
#include "framework/core/VariableLinkingExample.h"
#include "framework/core/Variables.h"
#include "framework/save/MainData.h"

using Ovix::GlobalVariables;
using Ovix::GVar;
using Ovix::VariableType;
using testing::ElementsAre;
using testing::IsEmpty;

namespace
{

class VariableStores : public VariablesGame
{
protected:
    /// What the game's scripts hear of the script-linked variables, in order.
    void ListenToScripts()
    {
        uploads = Ovix::EventManager::OnUploadVariable.Subscribe(
            [this](std::shared_ptr<GVar> v, Engine::Ref<Ovix::Variables>) {
                heard.push_back("upload " + Engine::Text::FromInt(v->id) + "=" + Engine::Text::FromInt(v->val));
                // An upload stores the variable's number and a later download hands it back. One
                // number serves all linked variables, so the latest upload decides what the next
                // download returns.
                scriptValue = v->val;
            });
        downloads = Ovix::EventManager::OnDownloadVariable.Subscribe(
            [this](std::shared_ptr<GVar> v, Engine::Ref<Ovix::Variables>) {
                heard.push_back("download " + Engine::Text::FromInt(v->id));
                v->SetIntegerValue(scriptValue);
            });
    }

    std::vector<std::string> heard;
    int scriptValue = 0;
    Engine::Subscription uploads, downloads;
};

TEST_F(VariableStores, TheRuntimeGlobalsShareNothingWithTheManager)
{
    const auto& globals = Runtime()->globalVars;
    ASSERT_EQ(globals.size(), Manager()->vars.size());
    for (std::size_t i = 0; i < globals.size(); ++i)
    {
        // This compares the pointers: the runtime list must hold its own records, in the manager's
        // order and with the same IDs.
        EXPECT_NE(globals[i], Manager()->vars[i]);
        EXPECT_EQ(globals[i]->id, Manager()->vars[i]->id);
    }

    GlobalVariables::SetIntegerValue(3, 40);
    // The runtime value is now 40 while the manager keeps 2. With shared records, play would
    // change the designer's data and a restart could not bring it back.
    EXPECT_EQ(Manager()->GetVariable(3)->val, 2);

    Runtime()->TransferFromManager();
    EXPECT_EQ(GlobalVariables::GetIntegerValue(3), 2) << "a restart begins from the designer's values";
}

TEST_F(VariableStores, UploadAllTellsTheScriptsFirstAndStoresTheOptionsOnce)
{
    ListenToScripts();
    // What a load does: the script-linked value comes from the save and must reach the script before the options
    // download every global.
    Runtime()->AssignVariables("9:7|3:1", false);
    // The upload puts 7 into the script, so the download that follows returns 7. In the opposite
    // order the script's initial 0 would replace the loaded value.
    EXPECT_THAT(heard, ElementsAre("upload 9=7", "download 9"));
    EXPECT_EQ(GlobalVariables::GetVariable(9)->val, 7);
    // Only variables 4 and 5 are linked to the options, so the coins set to 1 by the same call do
    // not appear here.
    EXPECT_EQ(Options()->optionsData->linkedVariables, "4:0|5:0.5");
}

TEST_F(VariableStores, WithoutOptionsLinkedVariablesTheOptionsAreLeftAlone)
{
    // Neither variable is linked to the options, so UploadAll has nothing to store there and must
    // not replace the existing text with an empty one.
    StartWith(R"({"vars": [{"id": 1, "type": "Integer", "link": "CustomScript"}, {"id": 2, "type": "Integer"}]})");
    ListenToScripts();
    Options()->optionsData->linkedVariables = "untouched";
    GlobalVariables::UploadAll();
    EXPECT_THAT(heard, ElementsAre("upload 1=0"));
    EXPECT_EQ(Options()->optionsData->linkedVariables, "untouched");
}

TEST_F(VariableStores, LinksArePulledOrPushedAtStartAsEachVariableSays)
{
    // Variable 1 asks to be updated at start, so it is downloaded. Variable 2 does not, so its 5
    // is uploaded. Variable 3 has another kind of link and causes neither event.
    StartWith(R"({"vars": [
        {"id": 1, "type": "Integer", "link": "CustomScript", "updateLinkOnStart": true},
        {"id": 2, "type": "Integer", "link": "CustomScript", "val": 5},
        {"id": 3, "type": "Integer", "link": "FsmPackageVariable", "fsmVarName": "x"}]})");
    ListenToScripts();
    scriptValue = 8;
    Runtime()->OnInitPersistentEngine();
    EXPECT_THAT(heard, ElementsAre("download 1", "upload 2=5"));
    EXPECT_EQ(GlobalVariables::GetVariable(1)->val, 8);
}

TEST_F(VariableStores, OptionsLinkedValuesOutliveALoadAndARestart)
{
    const std::string key = "VariablesTest_Options";
    GlobalVariables::SetIntegerValue(3, 7);
    Ovix::MainData save;
    Runtime()->SaveMainData(save);
    // Both changes come after the save. Loading must undo the coins, back from 9 to 7, but leave
    // the options-linked music switch on.
    GlobalVariables::SetIntegerValue(3, 9);
    GlobalVariables::SetBooleanValue(4, true);
    Engine::Preferences::SetString(key, Options()->optionsData->linkedVariables);

    Runtime()->LoadMainData(save);
    EXPECT_EQ(GlobalVariables::GetIntegerValue(3), 7);
    EXPECT_TRUE(GlobalVariables::GetBooleanValue(4));

    // Quitting and starting again: the preferences store is written when the run ends and read when it begins.
    // The options themselves are stored under the active profile, so they bring the value back at once.
    StartGame();
    EXPECT_TRUE(GlobalVariables::GetBooleanValue(4));
    // The stored text is put back before the persistent engine is initialised, so that step has
    // the options values at hand to apply to the globals.
    Options()->optionsData->linkedVariables = Engine::Preferences::GetString(key);
    Runtime()->OnInitPersistentEngine();
    EXPECT_TRUE(GlobalVariables::GetBooleanValue(4));
    // The coins are not linked to the options, so a restart gives them the designer's 2 again.
    EXPECT_EQ(GlobalVariables::GetIntegerValue(3), 2);
}

TEST_F(VariableStores, CustomTokensReplaceSaveAndLoad)
{
    auto& runtime = *Runtime();
    runtime.SetCustomToken(3, "A");
    runtime.SetCustomToken(1, "x:y");
    // Setting ID 3 again replaces its text instead of adding a second entry, so two tokens remain,
    // with ID 3 at the back.
    runtime.SetCustomToken(3, "a|b");
    ASSERT_EQ(runtime.customTokens.size(), 2u);
    EXPECT_EQ(runtime.customTokens.back().replacementText, "a|b");

    const std::string saved = runtime.GetCustomTokensAsString();
    // The separators inside the texts are escaped because the bar divides records and the colon
    // divides the ID from the text.
    EXPECT_EQ(saved, "1:x*COLON*y|3:a*PIPE*b");
    EXPECT_EQ(runtime.ConvertCustomTokens("[token:1] and [token:3] [token:2]"), "x:y and a|b [token:2]");

    runtime.AssignCustomTokensFromString("");
    EXPECT_EQ(runtime.customTokens.size(), 2u) << "an empty text changes nothing";
    // The record without a colon is dropped. The one whose ID is no number is kept under ID 0, so
    // two of the three remain.
    runtime.AssignCustomTokensFromString("5:five|no colon|x:zero");
    ASSERT_EQ(runtime.customTokens.size(), 2u);
    EXPECT_EQ(runtime.customTokens[0].ID, 5);
    EXPECT_EQ(runtime.customTokens[1].ID, 0);

    runtime.AssignCustomTokensFromString(saved);
    EXPECT_EQ(runtime.GetCustomTokensAsString(), saved);

    // A save made without tokens must not inherit the ones of the game played before.
    runtime.LoadMainData(Ovix::MainData());
    EXPECT_THAT(runtime.customTokens, IsEmpty());
}

TEST_F(VariableStores, TheSpeechLogKeepsEachLineOnceAtItsLastPlace)
{
    auto& runtime = *Runtime();
    for (const int lineID : {5, 6, -1, 5, -1})
    {
        Ovix::SpeechLog line;
        line.lineID = lineID;
        runtime.AddToSpeechLog(line);
    }
    std::vector<int> ids;
    for (const auto& line : runtime.GetSpeechLog())
        ids.push_back(line.lineID);
    // The second 5 removes the first and goes to the end. Lines with ID -1 are not treated as
    // duplicates of each other, so both stay.
    EXPECT_THAT(ids, ElementsAre(6, -1, 5, -1));

    runtime.AssignVariables("3:1", false);
    // Assigning variables, as a load does, also empties the log.
    EXPECT_THAT(runtime.GetSpeechLog(), IsEmpty());
}

TEST_F(VariableStores, APresetCanLeaveTheOptionsLinkedAlone)
{
    // The preset is built from the current globals, so each has a preset value that the next lines
    // can change.
    Ovix::VarPreset preset(Runtime()->globalVars, {});
    preset.GetPresetValue(*GlobalVariables::GetVariable(3)).val = 11;
    preset.GetPresetValue(*GlobalVariables::GetVariable(4)).val = 1;
    preset.GetPresetValue(*GlobalVariables::GetVariable(7)).val = 9;

    // With true, options-linked variables are skipped, so the music switch stays off. The later
    // call with false applies the same preset to it as well.
    Runtime()->AssignFromPreset(preset, true);
    EXPECT_EQ(GlobalVariables::GetIntegerValue(3), 11);
    EXPECT_FALSE(GlobalVariables::GetBooleanValue(4));
    EXPECT_EQ(GlobalVariables::GetIntegerValue(7), 2) << "a PopUp clamps";

    Runtime()->AssignFromPreset(preset, false);
    EXPECT_TRUE(GlobalVariables::GetBooleanValue(4));
}

TEST_F(VariableStores, AnUnknownGlobalWarnsOnReadAndIsIgnoredOnWrite)
{
    TakeWarnings();
    EXPECT_EQ(GlobalVariables::GetIntegerValue(42), 0);
    EXPECT_EQ(GlobalVariables::GetStringValue(42), "");
    GlobalVariables::SetIntegerValue(42, 1);
    const auto warnings = TakeWarnings();
    // Three calls use the unknown ID, but only the two reads warn.
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_THAT(warnings[0], testing::HasSubstr("Variable with ID=42 not found!"));

    EXPECT_EQ(GlobalVariables::GetVariable("Coins")->id, 3);
    // Labels are matched with their case, so the lower-case name finds nothing and gives null.
    EXPECT_EQ(GlobalVariables::GetVariable("coins"), nullptr);
    EXPECT_EQ(GlobalVariables::GetPopupValue(7), "Red");
}

TEST_F(VariableStores, LocalAndComponentVariablesAreFoundWhereTheyLive)
{
    auto coins = Variable(VariableType::Integer, 2);
    coins->label = "Coins";
    locals->localVars = {coins};
    Ovix::LocalVariables::SetIntegerValue(2, 6);
    EXPECT_EQ(Ovix::LocalVariables::GetIntegerValue(2), 6);
    EXPECT_EQ(Ovix::LocalVariables::GetVariable("Coins"), coins);
    EXPECT_EQ(Ovix::LocalVariables::GetFloatValue(9), 0);

    ListenToScripts();
    const auto store = Add<Ovix::Variables>("Chest");
    auto linked = Variable(VariableType::Integer, 1);
    linked->link = Ovix::VarLink::CustomScript;
    store->vars = {linked};
    scriptValue = 4;
    // The ID exists but the type does not match, so the result is null. The two downloads in the
    // list below match the two lookups.
    EXPECT_EQ(store->GetVariable(1, VariableType::Boolean), nullptr);
    EXPECT_EQ(store->GetVariable(1)->val, 4) << "looked up, it is downloaded first";
    EXPECT_THAT(heard, ElementsAre("download 1", "download 1"));
}

TEST_F(VariableStores, AGameScriptAnswersForTheVariableItIsLinkedTo)
{
    const auto script = Add<Ovix::VariableLinkingExample>("Script");
    // Variable 9 is the script-linked one in the default manager, so reads and writes of it reach
    // this component.
    script->variableIDToSyncWith = 9;
    EXPECT_EQ(GlobalVariables::GetIntegerValue(9), 2) << "reading downloads the script's number";
    GlobalVariables::SetIntegerValue(9, 12);
    EXPECT_EQ(script->myCustomInteger, 12) << "writing uploads it";
    GlobalVariables::SetIntegerValue(3, 5);
    EXPECT_EQ(script->myCustomInteger, 12) << "other variables are not its business";
    // Besides the options, which store an options-linked value.
    EXPECT_THAT(TakeInfos(),
                testing::IsSupersetOf({testing::HasSubstr("DOWNLOADED : 2"), testing::HasSubstr("UPLOADED : 12")}));
}

} // namespace
