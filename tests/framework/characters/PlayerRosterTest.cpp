/*
 * Starts a small game whose settings name one hero template, then checks which players get
 * spawned, which one is active and what their save records hold. The settings and template are
 * written before the start, because the roster is read from them. Roster tests look players up
 * through the settings entries and compare them with the active player. Save tests change live
 * state, write it to a record and inspect the record or load it back. Log messages are taken out
 * as they are checked, so a later check sees only newer ones.
 */
#include "framework/characters/NPC.h"
#include "framework/characters/Player.h"
#include "framework/characters/PlayerPrefab.h"
#include "framework/core/EventManager.h"
#include "framework/core/SettingsManager.h"
#include "framework/core/VaraZirizev.h"
#include "framework/gameplay/Hotspot.h"
#include "framework/save/PlayerData.h"
#include "framework/save/remember/NPCData.h"
#include "framework/save/remember/RememberAnimator.h"
#include "tests/support/GameTest.h"

#include "engine/animation/Animator.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/Renderer.h"

#include <fmt/format.h>

using namespace Ovix;
using testing::Contains;
using testing::HasSubstr;

namespace
{

// The parts serve particular checks: the renderer and the circle collider on the root show the
// effects of removal, and the Hotspot on the child shows whether the player can be talked to.
constexpr std::string_view heroTemplate = R"({"name": "Hero", "components": [{"type": "Player"},
    {"type": "SpriteRenderer"}, {"type": "CircleCollider2D", "radius": 0.3}],
    "children": [{"name": "Talk", "components": [{"type": "BoxCollider2D"}, {"type": "Hotspot"}]}]})";

class PlayerRosterTest : public GameTest
{
public:
    // Takes the settings as JSON, so each test chooses between a single player and a list of
    // entries.
    void StartWithRoster(std::string_view settings)
    {
        WriteContent("templates/Hero.json", heroTemplate);
        PatchManager("SettingsManager", settings);
        // Subscribed before Start, since the first player is spawned during the start and would
        // otherwise be missed.
        spawns = EventManager::OnPlayerSpawn.Subscribe([this](Ref<Player> player) { spawned.push_back(player); });
        Start();
    }

    std::vector<Ref<Player>> spawned;
    // Declared after the vector, so it is destroyed first, while the list its callback appends to
    // still exists.
    Engine::Subscription spawns;
};

TEST_F(PlayerRosterTest, WithSwitchingTheCurrentRosterPlayerIsSpawnedAndMadeActive)
{
    // The second player starts in another scene, so that only the active one comes into this one.
    StartWithRoster(R"({"playerSwitching": "Allow", "players": [{"playerOb": "templates/Hero.json", "ID": 0,
        "isDefault": true}, {"playerOb": "templates/Hero.json", "ID": 1, "startingSceneIndex": 1}]})");

    const Ref<Player> player = VaraZirizev::GetPlayer();
    ASSERT_TRUE(player);
    EXPECT_EQ(player->ID(), 0);
    EXPECT_EQ(player->GetGameObject()->Name(), "Hero");
    // Comparing whole vectors checks both that the active player was announced and that nothing
    // else was spawned, such as entry 1.
    EXPECT_EQ(spawned, std::vector<Ref<Player>>{player});
    EXPECT_THAT(TakeInfos(), Contains(HasSubstr("Spawned instance of Player 'Hero'.")));

    // A second look finds the one in the scene rather than spawning again; another entry spawns its own.
    const SettingsManager& settings = *GetSettings();
    EXPECT_EQ(settings.players[0].GetSceneInstance(true), player);
    const Ref<Player> second = settings.players[1].GetSceneInstance(true);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->ID(), 1);
    EXPECT_NE(second, player);
    // Spawning the second player must not make it active; that takes the SetPlayer call below.
    EXPECT_EQ(VaraZirizev::GetPlayer(), player);

    // Only the player that is not active can be talked to.
    EXPECT_FALSE(player->GetComponentInChildren<Hotspot>()->IsOn());
    EXPECT_TRUE(second->GetComponentInChildren<Hotspot>()->IsOn());
    // No frame runs between the switch and the checks, so both hotspots have to change within this
    // call.
    VaraZirizev::SetPlayer(second);
    EXPECT_TRUE(player->GetComponentInChildren<Hotspot>()->IsOn());
    EXPECT_FALSE(second->GetComponentInChildren<Hotspot>()->IsOn());
}

TEST_F(PlayerRosterTest, WithoutSwitchingTheDefaultPlayerIsSpawned)
{
    // Neither playerSwitching nor a players list is given, so the single player entry is used, and
    // its ID comes out as 0.
    StartWithRoster(R"({"player": "templates/Hero.json"})");
    const Ref<Player> player = VaraZirizev::GetPlayer();
    ASSERT_TRUE(player);
    EXPECT_EQ(player->ID(), 0);
    EXPECT_EQ(spawned.size(), 1u);
}

TEST_F(PlayerRosterTest, ARemovedPlayerIsHiddenAndIntangibleAtOnceAndGoneAfterTheFrame)
{
    StartWithRoster(R"({"playerSwitching": "Allow", "players": [{"playerOb": "templates/Hero.json", "ID": 0},
        {"playerOb": "templates/Hero.json", "ID": 1}]})");
    const PlayerPrefab& entry = GetSettings()->players[1];
    const Ref<Player> second = entry.GetSceneInstance(true);
    ASSERT_TRUE(second);

    // The object outlives this call, which is why its components can still be read on the next two
    // lines.
    entry.RemoveFromScene();
    EXPECT_FALSE(second->GetComponent<Engine::Renderer>()->Enabled());
    EXPECT_TRUE(second->GetComponent<Engine::Collider2D>()->isTrigger);
    RunFrames(2);
    // A Ref tests false once its object is destroyed, so the old handle itself shows that the
    // player is gone.
    EXPECT_FALSE(second);
    // Passing false looks without spawning. With true the entry would create a new instance and
    // hide whether the old one had gone.
    EXPECT_FALSE(entry.GetSceneInstance(false));
    EXPECT_TRUE(VaraZirizev::GetPlayer());
}

TEST_F(PlayerRosterTest, ASavedRecordKeepsNoWalkFromAnEarlierSave_AndACustomAnimationComesBack)
{
    StartWithRoster(R"({"player": "templates/Hero.json"})");
    const Ref<Player> player = VaraZirizev::GetPlayer();
    player->GetTransform()->SetPosition({2, 1, 0});
    player->runningLocked = PlayerMoveLock::AlwaysRun;
    player->charState = CharState::Custom;

    // The record of an earlier save, taken while the player walked a path.
    PlayerData record;
    // SaveData fills the caller's record in place, so these stale values survive unless it clears
    // them itself, even when the player has no path now.
    record.playerPathData = "1:0:0|2:0:0";
    record.playerActivePath = 42;
    record.playerLockedPath = true;
    player->SaveData(record);
    EXPECT_EQ(record.playerPathData, "");
    EXPECT_EQ(record.playerActivePath, 0);
    EXPECT_FALSE(record.playerLockedPath);
    EXPECT_EQ(record.playerLocX, 2);
    EXPECT_EQ(record.playerRunLock, static_cast<int>(PlayerMoveLock::AlwaysRun));

    // Every value is moved away from what was saved; otherwise the checks below would pass even if
    // LoadData did nothing.
    player->GetTransform()->SetPosition({});
    player->runningLocked = PlayerMoveLock::Free;
    player->charState = CharState::Idle;
    player->LoadData(record);
    EXPECT_EQ(player->GetTransform()->Position(), Engine::Vector3(2, 1, 0));
    EXPECT_EQ(player->runningLocked, PlayerMoveLock::AlwaysRun);
    // The custom animation it was playing comes back with it.
    EXPECT_EQ(player->charState, CharState::Custom);
}

} // namespace

namespace
{

/// Characters save their head target and their own sorting map by constant ID, and say when one has none.
class CharacterLooksSaved : public GameTest
{
protected:
    void StartWith(int lampID, int mapID)
    {
        // Returns a component entry with a leading comma, to follow an existing one in the list.
        // An ID of 0 gives an empty string, so StartWith(5, 0) gives the lamp a ConstantID and the
        // map none.
        const auto idOf = [](int id) {
            return id ? fmt::format(R"(, {{"type": "ConstantID", "constantID": {}}})", id) : std::string();
        };
        WriteContent("templates/Hero.json", heroTemplate);
        PatchManager("SettingsManager", R"({"player": "templates/Hero.json"})");
        // Doubled braces come out of fmt::format as single JSON braces; the two plain {} take the
        // optional ID components, lamp first.
        WriteGameScene("Main", fmt::format(R"(
            {{"name": "Lamp", "position": [3, 0, 0], "components": [{{"type": "Marker"}}{}]}},
            {{"name": "Map", "components": [{{"type": "SortingMap"}}{}]}},
            {{"name": "Bob", "components": [{{"type": "NPC"}}, {{"type": "SpriteRenderer", "sortingOrder": 4}},
                {{"type": "FollowSortingMap", "customSortingMap": "Map"}}]}})",
                                           idOf(lampID), idOf(mapID)));
        Start();
        // Drops the warnings of the start, so that the tests can compare exactly those caused by
        // saving.
        TakeWarnings();
        lamp = Find("Lamp")->GetTransform();
        bob = Find<NPC>("Bob");
        // The offset's y of 1 is what later appears as headTargetY.
        bob->SetHeadTurnTarget(lamp, {0, 1, 0}, false, HeadFacing::Manual);
    }

    Ref<Transform> lamp;
    Ref<NPC> bob;
};

TEST_F(PlayerRosterTest, UnderAnAnimatorACustomAnimationIsSavedOnlyWithTheAnimatorsState)
{
    StartWithRoster(R"({"player": "templates/Hero.json"})");
    const Ref<Player> player = VaraZirizev::GetPlayer();
    player->charState = CharState::Custom;
    player->GetGameObject()->AddComponent<Engine::Animator>();
    PlayerData record;
    player->SaveData(record);
    EXPECT_FALSE(record.inCustomCharState) << "without its state saved, the animator could not play it again";

    // The same player and record are used again, so the added component is the only reason the
    // flag turns true.
    player->GetGameObject()->AddComponent<RememberAnimator>();
    player->SaveData(record);
    EXPECT_TRUE(record.inCustomCharState);
}

} // namespace

TEST_F(CharacterLooksSaved, ByTheirConstantIDs)
{
    StartWith(5, 6);
    // An NPC takes a record and returns the filled one, whereas the player writes into the record
    // it is passed.
    const NPCData npc = bob->SaveData({});
    EXPECT_TRUE(npc.isHeadTurning);
    EXPECT_EQ(npc.headTargetID, 5);
    EXPECT_EQ(npc.headTargetY, 1);
    EXPECT_EQ(npc.customSortingMapID, 6);
    EXPECT_EQ(npc.sortingOrder, 4);

    const Ref<Player> player = VaraZirizev::GetPlayer();
    PlayerData record;
    player->SaveData(record);
    EXPECT_FALSE(record.isHeadTurning) << "no head target";
    // This lamp has constant ID 5, so a missing ID cannot be why the target is left out; the
    // facing kind alone decides it.
    player->SetHeadTurnTarget(lamp, {}, false, HeadFacing::Hotspot);
    player->SaveData(record);
    EXPECT_FALSE(record.isHeadTurning) << "a hotspot's pull on the head is not saved";
    EXPECT_TRUE(TakeWarnings().empty());
}

TEST_F(CharacterLooksSaved, WithAWarningForWhatHasNoConstantID)
{
    StartWith(0, 0);
    const NPCData npc = bob->SaveData({});
    EXPECT_EQ(npc.headTargetID, 0);
    EXPECT_EQ(npc.customSortingMapID, 0);
    // ElementsAre demands exactly these two warnings in this order, head target before sorting
    // map. Taking them also empties the list for the player's check below.
    EXPECT_THAT(TakeWarnings(),
                testing::ElementsAre(
                    HasSubstr("The NPC Bob's head-turning target Transform, Lamp, was not saved because it has no "
                              "Constant ID"),
                    HasSubstr("The NPC Bob's SortingMap, Map, was not saved because it has no Constant ID")));

    const Ref<Player> player = VaraZirizev::GetPlayer();
    // Manual facing is needed here, because a Hotspot target is skipped without a warning.
    player->SetHeadTurnTarget(lamp, {}, false, HeadFacing::Manual);
    PlayerData record;
    player->SaveData(record);
    EXPECT_THAT(TakeWarnings(), testing::ElementsAre(HasSubstr(
                                    "The Player's head-turning target Transform, Lamp, was not saved because it has "
                                    "no Constant ID")));
}
