/*
 * Exercises the records SaveSystem keeps for players: which scene a player is in, where it will
 * stand, which camera it has and what it carries. A test usually starts with a roster of three
 * switchable players, changes a record through SaveSystem, then lets scenes open or frames run and
 * compares the record with the player instance in the scene. A record in a closed scene holds its
 * start until that scene opens, while one in an open scene takes effect at once. Refused calls are
 * checked by their warnings and by what they left unchanged.
 */
#include "tests/support/GameTest.h"

#include "engine/scene/Scene.h"
#include "engine/scene/Scenes.h"
#include "framework/camera/_Camera.h"
#include "framework/characters/Player.h"
#include "framework/characters/PlayerPrefab.h"
#include "framework/characters/PlayerStart.h"
#include "framework/core/SettingsManager.h"
#include "framework/core/VaraZirizev.h"
#include "framework/save/SaveSystem.h"
#include "framework/save/SceneChanger.h"

#include <gmock/gmock.h>

namespace Ovix
{
namespace
{

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The roster entries share this one template, so player instances differ by ID and record and not
// by their components.
constexpr std::string_view heroTemplate = R"({"name": "Hero", "components": [{"type": "Player"},
    {"type": "CircleCollider2D", "radius": 0.3}]})";

/// Three switchable players: 0 is active in the harbour (scene 0), 1 starts in the yard (scene 1) and 2 in the
/// cellar (scene 2), whose gate is the player start of constant ID 17.
class PlayerRecords : public GameTest
{
protected:
    // The scenes have to be written before Start. Their default starts are Entrance, Fence and
    // Stairs; Gate is not a default, so a player standing at (6, 2) must have been sent there by
    // constant ID 17.
    PlayerRecords()
    {
        WriteContent("templates/Hero.json", heroTemplate);
        WriteGameScene("Main", R"({"name": "Entrance", "position": [0, -1], "components": [{"type": "PlayerStart"}]})",
                       R"("defaultPlayerStart": "Entrance")");
        WriteGameScene("Yard", R"({"name": "Fence", "position": [4, 0], "components": [{"type": "PlayerStart"}]})",
                       R"("defaultPlayerStart": "Fence")");
        WriteGameScene("Cellar",
                       R"({"name": "Stairs", "components": [{"type": "PlayerStart"}]},
                          {"name": "Gate", "position": [6, 2], "components": [{"type": "PlayerStart"},
                                                                              {"type": "ConstantID", "constantID": 17}]})",
                       R"("defaultPlayerStart": "Stairs")");
    }

    // Patches the settings before starting the game. The extra entries are placed straight after
    // the third player inside the same JSON array, so a non-empty text has to begin with a comma.
    void StartWithRoster(std::string_view extraEntries = {})
    {
        PatchManager("SettingsManager", R"({"playerSwitching": "Allow", "players": [
            {"playerOb": "templates/Hero.json", "ID": 0, "isDefault": true},
            {"playerOb": "templates/Hero.json", "ID": 1, "startingSceneIndex": 1},
            {"playerOb": "templates/Hero.json", "ID": 2, "startingSceneIndex": 2})" +
                                            std::string(extraEntries) + "]}");
        Start();
        // The starts of these scenes have no cameras, which the placing of each player mentions.
        TakeWarnings();
    }

    static Ref<SaveSystem> Saves() { return VaraZirizev::GetSaveSystem(); }
    // Gives an empty reference when the player has no instance in the scene. The prefab is
    // dereferenced without a check, so the ID has to be in the roster.
    static Ref<Player> InstanceOf(int id) { return GetPrefab(id)->GetSceneInstance(false); }
    static const PlayerPrefab* GetPrefab(int id) { return VaraZirizev::GetSettingsManager()->GetPlayerPrefab(id); }

    // Changes the scene and runs frames until the new index is current and loading has finished.
    // Waiting for the index alone could return while the scene changer is still busy. Callers
    // assert the result, since the rest of a test depends on the arrival.
    bool WalkTo(int sceneIndex)
    {
        VaraZirizev::GetSceneChanger()->ChangeScene(sceneIndex, true);
        return RunUntil([&] {
            return SceneChanger::CurrentSceneIndex() == sceneIndex && !VaraZirizev::GetSceneChanger()->isLoading;
        });
    }
};

TEST_F(PlayerRecords, OnlyThePlayersRecordedInTheOpenSceneAreInIt)
{
    StartWithRoster();
    ASSERT_TRUE(VaraZirizev::GetPlayer());
    EXPECT_EQ(VaraZirizev::GetPlayer()->ID(), 0);
    EXPECT_FALSE(InstanceOf(1));
    EXPECT_FALSE(InstanceOf(2));
    // Players 1 and 2 have no instance, yet their records already name their starting scenes. An
    // ID outside the roster gives -1 as its scene and no record.
    EXPECT_EQ(Saves()->GetPlayerSceneIndex(1), 1);
    EXPECT_EQ(Saves()->GetPlayerSceneIndex(2), 2);
    EXPECT_EQ(Saves()->GetPlayerSceneIndex(9), -1);
    EXPECT_FALSE(Saves()->GetPlayerData(9)) << "no roster entry";
    EXPECT_FALSE(Saves()->GetPlayerData(-1));
}

TEST_F(PlayerRecords, APlayerMovedToAClosedSceneTakesItsStartThereOnArrival)
{
    StartWithRoster();
    // Neither scene 1 nor scene 2 is open, so nothing can be placed yet. The record takes the new
    // scene and keeps the start's ID and method for later.
    Saves()->MoveInactivePlayer(1, 2, TeleportPlayerStartMethod::EnteredHere, 17);
    // A shared pointer to the live record and not a copy, so the checks after the walk see what
    // the arrival wrote into it.
    const std::shared_ptr<PlayerData> record = Saves()->GetPlayerData(1);
    EXPECT_EQ(record->currentScene, 2);
    EXPECT_EQ(record->previousScene, 1);
    EXPECT_EQ(record->tempPlayerStart, 17);
    EXPECT_EQ(record->tempTeleportPlayerStartMethod, TeleportPlayerStartMethod::EnteredHere);

    ASSERT_TRUE(WalkTo(2));
    const Ref<Player> arrived = InstanceOf(1);
    ASSERT_TRUE(arrived) << "spawned where its record is";
    EXPECT_THAT(arrived->GetTransform()->Position(), IsNear(Vector3(6, 2, 0)));
    // Back to 0 so that the start is used once; the position it gave is now in the record itself.
    EXPECT_EQ(record->tempPlayerStart, 0) << "the start was taken";
    EXPECT_THAT(record->PlayerPosition(), IsNear(Vector3(6, 2, 0)));
}

TEST_F(PlayerRecords, APlayerMovedIntoTheOpenSceneStandsAtItsStartAtOnce_AndTheActiveOneCannotBeMoved)
{
    StartWithRoster();
    // SceneDefault needs no start of its own, so an empty one is passed and the player lands on
    // Entrance at (0, -1).
    Saves()->MoveInactivePlayerToCurrentScene(2, TeleportPlayerStartMethod::SceneDefault, {});
    ASSERT_TRUE(InstanceOf(2));
    EXPECT_THAT(InstanceOf(2)->GetTransform()->Position(), IsNear(Vector3(0, -1, 0)));
    EXPECT_EQ(Saves()->GetPlayerSceneIndex(2), 0);
    // Clears the warnings raised so far, because the next check expects exactly one.
    TakeWarnings();

    // Copied by value: a pointer would show the record after the refused move and the comparison
    // would prove nothing.
    const PlayerData before = *Saves()->GetPlayerData(0);
    Saves()->MoveInactivePlayer(0, 2, TeleportPlayerStartMethod::EnteredHere, 17);
    EXPECT_THAT(TakeWarnings(),
                ElementsAre(HasSubstr("Cannot update position of player 0 because that Player (Hero) is currently "
                                      "active!")));
    EXPECT_EQ(Saves()->GetPlayerData(0)->currentScene, before.currentScene);
    EXPECT_EQ(Saves()->GetPlayerData(0)->tempPlayerStart, before.tempPlayerStart);

    // Scene 0 is open, so the start is looked up straight away and the missing ID 99 is reported
    // now. For a closed scene the ID would just be stored.
    Saves()->MoveInactivePlayer(2, 0, TeleportPlayerStartMethod::EnteredHere, 99);
    EXPECT_THAT(TakeWarnings(),
                ElementsAre(HasSubstr("Cannot find PlayerStart with Constant ID = 99 for Player ID = 2 in the "
                                      "current scene.")));
}

TEST_F(PlayerRecords, APlayerRecordedInAnOpenSubSceneIsSpawnedIntoIt_AndOneInAClosedSceneIsTakenOut)
{
    StartWithRoster();
    // Gives player 2 an instance in the open scene, so that there is something to take out at the
    // end.
    Saves()->MoveInactivePlayerToCurrentScene(2, TeleportPlayerStartMethod::SceneDefault, {});
    ASSERT_TRUE(InstanceOf(2));
    ASSERT_TRUE(VaraZirizev::GetSceneChanger()->AddSubScene(1));
    ASSERT_TRUE(
        RunUntil([] { return Engine::Scenes::FindLoaded(1) && VaraZirizev::GetSceneChanger()->GetSubScene(1); }));
    RunFrames(2);
    const Ref<Player> inYard = InstanceOf(1);
    ASSERT_TRUE(inYard);
    EXPECT_EQ(inYard->GetGameObject()->GetScene(), Engine::Scenes::FindLoaded(1));

    // The cellar is closed, so the record moves there and the instance in the open scene has to
    // go.
    Saves()->MoveInactivePlayer(2, 2, TeleportPlayerStartMethod::SceneDefault, 0);
    RunFrames(2);
    EXPECT_FALSE(InstanceOf(2)) << "recorded in the cellar, which is not open";
}

TEST_F(PlayerRecords, AnInactivePlayerStopsFollowingWhenTheSceneIsLeftForAPlayerSwitch)
{
    StartWithRoster();
    Saves()->MoveInactivePlayerToCurrentScene(2, TeleportPlayerStartMethod::SceneDefault, {});
    const Ref<Player> follower = InstanceOf(2);
    ASSERT_TRUE(follower);
    // No target object is passed; the follower goes after the player, which the record shows as
    // followTargetIsPlayer.
    follower->FollowAssign({}, true, 1, 1, 3, false, false, true);
    // Saved once with no switch under way, to show that the following is recorded normally.
    // Without this the later false would not prove that the switch stopped it.
    Saves()->SaveNonPlayerData(true);
    EXPECT_TRUE(Saves()->GetPlayerData(2)->followTargetIsPlayer) << "no load is pending, and it follows across scenes";

    Saves()->SwitchToPlayerInDifferentScene(1, 1, false);
    // The state is set within the call, before the scene changes, and the records of the other
    // players are written while it holds. That is why the following is already gone here, with no
    // frame run in between.
    EXPECT_EQ(Saves()->loadingGame(), LoadingGame::JustSwitchingPlayer);
    EXPECT_FALSE(Saves()->GetPlayerData(2)->followTargetIsPlayer) << "stopped by the exit's record of the others";
    ASSERT_TRUE(RunUntil([] { return SceneChanger::CurrentSceneIndex() == 1; }));
    RunFrames(2);
    EXPECT_EQ(Saves()->loadingGame(), LoadingGame::No);
    ASSERT_TRUE(VaraZirizev::GetPlayer());
    EXPECT_EQ(VaraZirizev::GetPlayer()->ID(), 1);
}

TEST_F(PlayerRecords, ASwitchThatCannotChangeSceneChangesNothing)
{
    StartWithRoster();
    // There is no scene 8, so the switch is turned down before the current player or the loading
    // state is touched.
    Saves()->SwitchToPlayerInDifferentScene(1, 8, false);
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("Cannot switch to Player ID = 1 in scene 8")));
    EXPECT_EQ(Saves()->CurrentPlayerID(), 0);
    EXPECT_EQ(Saves()->loadingGame(), LoadingGame::No);
    // A loading state left behind by the refused switch would hold this save back, so its file
    // appearing within two frames shows that nothing is pending.
    SaveSystem::SaveGame(1);
    RunFrames(2);
    EXPECT_TRUE(SaveSystem::DoesSaveExist(1)) << "a save does not wait for a switch that never began";
}

TEST_F(PlayerRecords, AStartsCameraNamesTheRecordsCameraOnlyWithAConstantID)
{
    StartWithRoster();
    const Ref<PlayerStart> start = Find<PlayerStart>("Entrance");
    // A free-standing record that is not in the save data. Its camera begins as 5, so the 0 below
    // shows that a start without a camera clears the old value and does not leave it in place.
    PlayerData record;
    record.playerID = 2;
    record.gameCamera = 5;
    record.UpdatePositionFromPlayerStart(start);
    EXPECT_EQ(record.gameCamera, 0);
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("Cannot set Player ID = 2's active camera because PlayerStart "
                                                      "Entrance has no Camera On Start")));

    AddJson(R"({"name": "Unnumbered", "components": [{"type": "Camera"}, {"type": "GameCamera2D"}]})");
    start->cameraOnStart = Find<_Camera>("Unnumbered");
    record.UpdatePositionFromPlayerStart(start);
    // Having a camera is not enough: the record stores a constant ID, and a camera without one
    // cannot be named, so the value stays 0 and the warning gives the camera's name.
    EXPECT_EQ(record.gameCamera, 0);
    EXPECT_THAT(TakeWarnings(),
                ElementsAre(HasSubstr("Cannot set Player ID = 2's active camera because Unnumbered has no ConstantID "
                                      "component.")));

    AddJson(R"({"name": "Numbered", "components": [{"type": "Camera"}, {"type": "GameCamera2D"},
                                                   {"type": "ConstantID", "constantID": 88}]})");
    start->cameraOnStart = Find<_Camera>("Numbered");
    record.UpdatePositionFromPlayerStart(start);
    EXPECT_EQ(record.gameCamera, 88);
    // The position comes from the start along with the camera: (0, -1, 0) is where Entrance
    // stands.
    EXPECT_THAT(record.PlayerPosition(), IsNear(Vector3(0, -1, 0)));
}

TEST_F(PlayerRecords, APlayerMovedToAStartInA2DSceneFacesTheWayItsMarkerFaces)
{
    // Patched before the roster is, as StartWithRoster starts the game. The test relies on the
    // second patch of the same manager leaving these two fields alone.
    PatchManager("SettingsManager", R"({"cameraPerspective": "TwoD", "movingTurning": "Engine2D"})");
    StartWithRoster();
    const Ref<PlayerStart> start = Find<PlayerStart>("Entrance");
    // A 2D marker faces by its z rotation: a quarter turn anticlockwise on screen is screen-left.
    start->GetTransform()->SetEulerAngles(Vector3(0, 0, 90));

    Saves()->MoveInactivePlayerToCurrentScene(2, TeleportPlayerStartMethod::EnteredHere, start);
    // The record holds the start's ForwardAngle and not its raw z rotation of 90. The instance
    // then has to face along (-1, 0, 0), so the angle is checked both as stored and as applied.
    EXPECT_FLOAT_EQ(Saves()->GetPlayerData(2)->playerRotY, start->ForwardAngle());
    ASSERT_TRUE(InstanceOf(2));
    EXPECT_THAT(InstanceOf(2)->TransformForward(), IsNear(Vector3(-1, 0, 0)));
}

TEST_F(PlayerRecords, WithoutAPlayerTheRecordTakesTheEmptyPlayersIDAndReplacesAnOlderOne)
{
    // Entry 3 has no playerOb, which makes it the empty player whose ID is used when there is no
    // player in the scene.
    StartWithRoster(R"(, {"ID": 3})");
    const std::shared_ptr<PlayerData> older = Saves()->GetPlayerData(3);
    ASSERT_TRUE(older);
    // Marks the older record with scene 2, so it can be told from the new one, which is saved in
    // scene 0.
    older->currentScene = 2;
    // Destroyed immediately, so that GetPlayer is already empty on the next line without a frame
    // in between.
    Engine::DestroyImmediate(VaraZirizev::GetPlayer()->GetGameObject());
    ASSERT_FALSE(VaraZirizev::GetPlayer());

    Saves()->SaveCurrentPlayerData();
    std::vector<int> scenesOfThree;
    // Goes through the list itself, because a lookup by ID returns one record and would hide a
    // second one with the same ID.
    for (const auto& record : Saves()->saveData.playerData)
        if (record->playerID == 3)
            scenesOfThree.push_back(record->currentScene);
    EXPECT_THAT(scenesOfThree, ElementsAre(0)) << "one record, the one saved now";
    EXPECT_EQ(Saves()->GetPlayerSceneIndex(3), 0);
}

TEST_F(PlayerRecords, ItemsAndObjectivesGoToARecord_AndAPlayerWithoutOneIsNamedInAWarning)
{
    StartWithRoster();
    // Player 1 is not in the open scene, so the texts go into its record, where they are kept
    // exactly as given.
    Saves()->AssignItemsToPlayer("4:1|9:2", 1);
    Saves()->AssignObjectivesToPlayer("2:1", 1);
    EXPECT_EQ(Saves()->GetPlayerData(1)->inventoryData, "4:1|9:2");
    EXPECT_EQ(Saves()->GetPlayerData(1)->playerObjectivesData, "2:1");
    EXPECT_THAT(TakeWarnings(), IsEmpty());

    Saves()->AssignItemsToPlayer("4:1", 9);
    Saves()->AssignObjectivesToPlayer("2:1", 9);
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("Cannot assign items to Player ID = 9"),
                                            HasSubstr("objectives to Player ID = 9")));
    // The refused calls must not create a record for ID 9 as a side effect.
    EXPECT_FALSE(Saves()->DoesPlayerDataExist(9));
}

TEST_F(PlayerRecords, ARecordHeldByACallerStaysTheSameWhileOthersAreAdded)
{
    // Starts without the roster, so one player template is set and switching is not turned on. In
    // this mode a lookup by an unknown ID makes a record, where the roster tests get none.
    PatchManager("SettingsManager", R"({"player": "templates/Hero.json"})");
    Start();
    const std::shared_ptr<PlayerData> held = Saves()->GetPlayerData(5);
    held->playerSpeechLabel = "Held";
    // Adds 94 records, enough to make the list grow several times. The pointer comparison below
    // then shows that growth did not move or replace the record the caller holds.
    for (int id = 6; id < 100; ++id)
        Saves()->GetPlayerData(id);
    EXPECT_EQ(Saves()->GetPlayerData(5), held);
    EXPECT_EQ(Saves()->GetPlayerData(5)->playerSpeechLabel, "Held");
    EXPECT_EQ(Saves()->GetPlayerData(7)->playerID, 7) << "without switching, any ID has a record";
}

} // namespace
} // namespace Ovix
