/*
 * Checks when a boundary area reports the player as present, and that a hotspot naming the area
 * gives the same answer. One test moves the player through the area and lets the engine raise the
 * triggers. The others call the trigger handlers directly, which gives them control over order,
 * repeats and empty colliders. Presence depends on the list of players inside, on who the active
 * player is and on a forced flag that overrides both.
 */
#include "engine/physics2d/Collider2D.h"
#include "framework/camera/InteractiveBoundary.h"
#include "framework/characters/Player.h"
#include "framework/core/VaraZirizev.h"
#include "framework/gameplay/Hotspot.h"
#include "tests/support/GameTest.h"

using namespace Ovix;

namespace
{

/// A 2D player and a boundary area three units to its right, with a hotspot that names the area.
class InteractiveBoundaryPresence : public GameTest
{
protected:
    // The template and the settings that name it must be written before Start, which builds the
    // player from them. The area spans x from 2 to 4, so the player starts outside it, and the
    // crate stands far enough away never to touch it.
    void SetUp() override
    {
        GameTest::SetUp();
        WriteContent("templates/Hero.json", R"({"name": "Hero", "components": [
            {"type": "Player", "animationEngine": "Legacy"}, {"type": "BoxCollider2D", "size": [0.5, 0.5]},
            {"type": "Rigidbody2D", "bodyType": "Kinematic"}]})");
        PatchManager("SettingsManager", R"({"player": "templates/Hero.json"})");
        WriteGameScene("Main", R"({"name": "Area", "position": [3, 0, 0], "components": [
                                       {"type": "BoxCollider2D", "size": [2, 2], "isTrigger": true},
                                       {"type": "InteractiveBoundary"}]},
                                   {"name": "Crate", "position": [20, 0, 0],
                                    "components": [{"type": "BoxCollider2D", "size": [0.5, 0.5]}]},
                                   {"name": "Door", "components": [{"type": "BoxCollider2D", "size": [1, 1]},
                                       {"type": "Hotspot", "interactiveBoundary": "Area"}]})");
        Start();
        // Drops the warnings the start has raised, so that they do not mix with those of a test.
        TakeWarnings();
        player = VaraZirizev::GetPlayer();
        boundary = Find<InteractiveBoundary>("Area");
        hotspot = Find<Hotspot>("Door");
    }

    Ref<Player> player;
    Ref<InteractiveBoundary> boundary;
    Ref<Hotspot> hotspot;
};

} // namespace

TEST_F(InteractiveBoundaryPresence, ThePlayerCountsWhileItStandsInsideTheArea)
{
    // Stops the test here if a lookup came back empty, before the references are used.
    ASSERT_TRUE(player && boundary && hotspot);
    EXPECT_FALSE(boundary->PlayerIsPresent());
    EXPECT_FALSE(hotspot->PlayerIsWithinBoundary());

    player->Teleport({3, 0, 0});
    // The teleport alone changes no list; the frames let the engine notice the overlap and call
    // the trigger handler.
    RunFrames(3);
    EXPECT_TRUE(boundary->PlayerIsPresent());
    EXPECT_TRUE(hotspot->PlayerIsWithinBoundary());

    player->Teleport({-3, 0, 0});
    RunFrames(3);
    EXPECT_FALSE(boundary->PlayerIsPresent());
    EXPECT_FALSE(hotspot->PlayerIsWithinBoundary());
}

TEST_F(InteractiveBoundaryPresence, OnlyTheActivePlayerIsListedAndOnlyOnce)
{
    const Ref<Engine::Collider2D> body = player->GetComponent<Engine::Collider2D>();
    const Ref<Engine::Collider2D> crate = Find<Engine::Collider2D>("Crate");
    boundary->OnTriggerEnter2D(crate);
    // An empty collider must be passed over without being read.
    boundary->OnTriggerEnter2D({});
    EXPECT_TRUE(boundary->playersPresent.empty()) << "other objects are ignored";

    boundary->OnTriggerEnter2D(body);
    // A second enter adds no second entry. Otherwise the single exit below would leave one behind
    // and the player would count as present for good.
    boundary->OnTriggerEnter2D(body);
    EXPECT_EQ(boundary->playersPresent.size(), 1u);
    boundary->OnTriggerExit2D(body);
    EXPECT_TRUE(boundary->playersPresent.empty()) << "one exit removes it";
    EXPECT_FALSE(boundary->PlayerIsPresent());

    // The list is empty at this point, so the answer comes from the flag alone.
    boundary->SetForcePresence(true);
    EXPECT_TRUE(boundary->PlayerIsPresent());
}

TEST_F(InteractiveBoundaryPresence, APlayerThatLeavesWhileInactiveIsNoLongerPresent)
{
    const Ref<Engine::Collider2D> body = player->GetComponent<Engine::Collider2D>();
    boundary->OnTriggerEnter2D(body);
    ASSERT_TRUE(boundary->PlayerIsPresent());

    VaraZirizev::SetPlayer({});
    EXPECT_FALSE(boundary->PlayerIsPresent()) << "no active player";
    // The exit arrives while there is no active player and must still take the body off the list.
    // If it were ignored, the player would count as present again as soon as it is made active.
    boundary->OnTriggerExit2D(body);
    VaraZirizev::SetPlayer(player);
    EXPECT_FALSE(boundary->PlayerIsPresent());

    // Listed but not active, the player would not count; the flag decides before either is asked.
    boundary->OnTriggerEnter2D(body);
    VaraZirizev::SetPlayer({});
    boundary->SetForcePresence(true);
    EXPECT_TRUE(boundary->PlayerIsPresent()) << "forced presence needs no player";
}
