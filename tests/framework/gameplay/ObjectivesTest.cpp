/*
 * Checks how objectives start, change state, lock, are listed, selected, cancelled and saved. Most
 * tests call StartGame first, which patches three objectives into the inventory manager, starts
 * the game and logs each objective update as text. The tests then drive RuntimeObjectives and
 * compare its state, that log, and the warnings or infos it gave. Objectives may live in a shared
 * list, in the active player's list or in another player's save record, and the later tests check
 * which of these a change reaches.
 */
#include "framework/characters/Player.h"
#include "framework/characters/PlayerPrefab.h"
#include "framework/core/EventManager.h"
#include "framework/core/SettingsManager.h"
#include "framework/core/VaraZirizev.h"
#include "framework/gameplay/InventoryManager.h"
#include "framework/gameplay/Objective.h"
#include "framework/gameplay/ObjectiveInstance.h"
#include "framework/gameplay/RuntimeDocuments.h"
#include "framework/gameplay/RuntimeObjectives.h"
#include "framework/save/LoadingGame.h"
#include "framework/save/MainData.h"
#include "framework/save/PlayerData.h"
#include "framework/save/SaveSystem.h"
#include "tests/framework/gameplay/SaveInPlace.h"
#include "tests/support/GameTest.h"

using namespace Ovix;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace
{

/// Objective 3 has the two default states; 7 may fail in two ways and may be left once complete; 9 is kept for each
/// player.
class Objectives : public GameTest
{
protected:
    // The settings are a whole JSON object, patched in only when given. Both patches come before
    // Start so that the game begins with them.
    void StartGame(std::string_view settings = {})
    {
        // Objective 3 lists no states and so gets the default pair, 0 and 1, with none of type
        // Fail. Objective 7 has two Fail states, 2 and 3, which the test of setting by type needs.
        PatchManager("InventoryManager", R"({"objectives": [
            {"ID": 3, "title": "Find the key"},
            {"ID": 7, "title": "Cross the bay", "lockStateWhenComplete": false, "states": [
                {"ID": 0, "label": "Started", "stateType": "Active"},
                {"ID": 1, "label": "Sailed", "stateType": "Complete"},
                {"ID": 2, "label": "Sank", "stateType": "Fail"},
                {"ID": 3, "label": "Turned back", "stateType": "Fail"},
                {"ID": 4, "label": "Halfway", "stateType": "Active"}]},
            {"ID": 9, "title": "Feed the cat", "perPlayer": true}]})");
        if (!settings.empty())
            PatchManager("SettingsManager", settings);
        Start();
        // Throws away what the start itself warned of, so that later checks see the warnings of
        // their own calls alone.
        Warnings();
        objectives = VaraZirizev::GetRuntimeObjectives();
        updates = EventManager::OnObjectiveUpdate.Subscribe([this](auto objective, auto state) {
            // An update reads as objective and state: "3:1" is objective 3 entering state 1. An
            // update may come without a state, which is logged as "none".
            seen.push_back(Text::FromInt(objective->ID) + ":" + (state ? Text::FromInt(state->ID) : "none"));
        });
    }

    int StateOf(int objectiveID)
    {
        const auto state = objectives->GetObjectiveState(objectiveID);
        // -1 stands for an objective without a state, such as one that was not started. No state
        // in these tests has that ID.
        return state ? state->ID : -1;
    }

    Engine::Ref<RuntimeObjectives> objectives;
    std::vector<std::string> seen;
    // Declared after seen, and therefore destroyed before the vector that its callback writes to.
    Engine::Subscription updates;
};

TEST_F(Objectives, ACompletedObjectiveIsLockedAndSaysSoOnlyWhenAskedToMove)
{
    StartGame();
    objectives->SetObjectiveState(3, 1, false);
    EXPECT_THAT(seen, ElementsAre("3:1")) << "started in its state at once";

    // Moving the completed objective from 1 to 0 is refused with an info. Asking for state 1 again
    // is no move, so it gives neither an info nor an update.
    objectives->SetObjectiveState(3, 0, false);
    EXPECT_EQ(StateOf(3), 1);
    EXPECT_THAT(TakeInfos(),
                ElementsAre(HasSubstr("Cannot update the state of completed Objective Find the key as it is locked.")));
    objectives->SetObjectiveState(3, 1, false);
    EXPECT_THAT(TakeInfos(), IsEmpty());
    EXPECT_THAT(seen, ElementsAre("3:1"));

    // Objective 7 turns the lock off for completion, so 1 to 4 goes through. That setting does not
    // cover failure: after state 2 the move to 0 is refused.
    objectives->SetObjectiveState(7, 1, false);
    objectives->SetObjectiveState(7, 4, false);
    EXPECT_EQ(StateOf(7), 4) << "unlocked, a completed objective may go back";
    objectives->SetObjectiveState(7, 2, false);
    objectives->SetObjectiveState(7, 0, false);
    EXPECT_EQ(StateOf(7), 2);
    EXPECT_THAT(TakeInfos(), ElementsAre(HasSubstr("Cannot update the state of failed Objective Cross the bay")));
    EXPECT_THAT(seen, ElementsAre("3:1", "7:1", "7:4", "7:2"));
}

TEST_F(Objectives, UnknownObjectivesAndStatesAreWarnedOfAndChangeNothing)
{
    StartGame();
    objectives->SetObjectiveState(5, 0, false);
    // A valid call between two bad ones: it starts objective 7 in state 0, so the check below can
    // show that the unknown state 8 left it there.
    objectives->SetObjectiveState(7, 0, false);
    objectives->SetObjectiveState(7, 8, false);
    EXPECT_THAT(Warnings(), ElementsAre("Cannot set the state of objective 5 because that ID does not exist!",
                                        "Cannot set the state of objective 7 to 8 because it does not exist!"));
    EXPECT_EQ(StateOf(7), 0);
    EXPECT_FALSE(objectives->GetObjective(5));

    // By type, an unknown objective or a type it lacks is passed over in silence.
    objectives->SetObjectiveState(5, ObjectiveStateType::Fail, false);
    objectives->SetObjectiveState(3, ObjectiveStateType::Fail, false);
    EXPECT_THAT(Warnings(), IsEmpty());
    // Objective 3 has no Fail state, so the call above did not even start it.
    EXPECT_EQ(StateOf(3), -1);
}

TEST_F(Objectives, NewObjectivesAndStatesTakeTheLowestFreeIDAndStartWithTwoStates)
{
    // IDs 0, 1 and 3 are taken, so the new objective fills the gap at 2. The order of the list
    // given does not matter.
    Objective objective(std::vector<int>{1, 0, 3});
    EXPECT_EQ(objective.ID, 2);
    ASSERT_EQ(objective.NumStates(), 2);
    EXPECT_EQ(objective.GetState(0)->Label(), "Started");
    EXPECT_EQ(objective.GetState(1)->stateType, ObjectiveStateType::Complete);
    EXPECT_EQ(objective.Title(), "(Untitled)");

    const ObjectiveState added(std::vector<int>{1, 0});
    EXPECT_EQ(added.ID, 2);
    EXPECT_EQ(added.stateType, ObjectiveStateType::Active);
    EXPECT_EQ(ObjectiveState(added).Label(), "(Untitled)");
}

// States 2 and 3 of objective 7 are both of type Fail, and the later one is taken.
TEST_F(Objectives, SettingByTypeTakesTheLastStateOfThatType)
{
    StartGame();
    objectives->SetObjectiveState(7, ObjectiveStateType::Fail, false);
    EXPECT_EQ(StateOf(7), 3);
}

TEST_F(Objectives, ListsFilterByStateAndSelectionAnnouncesItself)
{
    StartGame();
    std::vector<int> selected;
    const Engine::Subscription selecting =
        EventManager::OnObjectiveSelect.Subscribe([&](auto objective, auto) { selected.push_back(objective->ID); });
    // The last argument says whether to select the objective as well. It is false for 3 and true
    // for 7, which is why 7 alone shows up in the selection events.
    objectives->SetObjectiveState(3, 1, false);
    objectives->SetObjectiveState(7, 0, true);
    // Objective 5 does not exist, so it cannot be active. Selecting it still clears the earlier
    // selection of 7.
    objectives->SelectObjective(5);
    EXPECT_THAT(selected, ElementsAre(7)) << "an inactive objective selects none, without an event";
    EXPECT_FALSE(objectives->SelectedObjective());

    const auto ids = [](const RuntimeObjectives::Instances& instances) {
        std::vector<int> result;
        for (const auto& instance : instances)
            result.push_back(instance->GetObjective()->ID);
        return result;
    };
    // At this point 3 is complete and 7 is active, so each filter below has a known answer.
    EXPECT_THAT(ids(objectives->GetObjectives()), ElementsAre(3, 7));
    EXPECT_THAT(ids(objectives->GetObjectives(ObjectiveStateType::Complete)), ElementsAre(3));
    EXPECT_THAT(ids(objectives->GetObjectives(ObjectiveDisplayType::ActiveOnly)), ElementsAre(7));
    EXPECT_THAT(ids(objectives->GetObjectives(ObjectiveDisplayType::FailedOnly)), IsEmpty());
    EXPECT_THAT(ids(objectives->GetObjectives(ObjectiveDisplayType::All)), ElementsAre(3, 7));

    // A state that the objective lacks matches nothing.
    objectives->GetObjective(7)->currentStateID = 12;
    EXPECT_THAT(ids(objectives->GetObjectives(ObjectiveDisplayType::All)), ElementsAre(3));
}

TEST_F(Objectives, CancellingEvenALockedObjectiveMakesItInactiveAndItMayStartAfresh)
{
    StartGame();
    objectives->SetObjectiveState(3, 1, true);
    // Holds the instance by shared pointer, so it can still be examined after the objective leaves
    // the active list.
    const auto selected = objectives->SelectedObjective();
    objectives->CancelObjective(3);
    EXPECT_FALSE(objectives->GetObjective(3));
    EXPECT_EQ(objectives->SelectedObjective(), selected) << "the selection is left as it is";
    EXPECT_EQ(selected->GetObjective()->ID, 3) << "and still answers for its objective";

    objectives->SetObjectiveState(3, 0, false);
    EXPECT_EQ(StateOf(3), 0);
    // Cancelling raises no update: the log has the first completion and the fresh start, with
    // nothing between them.
    EXPECT_THAT(seen, ElementsAre("3:1", "3:0"));
}

TEST_F(Objectives, SavedTextsAreRecordsJoinedByBarsAndReadLeniently)
{
    StartGame();
    objectives->SetObjectiveState(3, 1, false);
    objectives->SetObjectiveState(7, 0, false);
    MainData mainData;
    EXPECT_EQ(objectives->SaveGlobalObjectives(mainData).globalObjectivesData, "3:1|7:0");

    // Five records, of which two survive. "x:2" has no readable ID, "9" has no state field and
    // "5:0" names an unknown objective. "3:1" is read as it stands, and "7:y" keeps objective 7
    // with state 0.
    mainData.globalObjectivesData = "3:1|x:2|9|5:0|7:y";
    // Selects an objective first, so that the next check can show that assigning saved data clears
    // the selection.
    objectives->SelectObjective(7);
    objectives->AssignGlobalObjectives(mainData);
    EXPECT_FALSE(objectives->SelectedObjective());
    ASSERT_EQ(objectives->GetObjectives().size(), 2u) << "an unparsed ID, one field and an unknown objective drop";
    EXPECT_EQ(StateOf(3), 1);
    EXPECT_EQ(objectives->GetObjective(7)->CurrentStateID(), 0) << "a state that does not parse reads as 0";

    // Assigning replaces the list rather than adding to it, so an empty text leaves no objectives.
    mainData.globalObjectivesData.clear();
    objectives->AssignGlobalObjectives(mainData);
    EXPECT_THAT(objectives->GetObjectives(), IsEmpty());
}

TEST_F(Objectives, APerPlayerObjectiveIsSharedUnlessPlayersMaySwitch)
{
    StartGame();
    // Objective 9 is marked as per player, but these settings do not allow switching, so it goes
    // to the global list.
    objectives->SetObjectiveState(9, 0, false);
    EXPECT_EQ(objectives->GlobalObjectiveInstances().size(), 1u);
    EXPECT_THAT(objectives->PlayerObjectiveInstances(), IsEmpty());
}

TEST_F(Objectives, AnotherPlayersObjectiveIsSetInTheirSaveRecord)
{
    StartGame(R"({"playerSwitching": "Allow"})");
    // A record for a player who is not the active one. It already holds "3:0", which has to
    // survive when objective 9 is written beside it.
    auto other = std::make_shared<PlayerData>();
    other->playerID = 5;
    other->playerObjectivesData = "3:0";
    VaraZirizev::GetSaveSystem()->saveData.playerData.push_back(other);

    // An int as the last argument is a player's ID, where a bool would say whether to select. The
    // change goes straight into that player's saved text.
    objectives->SetObjectiveState(9, 1, 5);
    EXPECT_EQ(other->playerObjectivesData, "3:0|9:1");
    objectives->SetObjectiveState(9, 0, 5);
    EXPECT_EQ(other->playerObjectivesData, "3:0|9:1") << "a completed state stays locked in a record too";
    EXPECT_EQ(objectives->GetObjectiveState(9, 5)->ID, 1);
    EXPECT_FALSE(objectives->GetObjective(9)) << "the active player's lists are untouched";

    objectives->SetObjectiveState(9, 0, -1);
    EXPECT_EQ(objectives->PlayerObjectiveInstances().size(), 1u) << "a negative ID means the own lists";
    // Objective 3 is not per player, so the player ID makes no difference: the shared list changes
    // and the record does not.
    objectives->SetObjectiveState(3, 1, 5);
    EXPECT_EQ(StateOf(3), 1) << "a shared objective is set in the shared list";
    EXPECT_EQ(other->playerObjectivesData, "3:0|9:1");

    PlayerData playerData;
    // The active player's own text has 9 in state 0, while the record of player 5 still has it in
    // state 1. The two are kept apart.
    EXPECT_EQ(objectives->SavePlayerObjectives(playerData).playerObjectivesData, "9:0");
    playerData.playerObjectivesData = "9:1";
    objectives->AssignPlayerObjectives(playerData);
    EXPECT_EQ(StateOf(9), 1);
}

TEST_F(Objectives, ASavedGameBringsBackTheStatesItWasSavedWith)
{
    StartGame();
    objectives->SetObjectiveState(3, 0, false);
    // The change to state 1 is made between saving and loading, so the load has to undo it.
    ASSERT_TRUE(SaveChangeAndLoad(*this, [&] { objectives->SetObjectiveState(3, 1, false); }));
    EXPECT_EQ(StateOf(3), 0);
    // The completion that was undone must not leave a lock behind: the objective can be completed
    // again.
    objectives->SetObjectiveState(3, 1, false);
    EXPECT_EQ(StateOf(3), 1);
}

} // namespace

namespace
{

TEST_F(Objectives, AnotherPlayerBringsTheirOwnObjectivesAndDocuments)
{
    WriteContent("templates/Hero.json", R"({"name": "Hero", "components": [{"type": "Player"}]})");
    // StartGame patches the same manager again with the objectives. The documents patched here
    // remain, as the last check shows.
    PatchManager("InventoryManager", R"({"documents": [{"ID": 2, "title": "Map"}]})");
    StartGame(R"({"playerSwitching": "Allow", "players": [
        {"playerOb": "templates/Hero.json", "ID": 0, "isDefault": true},
        {"playerOb": "templates/Hero.json", "ID": 1, "startingSceneIndex": 1}]})");
    objectives->SetObjectiveState(9, 0, false);
    objectives->SetObjectiveState(3, 0, false);
    // Player 1 is not active yet, so their objectives and documents can be prepared as text in
    // their save record.
    const std::shared_ptr<PlayerData> record = VaraZirizev::GetSaveSystem()->GetPlayerData(1);
    ASSERT_TRUE(record);
    record->playerObjectivesData = "9:1";
    record->collectedDocumentData = "2";

    const Engine::Ref<Player> second = GetSettings()->players[1].GetSceneInstance(true);
    ASSERT_TRUE(second);
    // Switching players reads the new player's record: objective 9 goes from the first player's
    // state 0 to the second's 1. Objective 3 is shared and keeps its state.
    VaraZirizev::SetPlayer(second);
    Warnings();
    EXPECT_EQ(StateOf(9), 1);
    EXPECT_EQ(StateOf(3), 0) << "a shared objective stays";
    EXPECT_THAT(VaraZirizev::GetRuntimeDocuments()->collectedDocuments, ElementsAre(2));
}

} // namespace
