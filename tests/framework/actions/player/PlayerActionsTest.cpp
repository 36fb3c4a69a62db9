#include "tests/support/GameTest.h"

#include "engine/scene/Scenes.h"
#include "framework/actions/character/ActionCharRename.h"
#include "framework/actions/player/ActionPlayerCheck.h"
#include "framework/actions/player/ActionPlayerLock.h"
#include "framework/actions/player/ActionPlayerSwitch.h"
#include "framework/actions/player/ActionPlayerTeleportInactive.h"
#include "framework/characters/Player.h"
#include "framework/characters/PlayerPrefab.h"
#include "framework/core/SettingsManager.h"
#include "framework/core/VaraZirizev.h"
#include "framework/save/PlayerData.h"
#include "framework/save/SaveSystem.h"
#include "framework/save/SceneChanger.h"

namespace Ovix
{
namespace
{

using testing::Contains;
using testing::HasSubstr;

constexpr std::string_view heroTemplate = R"({"name": "Hero", "components": [{"type": "Player"},
    {"type": "CircleCollider2D", "radius": 0.3}]})";

/// Switchable players: 0 active at the entrance, 1 also in this scene, 2 in the yard (scene 1). An entry 5 has no
/// template.
class PlayerActions : public GameTest
{
protected:
    PlayerActions()
    {
        WriteContent("templates/Hero.json", heroTemplate);
        WriteGameScene("Main", R"({"name": "Entrance", "position": [0, -1], "components": [{"type": "PlayerStart"}]})",
                       R"("defaultPlayerStart": "Entrance")");
        WriteGameScene("Yard", R"({"name": "Fence", "position": [4, 0], "components": [{"type": "PlayerStart"}]})",
                       R"("defaultPlayerStart": "Fence")");
    }

    void StartWithRoster(std::string_view switching = "Allow")
    {
        PatchManager("SettingsManager", R"({"playerSwitching": ")" + std::string(switching) + R"(", "players": [
            {"playerOb": "templates/Hero.json", "ID": 0, "isDefault": true},
            {"playerOb": "templates/Hero.json", "ID": 1, "startingSceneIndex": 0},
            {"playerOb": "templates/Hero.json", "ID": 2, "startingSceneIndex": 1},
            {"ID": 5}]})");
        Start();
        TakeWarnings();
    }

    static Ref<SaveSystem> Saves() { return VaraZirizev::GetSaveSystem(); }
    static int ActiveID() { return VaraZirizev::GetPlayer() ? VaraZirizev::GetPlayer()->ID() : -99; }

    static void Switch(int toID, bool takeOldPosition = false, bool keepInventory = false)
    {
        auto action = ActionPlayerSwitch::CreateNew(toID, takeOldPosition, keepInventory);
        action->AssignValues(nullptr);
        EXPECT_EQ(action->Run(), 0);
    }
};

TEST_F(PlayerActions, ASwitchWithinTheSceneHandsControlToThePlayerWhereItWasLeft)
{
    StartWithRoster();
    ASSERT_EQ(ActiveID(), 0);
    Switch(1);
    EXPECT_EQ(ActiveID(), 1);
    EXPECT_THAT(TakeWarnings(), testing::IsEmpty());

    auto check = ActionPlayerCheck::CreateNew(1);
    check->AssignValues(nullptr);
    EXPECT_TRUE(check->CheckCondition());
    check = ActionPlayerCheck::CreateNew(0);
    check->AssignValues(nullptr);
    EXPECT_FALSE(check->CheckCondition());
}

TEST_F(PlayerActions, ASwitchToAPlayerInAnotherSceneGoesThere)
{
    StartWithRoster();
    Switch(2);
    ASSERT_TRUE(RunUntil([] { return SceneChanger::CurrentSceneIndex() == 1; }));
    RunFrames(2);
    EXPECT_EQ(ActiveID(), 2);
}

TEST_F(PlayerActions, ARefusedSwitchChangesNothing)
{
    StartWithRoster();
    const Ref<Player> hero = VaraZirizev::GetPlayer();

    Switch(0);
    EXPECT_THAT(TakeInfos(), Contains(HasSubstr("Cannot switch Player - already controlling the desired character.")));
    Switch(7);
    EXPECT_THAT(TakeWarnings(), Contains(HasSubstr("Cannot switch Player - no Player prefab is defined.")));
    Switch(5, true, true);
    EXPECT_THAT(TakeWarnings(),
                Contains(HasSubstr("Cannot switch to an empty Player - no Player prefab is defined for ID 5.")));

    // A player whose record says it is in no scene cannot be switched to; nothing is handed over or removed first.
    Saves()->GetPlayerData(2)->currentScene = -1;
    Saves()->GetPlayerData(0)->inventoryData = "kept";
    Switch(2, false, true);
    EXPECT_THAT(TakeWarnings(),
                Contains(HasSubstr("Cannot switch to Player ID 2 because their current scene index = -1.")));
    EXPECT_NE(Saves()->GetPlayerData(2)->inventoryData, "kept");
    RunFrames(2);
    EXPECT_EQ(VaraZirizev::GetPlayer(), hero);
    EXPECT_TRUE(hero);
    Stop();

    StartWithRoster("DoNotAllow");
    const Ref<Player> alone = VaraZirizev::GetPlayer();
    Switch(1);
    EXPECT_EQ(VaraZirizev::GetPlayer(), alone);
    EXPECT_THAT(TakeWarnings(), testing::IsEmpty());
}

TEST_F(PlayerActions, TakingTheOldPlayersPlaceRemovesItAndPutsTheNewOneThere)
{
    StartWithRoster();
    const Ref<Player> old = VaraZirizev::GetPlayer();
    old->Teleport({3, 2, 0});
    Switch(2, true);
    const Ref<Player> now = VaraZirizev::GetPlayer();
    ASSERT_TRUE(now);
    EXPECT_EQ(now->ID(), 2);
    EXPECT_THAT(now->GetTransform()->Position(), IsNear(Engine::Vector3(3, 2, 0)));
    EXPECT_EQ(Saves()->GetPlayerSceneIndex(0), -1);
    RunFrames(2);
    EXPECT_FALSE(old) << "the old player left the scene";
}

TEST_F(PlayerActions, ConstrainLocksWhatItNames_AndUpLocksEveryDirectionWhenPointingAndClicking)
{
    StartWithRoster();
    const Ref<Player> hero = VaraZirizev::GetPlayer();

    ActionPlayerLock nothing;
    nothing.Run();
    EXPECT_FALSE(hero->upMovementLocked || hero->downMovementLocked || hero->leftMovementLocked ||
                 hero->rightMovementLocked || hero->jumpingLocked || hero->ignoreGravity);
    EXPECT_EQ(hero->runningLocked, PlayerMoveLock::Free);

    ActionPlayerLock up;
    up.doUpLock = LockType::Disabled;
    up.doRunLock = PlayerMoveLock::AlwaysWalk;
    up.doGravityLock = LockType::Disabled;
    up.Run();
    EXPECT_TRUE(hero->upMovementLocked && hero->downMovementLocked && hero->leftMovementLocked &&
                hero->rightMovementLocked);
    EXPECT_EQ(hero->runningLocked, PlayerMoveLock::AlwaysWalk);
    EXPECT_TRUE(hero->ignoreGravity);

    GetSettings()->movementMethod = MovementMethod::Direct;
    ActionPlayerLock left;
    left.doUpLock = LockType::Enabled;
    left.doLeftLock = LockType::Disabled;
    left.Run();
    EXPECT_FALSE(hero->upMovementLocked);
    EXPECT_TRUE(hero->leftMovementLocked);
    EXPECT_TRUE(hero->downMovementLocked) << "left as it was";
}

TEST_F(PlayerActions, WithoutAPlayerTheCheckIsFalseAndConstrainSaysSo)
{
    Start();
    TakeWarnings();
    ASSERT_FALSE(VaraZirizev::GetPlayer());
    auto check = ActionPlayerCheck::CreateNew(0);
    check->AssignValues(nullptr);
    EXPECT_FALSE(check->CheckCondition());
    ActionPlayerLock lock;
    lock.Run();
    EXPECT_THAT(TakeWarnings(), Contains(HasSubstr("No Player found!")));
}

TEST_F(PlayerActions, AnInactivePlayerIsMovedToAnotherScenesStart)
{
    StartWithRoster();
    auto teleport = ActionPlayerTeleportInactive::CreateNew(1, {});
    teleport->moveToCurrentScene = false;
    teleport->chooseSceneBy = ChooseSceneBy::Name;
    teleport->newSceneName = "Yard";
    teleport->AssignValues(nullptr);
    teleport->Run();
    EXPECT_EQ(Saves()->GetPlayerSceneIndex(1), 1);
}

TEST_F(PlayerActions, APlayerWhoIsNotInTheSceneIsRenamedInItsRecord)
{
    StartWithRoster();
    ActionCharRename rename;
    rename.isPlayer = true;
    rename.playerID = 2;
    rename.newName = "Skipper";
    rename.lineID = 40;
    rename.AssignValues(nullptr);
    EXPECT_FALSE(rename.runtimeChar);
    rename.Run();
    EXPECT_EQ(Saves()->GetPlayerData(2)->playerSpeechLabel, "Skipper");
    EXPECT_EQ(Saves()->GetPlayerData(2)->playerDisplayLineID, 40);
    EXPECT_NE(VaraZirizev::GetPlayer()->GetName(), "Skipper");
}

} // namespace
} // namespace Ovix
