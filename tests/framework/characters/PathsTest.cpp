/*
 * Checks which node a Paths component gives next, how it measures lengths, how points become
 * nodes, what a save restores, and how a NodeCommand starts its list. MakePath places the nodes at
 * x 0, 1, 2 and so on, so a node's index is also its x. Start() comes first wherever a test adds
 * objects or lists to the scene; only the static SetMaxDistances is tested without it.
 */
#include "framework/characters/Paths.h"
#include "framework/actionlists/ActionParameter.h"
#include "framework/actionlists/Cutscene.h"
#include "framework/save/Serializer.h"
#include "tests/support/GameTest.h"

#include "engine/core/Random.h"

using namespace Ovix;
using Engine::Vector3;
using testing::ElementsAre;

namespace
{

// One call of GetNextNode and its answer, where -1 means that the walk ends. As a previous node,
// -1 stands for a walk that has just begun.
struct NextNodeCase
{
    Ovix_PathType type;
    int nodeCount;
    int current;
    int previous;
    bool playerControlled;
    int expected;
};

} // namespace

class NodePaths : public GameTest
{
public:
    // The nodes are cleared first because a woken path already holds one at its object's position.
    // Without that, a count of 0 would not give an empty path and every index would be off by one.
    Ref<Paths> MakePath(Ovix_PathType type, int nodeCount)
    {
        const Ref<Paths> path = AddObject("Path", {0, 0, 0})->AddComponent<Paths>();
        path->pathType = type;
        path->nodes.clear();
        for (int i = 0; i < nodeCount; ++i)
            path->nodes.emplace_back(float(i), 0, 0);
        return path;
    }
};

TEST_F(NodePaths, TheNextNodeFollowsThePathType)
{
    Start();
    using T = Ovix_PathType;
    // In a ping-pong the previous node gives the direction: at node 2, coming from 3, the next is
    // 1. Player control overrides the type, so a loop ends at node 3 instead of going on to 0, and
    // a reverse path goes from 1 up to 2. The last two rows cover a random path with no nodes and
    // a type outside the enum.
    const NextNodeCase cases[] = {
        {T::Loop, 1, 0, -1, false, -1},       {T::Loop, 4, 2, 1, false, 3},
        {T::Loop, 4, 3, 2, false, 0},         {T::PingPong, 4, 3, 2, false, 2},
        {T::PingPong, 4, 2, 3, false, 1},     {T::PingPong, 4, 0, 1, false, 1},
        {T::PingPong, 4, 1, 0, false, 2},     {T::ForwardOnly, 4, 2, 1, false, 3},
        {T::ForwardOnly, 4, 3, 2, false, -1}, {T::ReverseOnly, 4, 2, 3, false, 1},
        {T::ReverseOnly, 4, 0, 1, false, -1}, {T::Loop, 4, 0, -1, true, 1},
        {T::Loop, 4, 3, 2, true, -1},         {T::ReverseOnly, 4, 1, 0, true, 2},
        {T::IsRandom, 0, 0, -1, false, -1},   {static_cast<T>(9), 4, 1, 0, false, -1},
    };
    for (const NextNodeCase& c : cases)
    {
        const Ref<Paths> path = MakePath(c.type, c.nodeCount);
        EXPECT_EQ(path->GetNextNode(c.current, c.previous, c.playerControlled), c.expected)
            << "type " << int(c.type) << " from " << c.current << " after " << c.previous;
    }
}

// Begins at the last node as if just come from 2, then feeds each answer back in.
TEST_F(NodePaths, APingPongWalkTurnsAtBothEnds)
{
    Start();
    const Ref<Paths> path = MakePath(Ovix_PathType::PingPong, 4);
    std::vector<int> visited{3};
    int previous = 2;
    for (int i = 0; i < 4; ++i)
    {
        const int next = path->GetNextNode(visited.back(), previous, false);
        // This has to come before the push, as afterwards back() would be the next node and the
        // direction would be lost.
        previous = visited.back();
        visited.push_back(next);
    }
    EXPECT_THAT(visited, ElementsAre(3, 2, 1, 0, 1));
    EXPECT_FALSE(path->WillStopAtNextNode(3));
}

// The fixed seed makes the run repeatable. Of three nodes only 0 and 2 may follow 1, and 200 draws
// are plenty to see both; the set sorts them for the comparison.
TEST_F(NodePaths, ARandomPathNeverAnswersTheCurrentNode)
{
    Start();
    Engine::Random::Seed(7);
    const Ref<Paths> path = MakePath(Ovix_PathType::IsRandom, 3);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i)
    {
        const int next = path->GetNextNode(1, 0, false);
        EXPECT_NE(next, 1);
        seen.insert(next);
    }
    EXPECT_THAT(seen, ElementsAre(0, 2));
}

// Waking replaces the first node, (9, 9), by the object's position (2, 3). The length is then 2,
// from x 2 to x 4 at the same height.
TEST_F(NodePaths, AWokenPathStartsAtItsObjectAndPausesNoLessThanZero)
{
    Start();
    const Ref<Engine::GameObject> object = AddJson(R"({"name": "Patrol", "position": [2, 3],
        "components": [{"type": "Paths", "nodePause": -1, "nodes": [[9, 9], [4, 3]]}]})");
    const Ref<Paths> path = object->GetComponent<Paths>();
    EXPECT_EQ(path->nodePause, 0);
    EXPECT_THAT(path->nodes, ElementsAre(IsNear(Vector3(2, 3, 0)), IsNear(Vector3(4, 3, 0))));
    EXPECT_FLOAT_EQ(path->GetTotalLength(), 2);
    EXPECT_THAT(path->Destination(), IsNear(Vector3(4, 3, 0)));
}

// The first point lies only 0.0005 from the object, so it adds no node of its own: the result is
// the object's position and the other two points, three nodes rather than four.
TEST_F(NodePaths, ACharactersOwnPathIsBuiltFromTheNavigationsPoints)
{
    Start();
    const Ref<Paths> path = MakePath(Ovix_PathType::PingPong, 3);
    // Given values here so that the checks below show them being reset. Commands left over would
    // fire at nodes they were not meant for.
    path->nodePause = 2;
    path->nodeCommands.resize(3);

    const Vector3 points[] = {{0.0005f, 0, 0}, {3, 0, 0}, {3, 4, 0}};
    path->BuildNavPath(points);
    EXPECT_EQ(path->pathType, Ovix_PathType::ForwardOnly);
    EXPECT_EQ(path->nodePause, 0);
    EXPECT_TRUE(path->nodeCommands.empty());
    EXPECT_THAT(path->nodes, ElementsAre(IsNear(Vector3(0, 0, 0)), IsNear(points[1]), IsNear(points[2])));
    EXPECT_FLOAT_EQ(path->GetLengthToNode(1), 3);
    EXPECT_FLOAT_EQ(path->GetLengthBetweenNodes(1, 2), 4);
    EXPECT_EQ(path->GetCommand(0), nullptr);

    // An empty route is ignored and the earlier nodes stay.
    path->BuildNavPath({});
    EXPECT_EQ(path->nodes.size(), 3u);
}

TEST_F(NodePaths, LongLegsAreSplitEvenly)
{
    const Vector3 points[] = {{0, 0, 0}, {2.5f, 0, 0}, {3, 0, 0}};
    EXPECT_THAT(Paths::SetMaxDistances(points, 1),
                ElementsAre(IsNear(points[0]), IsNear(Vector3(2.5f / 3, 0, 0)), IsNear(Vector3(5.0f / 3, 0, 0)),
                            IsNear(points[1]), IsNear(points[2])));
    EXPECT_EQ(Paths::SetMaxDistances(points, 0).size(), 3u);
}

// The nodes run from the object out to the given position, so a walker standing there has to take
// them from last to first.
TEST_F(NodePaths, AWalkBackToThePathIsFollowedInReverse)
{
    Start();
    const Ref<Paths> path = MakePath(Ovix_PathType::Loop, 2);
    path->RecalculateToCenter({3, 0, 0}, 1);
    EXPECT_EQ(path->pathType, Ovix_PathType::ReverseOnly);
    // The scene's engine goes straight there, so there is no leg between points to split.
    EXPECT_THAT(path->nodes, ElementsAre(IsNear(Vector3(0, 0, 0)), IsNear(Vector3(3, 0, 0))));
}

// The two paths differ in type, node count and pause, so a match can only come from restoring. The
// type is not carried over: the ping-pong comes back as ForwardOnly.
TEST_F(NodePaths, ASavedPathComesBackAsAForwardWalkThatFollowsHeight)
{
    Start();
    const Ref<Paths> saved = MakePath(Ovix_PathType::PingPong, 3);
    saved->nodes[2].y = 1.5f;
    const Ref<Paths> restored = MakePath(Ovix_PathType::Loop, 1);
    restored->nodePause = 1;

    Serializer::RestorePathData(*restored, Serializer::PathDataOf(*saved));
    EXPECT_EQ(restored->nodes, saved->nodes);
    EXPECT_EQ(restored->pathType, Ovix_PathType::ForwardOnly);
    EXPECT_TRUE(restored->affectY);
    EXPECT_EQ(restored->nodePause, 0);
}

TEST_F(NodePaths, ANodeCommandHandsTheWalkerToItsListAndRunsItUnlessTheWalkerWaitsForIt)
{
    Start();
    // The pause of one second keeps the list busy, so that it is still running when the test asks.
    const Ref<Cutscene> list = AddList(R"([{"type": "ActionPause", "timeToPause": 1}])", "Wave");
    list->useParameters = true;
    list->parameters.push_back(std::make_shared<ActionParameter>());
    const Ref<Engine::GameObject> walker = AddObject("Walker");

    NodeCommand command{.cutscene = list, .parameterID = 0, .pausesCharacter = true};
    command.SetParameter(ActionListSource::InScene, walker);
    EXPECT_EQ(list->parameters[0]->gameObject, walker);
    EXPECT_FALSE(list->AreActionsRunning());

    command.pausesCharacter = false;
    // The list has a single parameter and none with this ID. The new object is therefore stored
    // nowhere, yet the list still runs.
    command.parameterID = 5;
    command.SetParameter(ActionListSource::InScene, AddObject("Other"));
    EXPECT_EQ(list->parameters[0]->gameObject, walker);
    EXPECT_TRUE(list->AreActionsRunning());
}
