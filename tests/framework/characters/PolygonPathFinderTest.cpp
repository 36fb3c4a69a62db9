#include "tests/framework/characters/NavigationScene.h"

#include "framework/characters/Char.h"
#include "framework/characters/NavigationMesh.h"
#include "framework/core/StateHandler.h"

#include "engine/core/Random.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Physics2D.h"

using namespace Ovix;
using Engine::Vector2, Engine::Vector3;
using testing::ElementsAre;

namespace
{

constexpr std::string_view room = "[[0, 0], [10, 0], [10, 4], [0, 4]]";
constexpr std::string_view square = "[[0, 0], [10, 0], [10, 10], [0, 10]]";

/// An object whose polygon collider is cut out of the area when it is among the area's holes.
std::string Hole(std::string_view name, std::string_view path)
{
    return R"({"name": ")" + std::string(name) + R"(", "components": [{"type": "PolygonCollider2D", "paths": [)" +
           std::string(path) + "]}]}";
}

/// The fields of an area without evasion whose holes are the named objects.
std::string HoleFields(std::string_view names)
{
    return R"("characterEvasion": "None", "polygonColliderHoles": [)" + std::string(names) + "]";
}

/// A 10 x 4 room with a 2 x 2 pillar in its middle.
const std::string pillar = Hole("Pillar", "[[4, 1], [6, 1], [6, 3], [4, 3]]");

} // namespace

TEST_F(NavigationScene, AWalkRoundTheInnerCornerOfAnLGoesThroughThatCorner)
{
    StartOn(lShape);
    EXPECT_TRUE(Engine().is2D);

    const std::vector<Vector3> path = Path({9, 1}, {1, 9});
    EXPECT_THAT(path, ElementsAre(IsNear(Vector3(2, 2, 0)), IsNear(Vector3(1, 9, 0))));
}

TEST_F(NavigationScene, AClearStraightLineAnswersTheTargetAloneEvenOffTheArea)
{
    StartOn(lShape);
    EXPECT_THAT(Path({1, 1}, {1, 9}), ElementsAre(IsNear(Vector3(1, 9, 0))));
    // The line only has to touch the area, so a target just outside its edge is reached straight.
    EXPECT_THAT(Path({1, 1}, {1, 10.01f}), ElementsAre(IsNear(Vector3(1, 10.01f, 0))));
}

TEST_F(NavigationScene, APathGoesRoundAHoleByItsCorners)
{
    StartOn(room, HoleFields(R"("Pillar")"), pillar);

    const std::vector<Vector3> path = Path({1, 2}, {9, 2});
    ASSERT_EQ(path.size(), 3u);
    // Over the pillar or under it, by the two corners of one side.
    const float side = path[0].y;
    EXPECT_TRUE(side == 3 || side == 1) << side;
    EXPECT_THAT(path[0], IsNear(Vector3(4, side, 0)));
    EXPECT_THAT(path[1], IsNear(Vector3(6, side, 0)));
    EXPECT_THAT(path[2], IsNear(Vector3(9, 2, 0)));
    EXPECT_TRUE(StaysOnArea({1, 2}, path));
}

TEST_F(NavigationScene, APathSlipsThroughTheGapBetweenTwoHoles)
{
    // Two walls across a 10 x 10 room leave a gap between (4.5, 5) and (5.5, 5), and reach past the room's sides.
    StartOn(square, HoleFields(R"("West", "East")"),
            Hole("West", "[[-1, 4.8], [4.5, 4.8], [4.5, 5.2], [-1, 5.2]]") + ", " +
                Hole("East", "[[5.5, 4.8], [11, 4.8], [11, 5.2], [5.5, 5.2]]"));

    const std::vector<Vector3> path = Path({2, 2}, {2, 8});
    EXPECT_THAT(path,
                ElementsAre(IsNear(Vector3(4.5f, 4.8f, 0)), IsNear(Vector3(4.5f, 5.2f, 0)), IsNear(Vector3(2, 8, 0))));
    EXPECT_TRUE(StaysOnArea({2, 2}, path));
}

TEST_F(NavigationScene, AnEnclosedTargetIsWalkedToStraightAfterAWarning)
{
    // Four walls that overlap at their ends close off the middle of the room: overlapping holes stay holes.
    StartOn(square, HoleFields(R"("South", "North", "West", "East")"),
            Hole("South", "[[3, 3], [7, 3], [7, 3.5], [3, 3.5]]") + ", " +
                Hole("North", "[[3, 6.5], [7, 6.5], [7, 7], [3, 7]]") + ", " +
                Hole("West", "[[3, 3], [3.5, 3], [3.5, 7], [3, 7]]") + ", " +
                Hole("East", "[[6.5, 3], [7, 3], [7, 7], [6.5, 7]]"));

    EXPECT_THAT(Path({1, 1}, {5, 5}), ElementsAre(IsNear(Vector3(5, 5, 0))));
    EXPECT_THAT(Warnings(), ElementsAre("Pathfinding error - cannot build spanning tree from (1.00, 1.00) to "
                                        "(5.00, 5.00)"));
}

TEST_F(NavigationScene, ATargetOnAnotherIslandIsReachedAtTheNearestPointOfTheWalkersOwn)
{
    StartOn("[[0, 0], [4, 0], [4, 4], [0, 4]]", R"("characterEvasion": "None")", {},
            "[[6, 0], [10, 0], [10, 4], [6, 4]]");

    // The edges are sampled every tenth of their length: (4, 0.8) and (4, 1.2) are as near, and the first wins.
    EXPECT_THAT(Path({1, 1}, {9, 1}), ElementsAre(IsNear(Vector3(4, 0.8f, 0))));
}

TEST_F(NavigationScene, ATargetOffTheAreaIsCorrectedToTheNearestPointOfItsEdge)
{
    StartOn(lShape);
    // (5, 7.6) is off the L; the nearest sampled point of its edges is (2, 7.6), reached round the inner corner.
    const std::vector<Vector3> path = Path({9, 1}, {5, 7.6f});
    ASSERT_EQ(path.size(), 2u);
    EXPECT_THAT(path[0], IsNear(Vector3(2, 2, 0)));
    EXPECT_THAT(path[1], IsNear(Vector3(2, 7.6f, 0), 0.01f));
}

TEST_F(NavigationScene, AHoleAddedOrRemovedChangesTheVeryNextPath)
{
    StartOn(room, R"("characterEvasion": "None")", pillar);
    NavigationMesh& mesh = *Find("Mesh")->GetComponent<NavigationMesh>();
    const Ref<Engine::PolygonCollider2D> pillar = Find("Pillar")->GetComponent<Engine::PolygonCollider2D>();
    EXPECT_THAT(Path({1, 2}, {9, 2}), ElementsAre(IsNear(Vector3(9, 2, 0))));

    mesh.AddHole(pillar);
    EXPECT_EQ(Path({1, 2}, {9, 2}).size(), 3u);
    EXPECT_TRUE(pillar->isTrigger);
    EXPECT_THAT(Warnings(), ElementsAre("Changes to Mesh's holes will not be saved because it has no "
                                        "RememberNavMesh2D script"));

    mesh.RemoveHole(pillar);
    EXPECT_THAT(Path({1, 2}, {9, 2}), ElementsAre(IsNear(Vector3(9, 2, 0))));
}

TEST_F(NavigationScene, AStartSnappedOntoACornerKeepsTheCachedGraphInStep)
{
    // From below the room, the start is pulled onto the corner (4, 0)... of the outline, which is also a node of
    // the cached graph. Were it left out of the node list, every later corner would be read with another's weights.
    StartOn(room, HoleFields(R"("Pillar")"), Hole("Pillar", "[[3, 0.5], [5, 0.5], [5, 3.5], [3, 3.5]]"));
    const std::vector<Vector3> path = Path({0, -0.5f}, {9, 2});
    ASSERT_FALSE(path.empty());
    EXPECT_THAT(path.back(), IsNear(Vector3(9, 2, 0)));
    EXPECT_TRUE(StaysOnArea({0, 0}, path));
    for (std::size_t i = 1; i < path.size(); ++i)
        EXPECT_GT(Engine::Math::Distance(path[i], path[i - 1]), 1e-4f) << "repeated point " << i;
}

TEST_F(NavigationScene, HolesResetOnAnotherAreaDoNotLeakIntoTheActiveOne)
{
    StartOn(room, HoleFields(R"("Pillar")"),
            pillar + R"(, {"name": "Other", "components": [{"type": "PolygonCollider2D", "isTrigger": true,
                 "paths": [[[20, 0], [30, 0], [30, 4], [20, 4]]]}, {"type": "NavigationMesh"}]})");
    // A load cuts holes into an area that is off, through the engine.
    Engine().ResetHoles(Find("Other")->GetComponent<NavigationMesh>());

    const std::vector<Vector3> path = Path({1, 2}, {9, 2});
    ASSERT_EQ(path.size(), 3u);
    EXPECT_TRUE(StaysOnArea({1, 2}, path));
}

TEST_F(NavigationScene, SearchRadiusFollowsAccuracy)
{
    StartOn(lShape, R"("characterEvasion": "None", "accuracy": 0)");
    EXPECT_FLOAT_EQ(Engine().searchRadius, 0.1f);
    Find("Mesh")->GetComponent<NavigationMesh>()->accuracy = 1;
    Path({9, 1}, {1, 9});
    EXPECT_FLOAT_EQ(Engine().searchRadius, 0.02f);
}

class StandingCharacters : public NavigationScene
{
public:
    Ref<Char> Stander(Vector2 at, CharState state = CharState::Idle)
    {
        const Ref<Engine::GameObject> object = AddObject("Stander", Vector3(at, 0));
        object->AddComponent<Engine::CircleCollider2D>()->SetRadius(0.5f);
        const Ref<Char> character = object->AddComponent<Char>();
        character->charState = state;
        GetStateHandler()->Register(character);
        return character;
    }
};

TEST_F(StandingCharacters, AnIdleCharacterInTheWayIsWalkedRound)
{
    StartOn(lShape, R"("characterEvasion": "OnlyStationaryCharacters")");
    Warnings();
    TakeInfos();
    const Ref<Char> npc = Stander({5, 1});

    const std::vector<Vector3> path = Path({9, 1}, {1, 1});
    ASSERT_EQ(path.size(), 2u);
    EXPECT_NEAR(path[0].x, 5, 1e-3f);
    EXPECT_NEAR(std::abs(path[0].y - 1), 0.5f, 1e-3f);
    EXPECT_THAT(path[1], IsNear(Vector3(1, 1, 0)));
    EXPECT_TRUE(npc->GetComponent<Engine::CircleCollider2D>()->isTrigger);

    // The character itself walks straight through its own place.
    EXPECT_THAT(Path({9, 1}, {1, 1}, npc), ElementsAre(IsNear(Vector3(1, 1, 0))));
}

TEST_F(StandingCharacters, AMovingCharacterIsCutOutOnlyWhenAllCharactersAre)
{
    StartOn(lShape, R"("characterEvasion": "OnlyStationaryCharacters")");
    Stander({5, 1}, CharState::Move);
    EXPECT_EQ(Path({9, 1}, {1, 1}).size(), 1u);

    Find("Mesh")->GetComponent<NavigationMesh>()->characterEvasion = Ovix::CharacterEvasion::AllCharacters;
    EXPECT_EQ(Path({9, 1}, {1, 1}).size(), 2u);
    TakeInfos();
}

TEST_F(StandingCharacters, AnAreaOfOtherThanUnitScaleGetsNoCutOutsAndSaysSoOnEverySearch)
{
    StartOn(lShape, R"("characterEvasion": "OnlyStationaryCharacters")");
    TakeInfos();
    Find("Mesh")->GetTransform()->SetLocalScale({2, 2, 1});
    Stander({5, 1});
    Path({9, 1}, {1, 1});
    Path({9, 1}, {1, 1});
    const std::string warning = "Cannot create evasion Polygons inside NavMesh 'Mesh' because it has a non-unit scale.";
    EXPECT_THAT(Warnings(), ElementsAre(warning, warning));
}

TEST_F(NavigationScene, LineClearanceAgreesWithACircleQueryAtEverySample)
{
    // Lines between corners, along edges and across holes, and between random points in and round the room: the
    // samples that the area's own shape vouches for must be exactly those that the physics would have found.
    StartOn(room, HoleFields(R"("Pillar", "Notch")"),
            pillar + ", " + Hole("Notch", "[[7, -1], [8, -1], [8, 1.5], [7, 1.5]]"));
    NavigationEngine_PolygonCollider& engine = Engine();
    std::vector<Vector2> points = {{0, 0}, {10, 0}, {10, 4},   {0, 4},    {4, 1}, {6, 1}, {6, 3},   {4, 3},
                                   {7, 0}, {8, 0},  {7, 1.5f}, {8, 1.5f}, {1, 2}, {9, 2}, {5, 3.5f}};
    Engine::Random::Seed(3);
    for (int i = 0; i < 40; ++i)
        points.emplace_back(Engine::Random::Range(-0.5f, 10.5f), Engine::Random::Range(-0.5f, 4.5f));

    int clear = 0;
    for (const Vector2& from : points)
        for (const Vector2& to : points)
        {
            const bool expected = PlainLineClear(from, to);
            clear += expected;
            EXPECT_EQ(engine.IsLineClear(from, to), expected)
                << from.x << "," << from.y << " to " << to.x << "," << to.y;
        }
    // Both answers were met often enough to mean something.
    EXPECT_GT(clear, 300);
    EXPECT_LT(clear, int(points.size() * points.size()) - 300);
}

namespace
{

/// A path request, with the characters standing in the way.
struct SearchCase
{
    std::string_view name;
    std::string_view paths;
    std::string meshFields;
    std::string objects;
    std::vector<Vector2> standers;
    Vector2 from, to;
};

void PrintTo(const SearchCase& search, std::ostream* out)
{
    *out << search.name;
}

} // namespace

class OptimisedSearch : public StandingCharacters, public testing::WithParamInterface<SearchCase>
{
public:
    /// The whole weight matrix, filled before Dijkstra runs over it, and the answer built from it.
    std::vector<Vector3> PlainPath(Vector2 origin, Vector2 target, bool useCache)
    {
        NavigationEngine_PolygonCollider& engine = Engine();
        if (PlainLineClear(origin, target))
            return {Vector3(target, 0)};
        const Engine::PolygonCollider2D& poly = *Find("Mesh")->GetComponent<Engine::PolygonCollider2D>();
        const Vector2 start = engine.GetNearestToMesh(origin, poly, false);
        const Vector2 end = engine.GetNearestToMesh(target, poly, false);
        std::vector<Vector2> nodes = {start, end};
        for (const Vector2& corner : engine.allVertexData[0])
            if (useCache || (Engine::Math::SqrMagnitude(corner - start) >= 1e-10f &&
                             Engine::Math::SqrMagnitude(corner - end) >= 1e-10f))
                nodes.push_back(corner);

        const std::size_t n = nodes.size();
        std::vector<float> weight(n * n, -1);
        for (std::size_t i = 0; i < n; ++i)
            for (std::size_t j = i + 1; j < n; ++j)
                if (PlainLineClear(nodes[i], nodes[j]))
                    weight[i * n + j] = weight[j * n + i] = Engine::Math::Distance(nodes[i], nodes[j]);

        std::vector<float> distance(n, Engine::Math::infinity);
        std::vector<int> precede(n, 100000);
        std::vector<bool> visited(n, false);
        distance[0] = 0;
        for (std::size_t current = 0; current != 1;)
        {
            visited[current] = true;
            for (std::size_t k = 0; k < n; ++k)
            {
                const float w = weight[current * n + k];
                const float candidate = visited[k] || w == -1 ? Engine::Math::infinity : distance[current] + w;
                if (candidate < distance[k])
                {
                    distance[k] = candidate;
                    precede[k] = int(current);
                }
            }
            std::size_t next = n;
            for (std::size_t k = 0; k < n; ++k)
                if (!visited[k] && distance[k] < Engine::Math::infinity && (next == n || distance[k] < distance[next]))
                    next = k;
            if (next == n)
                return {Vector3(target, 0)};
            current = next;
        }

        std::vector<Vector3> path;
        for (int node = 1;; node = precede[std::size_t(node)])
        {
            const Vector3 at(nodes[std::size_t(node)], 0);
            if (path.empty() || Engine::Math::SqrMagnitude(path.back() - at) >= 1e-10f)
                path.insert(path.begin(), at);
            if (node == 0)
                break;
        }
        if (path.size() >= 2)
            path.erase(path.begin());
        return path;
    }
};

TEST_P(OptimisedSearch, FindsThePathsOfThePlainSampledSearch)
{
    const SearchCase& search = GetParam();
    StartOn(search.paths, search.meshFields, search.objects);
    for (const Vector2& at : search.standers)
        Stander(at);

    // Twice, so that the second search reads what the first left in the graph.
    for (int round = 0; round < 2; ++round)
    {
        const std::vector<Vector3> path = Path(search.from, search.to);
        const bool useCache = Find("Mesh")->GetComponent<NavigationMesh>()->characterEvasion == CharacterEvasion::None;
        EXPECT_EQ(path, PlainPath(search.from, search.to, useCache)) << "round " << round;
        ASSERT_GT(path.size(), 1u) << "the case should need a search";
        EXPECT_THAT(path.back(), IsNear(Vector3(search.to, 0)));
    }
    Warnings();
    TakeInfos();
}

INSTANTIATE_TEST_SUITE_P(
    MeshesWithHolesAndCutOuts, OptimisedSearch,
    testing::Values(SearchCase{"RoundAPillar", room, HoleFields(R"("Pillar")"), pillar, {}, {1, 2}, {9, 2}},
                    // Another collider on the area's layer makes a way out of the room: the path ends on it.
                    SearchCase{"OntoAPlankOnTheLayer",
                               room,
                               HoleFields(R"("Pillar")"),
                               pillar +
                                   R"(, {"name": "Plank", "layer": "NavMesh", "position": [5.75, 4.75], "components":
                       [{"type": "BoxCollider2D", "isTrigger": true, "size": [2.5, 2.5]}]})",
                               {},
                               {1, 2},
                               {5, 5.5f}},
                    SearchCase{"ThroughAGap",
                               square,
                               HoleFields(R"("West", "East")"),
                               Hole("West", "[[-1, 4.8], [4.5, 4.8], [4.5, 5.2], [-1, 5.2]]") + ", " +
                                   Hole("East", "[[5.5, 4.8], [11, 4.8], [11, 5.2], [5.5, 5.2]]"),
                               {},
                               {2, 2},
                               {2, 8}},
                    SearchCase{"FromOffTheAreaOntoACorner",
                               room,
                               HoleFields(R"("Pillar")"),
                               Hole("Pillar", "[[3, 0.5], [5, 0.5], [5, 3.5], [3, 3.5]]"),
                               {},
                               {0, -0.5f},
                               {9, 2}},
                    SearchCase{"RoundAStanderInAnL",
                               NavigationScene::lShape,
                               R"("characterEvasion": "OnlyStationaryCharacters")",
                               {},
                               {{5, 1}},
                               {9, 1},
                               {1, 1}},
                    SearchCase{"RoundHolesAndStanders",
                               square,
                               R"("characterEvasionPoints": "Sixteen", "polygonColliderHoles": ["Pillar", "Block"])",
                               Hole("Pillar", "[[4, 1], [6, 1], [6, 3], [4, 3]]") + ", " +
                                   Hole("Block", "[[2, 5], [7, 4.5], [8, 6], [3, 7]]"),
                               {{5, 8}, {8, 3}, {1.5f, 4}},
                               {1, 1},
                               {9, 9}}),
    [](const testing::TestParamInfo<SearchCase>& info) { return std::string(info.param.name); });
