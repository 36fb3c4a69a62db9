/*
 * Bakes a small walkable floor with a wall on it and checks both the paths the navigation engine
 * returns and the characters that agents move along them. StartOn builds and starts the scene,
 * after which Path asks the engine directly, while the agent tests move an NPC and watch its
 * position over time. The last two tests cover when an agent must not act: under another
 * navigation method, and during gameplay with direct control.
 */
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "framework/characters/NPC.h"
#include "framework/characters/NavMeshAgentIntegration.h"
#include "framework/characters/NavigationEngine_BuiltInNavMesh.h"
#include "framework/characters/NavigationManager.h"
#include "framework/core/StateHandler.h"
#include "framework/core/VaraZirizev.h"
#include "tests/support/GameTest.h"

using namespace Ovix;
using Engine::Ref;
using Engine::Vector3;

namespace
{

/// A 3D scene on the engine's own navigation: a floor of 10 by 10 with its top at y = 0, and a wall obstacle from
/// the near edge up to z = 2, with an NPC whose agent walks it.
class BuiltInNavigation : public GameTest
{
public:
    // Settings have to be patched before this call, as it also starts the scene. The wall is
    // centred at z = -1.5 with a length of 7, so it spans -5 to 2 and leaves no gap at the near
    // edge: the way round is past z = 2.
    void StartOn(std::string_view moreObjects = {})
    {
        PatchContent("game.json", R"({"layers": ["NavMesh"]})");
        std::string scene = R"({"name": "Floor", "position": [0, -0.1, 0], "components": [
                {"type": "BoxCollider", "size": [10, 0.2, 10]}, {"type": "NavMeshSegment"}]},
            {"name": "Wall", "position": [0, 1, -1.5], "components": [
                {"type": "BoxCollider", "size": [0.5, 2, 7]}, {"type": "StaticObstacle"}]})";
        if (!moreObjects.empty())
            scene += ", " + std::string(moreObjects);
        WriteGameScene("Main", scene, R"("navigationMethod": "BuiltInNavMesh")");
        Start();
        TakeWarnings(); // no player
    }

    NavigationEngine& Engine() { return *GetGameEngine()->GetComponent<NavigationManager>()->navigationEngine; }
    std::vector<Vector3> Path(Vector3 from, Vector3 to) { return Engine().GetPointsArray(from, to, {}); }
};

} // namespace

TEST_F(BuiltInNavigation, TheSceneBakesItsSegmentsAndPathsGoRoundItsObstacles)
{
    StartOn();
    ASSERT_TRUE(Engine::NavMesh::IsBaked());
    const std::vector<Vector3> path = Path({-3, 0, -3}, {3, 0, -3});
    ASSERT_GE(path.size(), 2u);
    EXPECT_FALSE(Engine::Math::Approximately(path.front().x, -3)) << "the start is not listed";
    EXPECT_THAT(path.back(), IsNear(Vector3(3, 0, -3), 0.05f));
    // Leaves out the last point, which is the target at z = -3. The corners before it must lie
    // beyond the wall's end at 2, with some clearance.
    for (std::size_t i = 0; i + 1 < path.size(); ++i)
        EXPECT_GT(path[i].z, 2.2f) << "every corner round the wall's end";
}

TEST_F(BuiltInNavigation, AnEndOffTheMeshIsSampledNearAndEndsTooCloseTogetherGiveNothing)
{
    StartOn();
    // The floor ends at x = -5, so the target is 2 units outside it and the path has to stop at a
    // point near the edge.
    const std::vector<Vector3> toEdge = Path({-3, 0, -3}, {-7, 0, -3});
    ASSERT_FALSE(toEdge.empty());
    EXPECT_THAT(toEdge.back(), IsNear(Vector3(-4.5f, 0, -3), 0.2f)) << "to the sampled point, not the target";

    EXPECT_TRUE(Path({-20, 0, 0}, {-20.0005f, 0, 0}).empty()) << "ends 0.0005 apart, off the mesh";
    // At x = -20 the target is 15 units from the floor, too far to find a point on the mesh.
    EXPECT_TRUE(Path({-20, 0, 0}, {-20, 0, 0.5f}).empty()) << "nothing to be sampled near the target";

    const Vector3 near = Engine().GetPointNear({-3, 0, -3}, 1, 2);
    EXPECT_LE(Engine::Math::Distance(near, {-3, 0, -3}), 2.01f);
    EXPECT_LT(near.x, -0.5f) << "never through the wall";
}

TEST_F(BuiltInNavigation, AnAgentWalksACharacterRoundTheWallToItsTarget)
{
    StartOn(R"({"name": "Walker", "position": [-3, 0, -3], "components": [{"type": "NPC"},
                   {"type": "NavMeshAgent", "speed": 3}, {"type": "NavMeshAgentIntegration"}]})");
    const Ref<NPC> walker = Find<NPC>("Walker");
    const Ref<NavMeshAgentIntegration> integration = Find<NavMeshAgentIntegration>("Walker");
    ASSERT_TRUE(integration->navMeshAgent);
    EXPECT_FLOAT_EQ(integration->originalSpeed, 3);
    // The agent does the moving and leaves only the turning to the character.
    EXPECT_EQ(walker->GetMotionControl(), MotionControl::JustTurning);

    walker->MoveToPoint({3, 0, -3}, false, true);
    // Starts at the floor's near edge and keeps the largest z seen. Arriving alone wouldn't prove
    // the route, since a walk straight through the wall would arrive too.
    float farthest = -5;
    ASSERT_TRUE(RunUntil(
        [&] {
            farthest = std::max(farthest, walker->GetTransform()->Position().z);
            return Engine::Math::Distance(walker->GetTransform()->Position(), {3, 0, -3}) < 0.1f;
        },
        10));
    EXPECT_GT(farthest, 2.2f) << "round the wall";

    // The agent keeps a position of its own, which has to follow the teleport.
    walker->Teleport({-4, 0, 4});
    EXPECT_THAT(integration->navMeshAgent->NextPosition(), IsNear(Vector3(-4, 0, 4), 0.05f));
}

TEST_F(BuiltInNavigation, AnAgentOnItsWayTakesANewTargetWithinItsStoppingDistance)
{
    StartOn(R"({"name": "Walker", "position": [-3, 0, 3.5], "components": [{"type": "NPC"},
                   {"type": "NavMeshAgent", "speed": 3, "stoppingDistance": 0.5}, {"type": "NavMeshAgentIntegration"}]})");
    const Ref<NPC> walker = Find<NPC>("Walker");
    walker->MoveToPoint({4, 0, 3.5f}, false, true);
    RunFor(0.5f);
    // The new target is 0.3 ahead, inside the stopping distance of 0.5, so the agent counts as
    // arrived at once. It must still drop the old target: at speed 3 it would otherwise be far
    // past this point a second later.
    const Vector3 stopAt = walker->GetTransform()->Position() + Vector3(0.3f, 0, 0);
    ASSERT_LT(stopAt.x, 0) << "still well short of the first target";

    walker->MoveToPoint(stopAt, false, true);
    RunFor(1);
    EXPECT_LT(Engine::Math::Distance(walker->GetTransform()->Position(), stopAt), 0.5f)
        << "the agent gave up the first target";
}

TEST_F(BuiltInNavigation, AnIntegrationWithoutACharacterOrOutsideTheBuiltInMethodSaysSo)
{
    // Writes its own scene because StartOn would choose the built-in method.
    WriteGameScene("Main",
                   R"({"name": "Lonely", "components": [{"type": "NavMeshAgent"},
                                  {"type": "NavMeshAgentIntegration"}]},
                              {"name": "Walker", "components": [{"type": "NPC"}, {"type": "NavMeshAgent"},
                                  {"type": "NavMeshAgentIntegration"}]})",
                   R"("navigationMethod": "PolygonCollider")");
    Start();
    // A superset, since other warnings of the start may be among them.
    EXPECT_THAT(TakeWarnings(),
                testing::IsSupersetOf({testing::HasSubstr("A 'Player' or 'NPC' component must be attached to Lonely "
                                                          "for the NavMeshAgentIntegration script to work."),
                                       testing::HasSubstr("Walker needs the scene's pathfinding method")}));
    EXPECT_FALSE(Engine::NavMesh::IsBaked()) << "a scene of another method bakes nothing";
}

TEST_F(BuiltInNavigation, InADirectControlGameThePlayersAgentWalksOnlyInCutscenes)
{
    // Has to come before StartOn, which starts the game with these settings.
    PatchManager("SettingsManager", R"({"movementMethod": "Direct"})");
    StartOn(R"({"name": "Hero", "position": [-3, 0, -3], "components": [{"type": "Player"},
                   {"type": "NavMeshAgent"}, {"type": "NavMeshAgentIntegration", "useOvixForTurning": false}]})");
    const Ref<NavMeshAgentIntegration> integration = Find<NavMeshAgentIntegration>("Hero");
    const Ref<Char> hero = Find<Char>("Hero");
    ASSERT_TRUE(integration && hero);
    EXPECT_TRUE(integration->disableDuringGameplay);
    // The integration switches the agent as frames run, so one has to pass before the check, and
    // again after the mode changes.
    RunFrame();
    EXPECT_FALSE(integration->navMeshAgent->Enabled()) << "the player steers in gameplay";
    EXPECT_EQ(hero->GetMotionControl(), MotionControl::Automatic);

    // With useOvixForTurning off, the agent takes over the turning as well, which gives Manual
    // here and not the JustTurning of the NPC above.
    VaraZirizev::GetStateHandler()->SetEnforceCutsceneMode(true);
    RunFrame();
    EXPECT_TRUE(integration->navMeshAgent->Enabled()) << "the agent walks it in a cutscene";
    EXPECT_EQ(hero->GetMotionControl(), MotionControl::Manual) << "and turns it too";
}
