/*
 * Sends a character across an L-shaped area with the path-finding action and checks his route, his
 * final facing, the time limit and the case where he is already there. StartOnTheL builds the
 * scene and finds the walker and his goal, and must be called before Walk, which puts the action
 * into a cutscene and starts it. The tests then step the game and watch whether the list is still
 * running.
 */
#include "tests/framework/characters/NavigationScene.h"

#include "framework/actionlists/Cutscene.h"
#include "framework/actions/character/ActionCharPathFind.h"
#include "framework/characters/Marker.h"
#include "framework/characters/NPC.h"
#include "framework/characters/Paths.h"

using namespace Ovix;
using Engine::Ref;
using Engine::Vector3;

namespace
{

/// A sailor at (9, 1) on the L-shaped area, and a marker "Berth" at the far end of its other arm.
class CharacterPathFinding : public NavigationScene
{
public:
    // The berth's position is JSON text for an array of three numbers, pasted into the scene as it
    // stands.
    void StartOnTheL(std::string_view berthAt = "[1, 9, 0]")
    {
        PatchManager("SettingsManager", R"({"movementMethod": "None", "cameraPerspective": "TwoD"})");
        StartOn(lShape, R"("characterEvasion": "None")",
                std::string(R"({"name": "Sailor", "position": [9, 1, 0], "components": [{"type": "NPC"}]},
                    {"name": "Berth", "position": )") +
                    std::string(berthAt) + R"(, "components": [{"type": "Marker"}]})");
        sailor = Find<NPC>("Sailor").As<Char>();
        berth = Find<Marker>("Berth");
    }

    Ref<Cutscene> Walk(std::shared_ptr<ActionCharPathFind> action)
    {
        const Ref<Cutscene> list = Add<Cutscene>("Script");
        list->actions = {std::move(action)};
        list->Interact();
        return list;
    }

    Ref<Char> sailor;
    Ref<Marker> berth;
};

TEST_F(CharacterPathFinding, TheWalkTurnsTheInnerCornerAndHoldsTheListUntilTheWalkerFacesLikeTheMarker)
{
    StartOnTheL();
    berth->GetTransform()->SetEulerAngles({0, 0, 90});
    const Ref<Cutscene> list = Walk(ActionCharPathFind::CreateNew(sailor, berth, PathSpeed::Walk, true, true, true));
    ASSERT_TRUE(sailor->GetPath());
    // The straight line from (9, 1) to (1, 9) passes through (5, 5), outside the L, so the path
    // needs a node at the inner corner.
    EXPECT_THAT(sailor->GetPath()->nodes, testing::Contains(IsNear(Vector3(2, 2, 0), 0.05f)));
    EXPECT_TRUE(list->AreActionsRunning());

    EXPECT_TRUE(RunUntil([&] { return !list->AreActionsRunning(); }));
    EXPECT_THAT(sailor->GetTransform()->Position(), IsNear(Vector3(1, 9, 0), 0.35f));
    EXPECT_FALSE(sailor->IsTurning()) << "the list waited for the turn to the marker's facing";
    EXPECT_THAT(sailor->GetTransform()->Forward(), IsNear(berth->ForwardDirection(), 0.05f));
    EXPECT_THAT(Warnings(), testing::IsEmpty());
}

TEST_F(CharacterPathFinding, ATimeLimitStopsTheWalkerWhereHeIsOrPutsHimAtTheEnd)
{
    for (const auto onLimit : {ActionCharPathFind::OnReachTimeLimit::StopMoving,
                               ActionCharPathFind::OnReachTimeLimit::TeleportToDestination})
    {
        SCOPED_TRACE(static_cast<int>(onLimit));
        // Puts the goal 8 units away along one arm, so that x alone shows how far the walker has
        // come: 9 at the start, 1 at the goal.
        StartOnTheL("[1, 1, 0]");
        auto action = ActionCharPathFind::CreateNew(sailor, berth);
        action->doTimeLimit = true;
        action->maxTime = 2;
        action->onReachTimeLimit = onLimit;
        const Ref<Cutscene> list = Walk(action);

        // Just past the limit of 2 seconds, when the walker is only about halfway.
        RunFor(2.1f);
        EXPECT_FALSE(list->AreActionsRunning());
        EXPECT_FALSE(sailor->GetPath());
        const float x = sailor->GetTransform()->Position().x;
        if (onLimit == ActionCharPathFind::OnReachTimeLimit::StopMoving)
            EXPECT_GT(x, 3) << "stopped on the way, some 4 units along";
        else
            EXPECT_NEAR(x, 1, 0.01f);
        // Ends this round's game, as the next round starts a new one with the other outcome.
        Stop();
    }
}

TEST_F(CharacterPathFinding, AMarkerWithinTheThresholdFinishesAtOnceWithoutTurning)
{
    StartOnTheL("[9.05, 1, 0]");
    berth->GetTransform()->SetEulerAngles({0, 0, 90});
    const Vector3 facing = sailor->GetTransform()->Forward();
    ASSERT_THAT(berth->ForwardDirection(), testing::Not(IsNear(facing, 0.1f))) << "a turn would show";
    // The same arguments as for the long walk, facing included, so only the distance of 0.05
    // accounts for the missing turn.
    const Ref<Cutscene> list = Walk(ActionCharPathFind::CreateNew(sailor, berth, PathSpeed::Walk, true, true, true));
    EXPECT_FALSE(list->AreActionsRunning());
    EXPECT_FALSE(sailor->GetPath());
    // A turn that had been started would show within these frames.
    RunFrames(3);
    EXPECT_THAT(sailor->GetTransform()->Forward(), IsNear(facing));
}

} // namespace
