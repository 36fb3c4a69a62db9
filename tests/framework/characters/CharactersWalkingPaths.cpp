/*
 * Runs characters along paths in a 2D scene, frame by frame, and checks where they end up, how
 * fast they go and which state they are in. The fixture writes the settings and scene, starts the
 * game and finds the walker and an empty route; a test then fills in the nodes before it sets the
 * path. Progress is awaited through conditions with a time limit, mostly the one that says the
 * walker has stopped. Later tests cover following and evading a player, wall slowing, pauses,
 * physics bodies, turning first, and saving and loading.
 */
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "framework/characters/FollowSortingMap.h"
#include "framework/characters/NPC.h"
#include "framework/characters/Paths.h"
#include "framework/characters/Player.h"
#include "framework/characters/SortingMap.h"
#include "framework/core/EventManager.h"
#include "framework/core/VaraZirizev.h"
#include "framework/save/remember/NPCData.h"
#include "tests/support/GameTest.h"

#include <gmock/gmock.h>

using namespace Ovix;
using Engine::Ref;
using Engine::Vector3;

namespace
{

/// A 2D scene with a walker at the origin and a path object "Route" whose nodes the test sets.
class CharactersWalkingPaths : public GameTest
{
public:
    // Both arguments are pasted into the scene's JSON without a leading comma, which is added here
    // only when there is something to paste. `walkerFields` lands inside the NPC component, whose
    // closing brace follows it, so a caller can also close that component and open another one.
    // `objects` follows the route in the scene.
    void StartWith(std::string_view walkerFields = {}, std::string_view objects = {})
    {
        std::string scene = R"({"name": "Walker", "components": [{"type": "NPC")";
        if (!walkerFields.empty())
            scene += ", " + std::string(walkerFields);
        scene += R"(}]}, {"name": "Route", "components": [{"type": "Paths"}]})";
        if (!objects.empty())
            scene += ", " + std::string(objects);
        PatchManager("SettingsManager", R"({"cameraPerspective": "TwoD", "movingTurning": "Engine2D"})");
        WriteGameScene("Main", scene);
        Start();
        TakeWarnings(); // a scene without a player says so
        walker = Find<NPC>("Walker");
        route = Find<Paths>("Route");
    }

    Vector3 Position() const { return walker->GetTransform()->Position(); }
    // Both halves are needed. The path is already gone while the walker is still slowing down, and
    // a walker that turns before it sets off is idle with its walk still ahead.
    bool Stopped() const { return !walker->GetPath() && walker->charState == CharState::Idle; }

    Ref<NPC> walker;
    Ref<Paths> route;
};

TEST_F(CharactersWalkingPaths, AWalkerGoesAtItsSpeedTurnsTheWayItGoesAndStopsAtTheEnd)
{
    StartWith();
    route->nodes = {Vector3(0, 0, 0), Vector3(6, 0, 0)};
    // Node 0 is where the walker already stands, so it is sent to node 1 first.
    walker->SetPath(route, PathSpeed::Walk, 1, 0);

    // The walker speeds up gradually. Measuring starts only near full speed, so that half a second
    // at 2 units a second gives 1 unit.
    ASSERT_TRUE(RunUntil([&] { return walker->moveSpeed > 0.99f; }, 2));
    EXPECT_EQ(walker->charState, CharState::Move);
    const float before = Position().x;
    RunFor(0.5f);
    EXPECT_NEAR(Position().x - before, 1.0f, 0.05f) << "2 units a second at walking pace";
    EXPECT_NEAR(Position().y, 0, 1e-4f);

    // Left-handed: the look direction +x is a yaw of 90 degrees from +z.
    EXPECT_NEAR(walker->GetTransform()->Forward().x, 1, 1e-3f);
    EXPECT_NEAR(walker->GetTransform()->EulerAngles().y, 90, 0.5f);

    ASSERT_TRUE(RunUntil([&] { return Stopped(); }, 10));
    EXPECT_NEAR(Position().x, 6, 0.8f) << "the node is reached within the threshold and the walker slows to a stop";
    EXPECT_EQ(walker->moveSpeed, 0);
}

TEST_F(CharactersWalkingPaths, RunningDownTheScreenIsReducedAndAnInstantTurnFacesAtOnce)
{
    StartWith(R"("turnSpeed": -1)");
    // The node is far enough away that the walker cannot arrive, and slow down, while its speed is
    // measured: 2.5 seconds at 4.2 units a second make 10.5 units.
    route->nodes = {Vector3(0, 0, 0), Vector3(0, -20, 0)};
    walker->SetPath(route, PathSpeed::Run, 1, 0);
    RunFrame();
    // In 2D the look direction is (dx, 0, dy): straight down the screen faces -z.
    EXPECT_NEAR(walker->GetTransform()->Forward().z, -1, 1e-3f);
    ASSERT_TRUE(RunUntil([&] { return walker->moveSpeed > 2.99f; }, 2));
    const float before = Position().y;
    RunFor(0.5f);
    // 6 units a second x 0.7 x 0.5 seconds = 2.1 units.
    EXPECT_NEAR(before - Position().y, 2.1f, 0.05f)
        << "6 units a second running, times the vertical reduction of 0.7 for going straight down the screen";
}

TEST_F(CharactersWalkingPaths, ANodeAtAnotherDepthIsReachedByItsPlanarDistance)
{
    StartWith();
    // The walker stays at depth 0, so it never gets closer than 5 units to these nodes in three
    // dimensions. Arrival has to be judged by x and y alone.
    route->nodes = {Vector3(0, 0, 0), Vector3(2, 0, 5), Vector3(2, 2, 5)};
    walker->SetPath(route, 1, 0, true);
    std::vector<int> reached;
    const Engine::Subscription subscription =
        EventManager::OnCharacterReachNode.Subscribe([&](Ref<Char>, Ref<Paths>, int node) { reached.push_back(node); });
    ASSERT_TRUE(RunUntil([&] { return Stopped(); }, 10)) << "the depth gap alone must not hold the walker forever";
    // Node 0 is not reported, because the walk starts with node 1 as its target.
    EXPECT_THAT(reached, testing::ElementsAre(1, 2));
    EXPECT_NEAR(Position().x, 2, 0.8f);
    EXPECT_NEAR(Position().y, 2, 0.8f);
    EXPECT_NEAR(Position().z, 0, 1e-4f) << "2D movement leaves depth alone";
}

TEST_F(CharactersWalkingPaths, AnOwnPathRebuiltToWhereTheWalkerStandsEndsTheWalk)
{
    StartWith();
    const Vector3 far(5, 0, 0);
    // The points make up a path of the character's own, separate from the route object. The span
    // covers the single vector, which must live until the call returns.
    walker->MoveAlongPoints(std::span(&far, 1), false, false);
    ASSERT_TRUE(walker->IsPathfinding());
    RunFor(0.5f);
    ASSERT_EQ(walker->charState, CharState::Move);

    // The only point is now the walker's own position, so there is nowhere left to go. The path
    // must be dropped at once, while the walker still needs a moment to slow down from its walk,
    // hence the wait and the loose tolerance below.
    const Vector3 here = Position();
    walker->MoveAlongPoints(std::span(&here, 1), false, false);
    EXPECT_FALSE(walker->GetPath()) << "no path is left with an invalid target";
    ASSERT_TRUE(RunUntil([&] { return Stopped(); }, 2));
    EXPECT_NEAR(Position().x, here.x, 0.5f);
    EXPECT_TRUE(TakeWarnings().empty()) << "no invalid-target warning";
}

// The handler replaces the path while the walker is still dealing with the node it reached. The
// walker must then go on with the new path and its target, not step to the next node of the old
// one.
TEST_F(CharactersWalkingPaths, ANodeReachedHandlerMaySetAnotherPath)
{
    StartWith({}, R"({"name": "Detour", "components": [{"type": "Paths"}]})");
    const Ref<Paths> detour = Find<Paths>("Detour");
    route->nodes = {Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(2, 0, 0)};
    // The detour begins at the route's node 1, where the switch happens, and leads straight up.
    // The final x and y therefore tell which path was walked.
    detour->nodes = {Vector3(1, 0, 0), Vector3(1, 3, 0)};
    walker->SetPath(route, PathSpeed::Walk, 1, 0);

    std::vector<std::pair<std::string, int>> reached;
    const Engine::Subscription subscription =
        EventManager::OnCharacterReachNode.Subscribe([&](Ref<Char> character, Ref<Paths> path, int node) {
            reached.emplace_back(path->GetGameObject()->Name(), node);
            if (path == route && node == 1)
                character->SetPath(detour, PathSpeed::Walk, 1, 0);
        });
    ASSERT_TRUE(RunUntil([&] { return Stopped(); }, 10));
    // "Route" node 2 must be missing here, and the detour's own node 1 must not be skipped.
    EXPECT_THAT(reached, testing::ElementsAre(std::pair<std::string, int>("Route", 1),
                                              std::pair<std::string, int>("Detour", 1)));
    EXPECT_NEAR(Position().x, 1, 0.3f) << "the detour was walked, not the rest of the route";
    EXPECT_NEAR(Position().y, 3, 0.8f);
}

TEST_F(CharactersWalkingPaths, HaltStopsAtOnceAndRemembersThePathToResume)
{
    StartWith();
    route->nodes = {Vector3(0, 0, 0), Vector3(4, 0, 0)};
    walker->SetPath(route, PathSpeed::Walk, 1, 0);
    RunFor(0.5f);
    // Unlike the end of a path, a halt has no slowing down: state and speed are checked without
    // running a frame.
    walker->Halt();
    EXPECT_EQ(walker->charState, CharState::Idle);
    EXPECT_EQ(walker->moveSpeed, 0);
    EXPECT_EQ(walker->GetLastPath(), route);
    const Vector3 stood = Position();
    RunFor(0.5f);
    // An exact comparison, since a halted walker may not drift at all.
    EXPECT_EQ(Position(), stood);

    walker->ResumeLastPath();
    ASSERT_TRUE(RunUntil([&] { return Stopped(); }, 10));
    EXPECT_NEAR(Position().x, 4, 0.8f);

    walker->Teleport(Vector3(-3, 1, 0));
    EXPECT_EQ(Position(), Vector3(-3, 1, 0));
}

/// A player on the left of a walker that follows it or steps out of its way.
class NonPlayerCharacters : public CharactersWalkingPaths
{
public:
    // The player starts 6 units to the left. It is made the current player by hand, after the
    // scene has started, and the warnings up to then are thrown away.
    void StartWithPlayer(std::string_view walkerFields)
    {
        StartWith(walkerFields, R"({"name": "Hero", "position": [-6, 0, 0], "components": [{"type": "Player"}]})");
        player = Find<Player>("Hero");
        VaraZirizev::SetPlayer(player);
        TakeWarnings();
    }

    float Gap() const { return Engine::Math::Distance(Position(), player->GetTransform()->Position()); }

    Ref<Player> player;
};

TEST_F(NonPlayerCharacters, AFollowerWalksRunsAndStopsByItsDistances)
{
    StartWithPlayer({});
    // An empty target with `true` means the player. The numbers are the seconds between updates,
    // the minimum distance and the maximum distance.
    walker->FollowAssign({}, true, 0.1f, 2, 5);
    ASSERT_EQ(walker->GetFollowTarget(), Ref<Char>(player));
    RunFor(0.3f);
    EXPECT_TRUE(walker->isRunning) << "6 units away is beyond the maximum distance";
    ASSERT_TRUE(RunUntil([&] { return Gap() < 5; }, 5));
    // Running or walking is decided at the updates, 0.1 seconds apart, so the test gives it time
    // for the next one after the gap has closed to 5.
    RunFor(0.2f);
    EXPECT_FALSE(walker->isRunning) << "within the maximum distance it walks";
    ASSERT_TRUE(RunUntil([&] { return Stopped(); }, 10));
    // The minimum distance is 2; the rest is room for the path to end and the walker to slow down
    // between two updates.
    EXPECT_LT(Gap(), 2.6f);
    EXPECT_GT(Gap(), 1.0f) << "it stops short of the player";

    // A frequency of zero is refused with a warning, and the target that was being followed is
    // dropped as well.
    walker->FollowAssign({}, true, 0, 2, 5);
    EXPECT_FALSE(walker->GetFollowTarget());
    EXPECT_THAT(TakeWarnings(), testing::Contains(testing::HasSubstr("NPC Walker cannot follow because frequency was "
                                                                     "zero.")));
}

TEST_F(NonPlayerCharacters, AnIdleCharacterStepsOutOfThePlayersWay)
{
    StartWithPlayer(R"("moveOutOfPlayersWay": true, "minPlayerDistance": 3)");
    RunFor(0.2f);
    EXPECT_FALSE(walker->GetPath()) << "the player is far enough";
    // This leaves a gap of 1, below the minimum of 3, so the next frame has to start the evasion.
    player->Teleport(Vector3(-1, 0, 0));
    RunFrame();
    EXPECT_TRUE(walker->isEvadingPlayer);
    ASSERT_TRUE(walker->GetPath());
    // Away from the player by (3 - 1) x 1.2.
    EXPECT_NEAR(walker->GetTargetPosition(true).x, 2.4f, 1e-3f);
    ASSERT_TRUE(RunUntil([&] { return Stopped(); }, 10));
    // The target at x = 2.4 is 3.4 from the player at x = -1. The walker may stop up to 0.8 short
    // of it, which still leaves 2.6.
    EXPECT_GT(Gap(), 2.5f);
}

} // namespace

namespace
{

TEST_F(CharactersWalkingPaths, AWallAheadSlowsAWalkerThatReducesForWalls)
{
    StartWith(R"("doWallReduction": true, "wallDistance": 2)",
              R"({"name": "Wall", "position": [5, 0, 0], "components": [{"type": "BoxCollider2D", "size": [1, 4]}]})");
    // The wall's near face is at 5 - 0.5 = 4.5, so the route ends before it and the walker slows
    // without touching it.
    route->nodes = {Vector3(0, 0, 0), Vector3(3.5f, 0, 0)};
    walker->SetPath(route, PathSpeed::Walk, 1, 0);
    // Checked on the move, since the speeds must not have dropped to zero yet. At x = 3.2 the face
    // is 1.3 away, well inside the wall distance of 2.
    ASSERT_TRUE(RunUntil([&] { return Position().x > 3.2f; }, 5));
    EXPECT_LT(walker->wallReductionFactor, 0.9f) << "the wall's face is 1.5 units ahead or less";
    // The wall factor lowers the speed that the getter returns, not the stored one.
    EXPECT_LT(walker->GetMoveSpeed(), walker->moveSpeed);
}

TEST_F(CharactersWalkingPaths, ANodePauseWaitsBeforeTheNextNode)
{
    StartWith();
    route->nodes = {Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(1, 1, 0)};
    route->nodePause = 1;
    walker->SetPath(route, PathSpeed::Walk, 1, 0);
    // The pause begins on reaching node 1. The walker slows down as at a stop but keeps its path,
    // so the usual stop condition would not notice it.
    ASSERT_TRUE(RunUntil([&] { return walker->pausePath; }, 5));
    EXPECT_EQ(walker->charState, CharState::Decelerate);
    RunFor(0.8f);
    EXPECT_TRUE(walker->pausePath);
    // The target moves on to node 2 only when the pause is over: still 1 after 0.8 seconds, 2
    // after 1.2.
    EXPECT_EQ(walker->GetTargetNode(), 1);
    RunFor(0.4f);
    EXPECT_FALSE(walker->pausePath);
    EXPECT_EQ(walker->GetTargetNode(), 2);
}

} // namespace

namespace
{

TEST_F(CharactersWalkingPaths, ASavedRecordBringsBackTheRouteAndTheName)
{
    StartWith();
    const Vector3 points[] = {Vector3(2, 0, 0), Vector3(2, 2, 0)};
    walker->MoveAlongPoints(points, true, false);
    walker->SetName("Ferryman", 7);
    RunFor(0.3f);
    const NPCData saved = walker->SaveData({});
    EXPECT_FALSE(saved.pathData.empty());
    EXPECT_TRUE(saved.isRunning);

    // Path, name and facing are all changed before loading, so that the checks below can pass only
    // if the record restores them.
    walker->Halt();
    walker->SetName("Someone", -1);
    walker->SetRotation(0.0f);
    walker->LoadData(saved);
    EXPECT_TRUE(walker->IsPathfinding());
    EXPECT_TRUE(walker->isRunning);
    EXPECT_EQ(walker->GetName(), "Ferryman");
    EXPECT_EQ(walker->displayLineID, 7);
    EXPECT_NEAR(walker->GetTransform()->EulerAngles().y, saved.RotY, 0.01f) << "it faces as it did";
    ASSERT_TRUE(RunUntil([&] { return Stopped(); }, 10));
    EXPECT_NEAR(Position().x, 2, 0.8f);
    EXPECT_NEAR(Position().y, 2, 0.8f);

    // Without its path data the record can only refer to a path by ID, and no path in the scene
    // has this one. Loading then warns and leaves the walker without a path.
    NPCData lost = saved;
    lost.pathData.clear();
    lost.pathID = 424242;
    walker->LoadData(lost);
    EXPECT_FALSE(walker->GetPath());
    EXPECT_THAT(TakeWarnings(), testing::Contains(testing::HasSubstr(
                                    "Trying to assign a path for NPC Walker, but the path was not found")));
}

} // namespace

namespace
{

TEST_F(CharactersWalkingPaths, ABodyThatMovesTheWalkerCarriesItAlongThePath)
{
    // The two body types are moved in different ways, so each gets a game of its own: the dynamic
    // one is driven by a force, which is why its velocity alone is checked on the way.
    for (const char* bodyType : {"Kinematic", "Dynamic"})
    {
        StartWith(R"("useRigidbody2DForMovement": true, "ignoreGravity": true)");
        const Ref<GameObject> object = walker->GetGameObject();
        auto body = object->AddComponent<Engine::Rigidbody2D>();
        body->bodyType = std::string_view(bodyType) == "Kinematic" ? Engine::RigidbodyType2D::Kinematic
                                                                   : Engine::RigidbodyType2D::Dynamic;
        // With gravity a dynamic body would sink away from the line y = 0 that the route follows.
        body->gravityScale = 0;
        // The body is added after the character has woken up, so it has to be handed over here.
        walker->_rigidbody2D = body;
        route->nodes = {Vector3(0, 0, 0), Vector3(3, 0, 0)};
        walker->SetPath(route, PathSpeed::Walk, 1, 0);
        RunFor(0.5f);
        if (body->IsDynamic())
        {
            EXPECT_GT(body->velocity.x, 1) << "the force drives the body toward walking pace";
        }
        ASSERT_TRUE(RunUntil([&] { return Stopped(); }, 10)) << bodyType;
        EXPECT_NEAR(Position().x, 3, 0.8f) << bodyType;
        EXPECT_NEAR(Position().y, 0, 0.05f) << bodyType;
        Stop();
    }
}

} // namespace

namespace
{

TEST_F(CharactersWalkingPaths, AWalkerThatTurnsBeforeWalkingSetsOffOnlyOnceItFacesTheWay)
{
    StartWith(R"("turnBeforeWalking": true)");
    // The walker faces +z at first and straight down the screen is -z. That is a half turn, too
    // much for the single frame run below.
    walker->MoveToPoint(Vector3(0, -3, 0));
    EXPECT_TRUE(walker->IsTurningBeforeWalking());
    RunFrame();
    EXPECT_EQ(walker->charState, CharState::Idle);
    EXPECT_EQ(Position(), Vector3(0, 0, 0)) << "no step while it turns";

    ASSERT_TRUE(RunUntil([&] { return walker->charState == CharState::Move; }, 5));
    // It may set off before it faces the way exactly, once the angle is within the turning
    // threshold; the extra 0.5 degrees is slack for the check.
    EXPECT_LT(Engine::Math::Angle(walker->GetTransform()->Forward(), Vector3(0, 0, -1)),
              walker->turningAngleThreshold + 0.5f);
    ASSERT_TRUE(RunUntil([&] { return Stopped(); }, 10));
    EXPECT_NEAR(Position().y, -3, 0.8f);
}

} // namespace

// Given a path, the call acts only if that path is the one being walked. Given none, it ends
// whatever the character is doing, here a turn on the spot.
TEST_F(CharactersWalkingPaths, EndingAPathThatIsNotBeingWalkedLeavesTheWalkerAlone)
{
    StartWith();
    walker->SetLookDirection({-1, 0, 0}, false);
    RunFrame();
    ASSERT_TRUE(walker->IsTurning());

    walker->EndPath(route, true);
    EXPECT_TRUE(walker->IsTurning()) << "no path is walked, so not this one";
    walker->EndPath({}, true);
    EXPECT_FALSE(walker->IsTurning());
}

TEST_F(CharactersWalkingPaths, ASavedRecordBringsBackTheSortingLockTheMapAndTheDirections)
{
    // The first argument closes the NPC component early and opens a ConstantID one, which the
    // closing brace added by the fixture then completes. The map's own ID, 9, lets the record
    // refer to it.
    StartWith(R"("animationEngine": "Legacy"}, {"type": "ConstantID", "constantID": 5)",
              R"({"name": "Lane", "components": [{"type": "SortingMap"}, {"type": "ConstantID", "constantID": 9}]})");
    const Ref<Engine::GameObject> body = AddObject("Body");
    body->GetTransform()->SetParent(walker->GetTransform());
    const Ref<Engine::SpriteRenderer> renderer = body->AddComponent<Engine::SpriteRenderer>();
    const Ref<FollowSortingMap> follower = body->AddComponent<FollowSortingMap>();
    // The sprite child is built after the start, so the character is told about it and its
    // follower by hand.
    walker->spriteChild = body->GetTransform();
    walker->followSortingMap = follower;
    follower->SetSortingMap(Find<SortingMap>("Lane"));
    walker->SetSorting(7);
    walker->GetSpriteDirectionData().SetDirections(true, true, true, true, true, true, true, true);
    const NPCData saved = walker->SaveData({});

    // Undoes each saved part: the lock, the order, the chosen map and the directions. The follower
    // is updated after its flag is set, so that it really leaves "Lane" before the record is
    // loaded.
    walker->ReleaseSorting();
    renderer->sortingOrder = 0;
    follower->followSortingMap = true;
    follower->UpdateSortingMap();
    walker->GetSpriteDirectionData().SetDirections(true, false, false, false, false, false, false, false);
    walker->LoadData(saved);

    EXPECT_TRUE(follower->lockSorting);
    EXPECT_EQ(renderer->sortingOrder, 7);
    EXPECT_FALSE(follower->followSortingMap);
    EXPECT_EQ(follower->GetSortingMap(), Find<SortingMap>("Lane"));
    // One digit for each of the eight directions, 1 where it is on.
    EXPECT_EQ(walker->GetSpriteDirectionData().SaveData(), "11111111");
}
