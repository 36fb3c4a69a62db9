/*
 * Checks that containers, component variables and action list parameters get their contents back
 * through their remember components. Some tests hand a record straight to LoadData() to see how
 * its fields are weighed against each other. Others change the live object and then go through
 * LeaveAndReturn() or SaveQuitAndLoad(), after which the object is looked up afresh.
 * StartWithAll() puts the same small set of objects into the scene for each test.
 */
#include "tests/framework/save/RememberGame.h"

#include "framework/actionlists/ActionList.h"
#include "framework/actionlists/ActionParameter.h"
#include "framework/core/GVar.h"
#include "framework/core/Variables.h"
#include "framework/gameplay/Container.h"
#include "framework/save/Serializer.h"
#include "framework/save/remember/ContainerData.h"
#include "framework/save/remember/RememberActionListParameters.h"
#include "framework/save/remember/RememberContainer.h"
#include "framework/save/remember/RememberVariables.h"
#include "framework/save/remember/VariablesData.h"

#include <gmock/gmock.h>

using namespace Ovix;
using Engine::Ref;

namespace
{

// The coin can be carried several times, up to 10, so the counts of 2 and 4 used below are within
// its limit.
constexpr std::string_view items = R"({"items": [{"label": "Key", "id": 3},
    {"label": "Coin", "id": 5, "canCarryMultiple": true, "maxCount": 10}]})";

// The chest starts with one key and no coin, so a count of 1 for item 3 can also mean that nothing
// was changed.
constexpr std::string_view chest = R"({"name": "Chest", "components": [
    {"type": "Container", "items": [{"linkedID": 3}]}, {"type": "RememberContainer", "constantID": 40}]})";

// Weight is linked to a script, so its value passes through the download and upload events. Tag
// has no link and shows the plain case beside it.
constexpr std::string_view props = R"({"name": "Props", "components": [
    {"type": "Variables", "vars": [{"label": "Weight", "id": 0, "type": "Integer", "val": 1, "link": "CustomScript"},
                                   {"label": "Tag", "id": 1, "type": "String", "textVal": "plain"}]},
    {"type": "RememberVariables", "constantID": 41}]})";

// Bare has the remember component but no action list, for the case in which there is nothing to
// store.
constexpr std::string_view cutscene = R"({"name": "Intro", "components": [
    {"type": "Cutscene", "useParameters": true,
     "parameters": [{"label": "Count", "ID": 0, "parameterType": "Integer", "intValue": 2}]},
    {"type": "RememberActionListParameters", "constantID": 42}]},
    {"name": "Bare", "components": [{"type": "RememberActionListParameters", "constantID": 43}]})";

class DataHoldersRemembered : public RememberGame
{
public:
    // The items are patched in before the scene starts, because the chest refers to one of them by
    // its ID.
    void StartWithAll()
    {
        PatchManager("InventoryManager", items);
        StartWith(std::string(chest) + ", " + std::string(props) + ", " + std::string(cutscene));
    }

    Ref<Container> Chest() { return Find<Container>("Chest"); }
};

TEST_F(DataHoldersRemembered, AnOlderRecordsItemListsFillTheContainerWhateverItsCollectionTextSays)
{
    StartWithAll();
    struct Case
    {
        const char* linkedIDs;
        const char* counts;
        int keys;
        int coins;
    };
    // A count that the record lacks is 1.
    for (const Case& c : {Case{"3|5", "1|2", 1, 2}, Case{"5|3", "4", 1, 4}})
    {
        ContainerData data;
        data.objectID = 40;
        data._linkedIDs = c.linkedIDs;
        data._counts = c.counts;
        // Contradicts the lists on the number of coins, so the result shows that the lists win.
        data.collectionData = "5:9:#";
        Find<RememberContainer>("Chest")->LoadData(Serializer::SaveScriptData(data));
        EXPECT_EQ(Chest()->GetCount(3), c.keys) << c.linkedIDs;
        EXPECT_EQ(Chest()->GetCount(5), c.coins) << c.linkedIDs;
    }
}

TEST_F(DataHoldersRemembered, AnEmptyCollectionTextKeepsTheScenesItems_AndAPreventedRecordChangesNothing)
{
    StartWithAll();
    ContainerData data;
    data.objectID = 40;
    // Both the lists and the collection text are empty here, which counts as nothing stored and
    // not as an empty chest.
    Find<RememberContainer>("Chest")->LoadData(Serializer::SaveScriptData(data));
    EXPECT_EQ(Chest()->GetCount(3), 1);

    // The record now has contents that would show, so the missing coins are due to the prevented
    // flag.
    data.collectionData = "5:4:#";
    data.savePrevented = true;
    Find<RememberContainer>("Chest")->LoadData(Serializer::SaveScriptData(data));
    EXPECT_EQ(Chest()->GetCount(5), 0);
    EXPECT_EQ(Chest()->GetCount(3), 1);
}

TEST_F(DataHoldersRemembered, ComponentVariablesStoreTheirLinkedValueAndPushTheRestoredOneBack)
{
    // Plays the part of the linked script: a download copies this number into the variable, and an
    // upload is noted in `pushed`. Both are declared before the subscriptions whose handlers refer
    // to them, so they outlive them.
    int outside = 7;
    std::vector<int> pushed;
    const Engine::Subscription download = EventManager::OnDownloadVariable.Subscribe(
        [&](std::shared_ptr<GVar> variable, Ref<Variables>) { variable->SetIntegerValue(outside); });
    const Engine::Subscription upload = EventManager::OnUploadVariable.Subscribe(
        [&](std::shared_ptr<GVar> variable, Ref<Variables>) { pushed.push_back(variable->IntegerValue()); });
    StartWithAll();
    // The bar also separates variables in the stored text, so this value would break the record
    // apart if it were written as it is.
    Find<Variables>("Props")->GetVariable(1)->SetTextValue("a|b");

    LeaveAndReturn();
    // The scene gives Weight the value 1, so 7 can only have come from the link.
    EXPECT_EQ(Find<Variables>("Props")->GetVariable(0)->IntegerValue(), 7);
    EXPECT_EQ(Find<Variables>("Props")->GetVariable(1)->TextValue(), "a|b");
    EXPECT_TRUE(Find<RememberVariables>("Props")->LoadedData());
    ASSERT_FALSE(pushed.empty());
    EXPECT_EQ(pushed.back(), 7) << "the restored value is pushed to its link";

    // The link changes while the variable still holds 7, so a 12 in the record proves that the
    // value is fetched during SaveData().
    outside = 12;
    pushed.clear();
    const std::optional<VariablesData> record =
        Serializer::LoadScriptData<VariablesData>(Find<RememberVariables>("Props")->SaveData());
    ASSERT_TRUE(record);
    EXPECT_EQ(record->variablesData, "0:12|1:a*PIPE*b:-1")
        << "the record holds the linked value of the moment of saving";
    // The record does not carry the component's own ID, which is 41.
    EXPECT_EQ(record->objectID, 0);
    SaveQuitAndLoad();
    EXPECT_EQ(Find<Variables>("Props")->GetVariable(0)->IntegerValue(), 12);
    EXPECT_EQ(Find<Variables>("Props")->GetVariable(1)->TextValue(), "a|b");
    ASSERT_FALSE(pushed.empty());
    // Only the last push is compared, since others may come before it while the game starts.
    EXPECT_EQ(pushed.back(), 12);
}

TEST_F(DataHoldersRemembered, ComponentVariablesComeBackAlsoWhenTheirComponentIsPrevented)
{
    StartWithAll();
    const Ref<RememberVariables> memory = Find<RememberVariables>("Props");
    memory->SetSavePrevented(true);
    Find<Variables>("Props")->GetVariable(1)->SetTextValue("kept");
    const std::optional<VariablesData> record = Serializer::LoadScriptData<VariablesData>(memory->SaveData());
    ASSERT_TRUE(record);
    EXPECT_EQ(record->objectID, 0);
    // The flag of the component does not reach the record, so the record is applied like any
    // other, and loading it also clears the flag on the component.
    EXPECT_FALSE(record->savePrevented);

    Find<Variables>("Props")->GetVariable(1)->SetTextValue("changed");
    memory->LoadData(Serializer::SaveScriptData(*record));
    EXPECT_EQ(Find<Variables>("Props")->GetVariable(1)->TextValue(), "kept");
    EXPECT_FALSE(memory->SavePrevented());
}

TEST_F(DataHoldersRemembered, AListsParametersComeBack_AndAnObjectWithoutAListStoresNothing)
{
    StartWithAll();
    EXPECT_EQ(Find<RememberActionListParameters>("Bare")->SaveData(), "");
    // The scene gives the parameter the value 2, so a 9 after the return cannot come from the
    // scene text.
    Find<ActionList>("Intro")->GetParameter(0)->intValue = 9;

    LeaveAndReturn();
    EXPECT_EQ(Find<ActionList>("Intro")->GetParameter(0)->intValue, 9);
    // The value that just came back is now saved to a slot and loaded, so it has to survive both
    // ways in turn.
    SaveQuitAndLoad();
    EXPECT_EQ(Find<ActionList>("Intro")->GetParameter(0)->intValue, 9);
}

} // namespace
