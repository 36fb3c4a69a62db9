/*
 * Builds small scenes around NavigationMesh objects and checks which engine the NavigationManager
 * holds, which layer an area ends up on, what adding holes does to a collider, and which messages
 * are logged. StartOn ends by reading and dropping the warnings of the start, so a later
 * Warnings() shows what the test itself caused. The tests about start-up messages therefore write
 * their scene and call Start() themselves. Layers and scene have to be written before Start(),
 * which reads them.
 */
#include "tests/framework/characters/NavigationScene.h"

#include "framework/characters/NavigationMesh.h"
#include "framework/core/SceneSettings.h"
#include "framework/core/SettingsManager.h"
#include "framework/core/StateHandler.h"

#include "engine/core/Layers.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

using namespace Ovix;
using Engine::Vector3;
using testing::ElementsAre;

namespace
{

// An area from x 20 to 30, well apart from lShape, which ends at x 10. It is the text of one JSON
// object without a comma around it, so whoever joins it to other objects adds the separator.
constexpr std::string_view secondMesh = R"({"name": "Other", "components": [{"type": "PolygonCollider2D",
    "isTrigger": true, "paths": [[[20, 0], [30, 0], [30, 4], [20, 4]]]}, {"type": "NavigationMesh"}]})";

} // namespace

// StartOn sets the method to PolygonCollider, and the engine's type name is that method's name
// behind "NavigationEngine_". The raw pointer is kept only for comparing: a reset with the same
// method must leave the very same object in place, not an equal new one.
TEST_F(NavigationScene, TheSceneGetsTheEngineOfItsMethod_AndKeepsItWhenResetAgain)
{
    StartOn(lShape);
    const Ref<NavigationManager> manager = GetGameEngine()->GetComponent<NavigationManager>();
    const NavigationEngine* engine = manager->navigationEngine.get();
    ASSERT_NE(engine, nullptr);
    EXPECT_EQ(engine->Type().name, "NavigationEngine_PolygonCollider");
    EXPECT_EQ(engine->GetPrefabName(), "NavMesh2D");
    EXPECT_TRUE(manager->Is2D());

    manager->ResetEngine();
    EXPECT_EQ(manager->navigationEngine.get(), engine);
    // The active area went onto the navigation layer.
    EXPECT_EQ(Find("Mesh")->Layer(), Engine::Layers::NameToLayer("NavMesh"));
}

// Takes the manager through three resets in one scene: a custom method with no class, one whose
// class gives an engine, and one whose class gives none. Each step starts from the engine the step
// before left behind, so their order matters.
TEST_F(NavigationScene, ACustomMethodWithoutAClassWarnsAndKeepsTheEngine)
{
    StartOn(lShape);
    const Ref<NavigationManager> manager = GetGameEngine()->GetComponent<NavigationManager>();
    const NavigationEngine* engine = manager->navigationEngine.get();
    GetSceneSettings()->navigationMethod = Ovix_NavigationMethod::Custom;

    manager->ResetEngine();
    EXPECT_EQ(manager->navigationEngine.get(), engine);
    EXPECT_THAT(Warnings(), ElementsAre("Could not initialise navigation - a custom script must be assigned if the "
                                        "Pathfinding method is set to Custom."));

    // The prefab name tells the engines apart: the polygon engine answers "NavMesh2D", as the
    // first test shows, and the new one "NavMesh".
    GetSceneSettings()->customNavigationClass = "NavigationEngine_meshCollider";
    manager->ResetEngine();
    ASSERT_TRUE(manager->navigationEngine);
    EXPECT_EQ(manager->navigationEngine->GetPrefabName(), "NavMesh");

    // This name yields no engine. The manager logs a single error and holds on to the engine of
    // the previous step instead of ending up with none.
    GetSceneSettings()->customNavigationClass = "Hotspot";
    manager->ResetEngine();
    EXPECT_EQ(manager->navigationEngine->GetPrefabName(), "NavMesh");
    EXPECT_EQ(TakeErrors().size(), 1u);
}

// Both objects carry a NavigationMesh, but the scene's navMesh setting names "Mesh". The other one
// is moved to the deactivated layer, whose name comes from the settings, so that physics queries
// on the navigation layer do not find it.
TEST_F(NavigationScene, OnlyTheDefaultAreaStaysOn)
{
    StartOn(lShape, R"("characterEvasion": "None")", secondMesh);
    const int deactivated = Engine::Layers::NameToLayer(GetSettings()->deactivatedLayer);
    EXPECT_EQ(Find("Other")->Layer(), deactivated);
    EXPECT_EQ(Find("Mesh")->Layer(), Engine::Layers::NameToLayer("NavMesh"));
}

// The built-in method still turns the other area off, but leaves the default one on the layer it
// had. This test uses GameTest directly because StartOn always writes the PolygonCollider method.
TEST_F(GameTest, WithTheBuiltInMethodNoAreaIsTurnedOn)
{
    // The layer is defined although "Mesh" must not move to it. Without it, staying on the default
    // layer would prove nothing, as there would be no layer to move to.
    PatchContent("game.json", R"({"layers": ["NavMesh"]})");
    WriteGameScene("Main",
                   std::string(secondMesh) + R"(, {"name": "Mesh", "components": [{"type": "NavigationMesh"}]})",
                   R"("navigationMethod": "BuiltInNavMesh", "navMesh": "Mesh")");
    Start();
    const Ref<NavigationManager> manager = GetGameEngine()->GetComponent<NavigationManager>();
    ASSERT_TRUE(manager->navigationEngine);
    EXPECT_FALSE(manager->Is2D());
    EXPECT_EQ(Find("Other")->Layer(), Engine::Layers::NameToLayer(GetSettings()->deactivatedLayer));
    EXPECT_EQ(Find("Mesh")->Layer(), Engine::Layers::defaultLayer);

    // Several targets, none given: the base engine's path from the start to itself.
    const Vector3 start{1, 2, 0};
    EXPECT_THAT(manager->navigationEngine->GetPointsArray(start, std::span<const Vector3>{}, {}),
                ElementsAre(IsNear(start)));
    // A target equal to the one before it is dropped, so three targets give two points, (3, 0, 0)
    // and (4, 0, 0). The start is not part of the answer.
    const Vector3 targets[] = {{3, 0, 0}, {3, 0, 0}, {4, 0, 0}};
    EXPECT_THAT(manager->navigationEngine->GetPointsArray(start, targets, {}),
                ElementsAre(IsNear(targets[0]), IsNear(targets[2])));
}

// A hole is kept twice over: in polygonColliderHoles and as a further path of the area's own
// collider, after the outline. Rock lies inside the upright arm of the L and Stone inside the
// lower one.
TEST_F(NavigationScene, AHoleAddedTwiceOrRemovedUnlistedChangesNothing)
{
    StartOn(lShape, R"("characterEvasion": "None")",
            R"({"name": "Rock", "components": [{"type": "PolygonCollider2D",
                 "paths": [[[0.5, 4], [1.5, 4], [1.5, 5], [0.5, 5]]]}]},
               {"name": "Stone", "components": [{"type": "PolygonCollider2D", "paths": [[[5, 0.5], [6, 0.5], [6, 1.5]]]}]})");
    NavigationMesh& mesh = *Find("Mesh")->GetComponent<NavigationMesh>();
    const Ref<Engine::PolygonCollider2D> area = Find("Mesh")->GetComponent<Engine::PolygonCollider2D>();
    const Ref<Engine::PolygonCollider2D> rock = Find("Rock")->GetComponent<Engine::PolygonCollider2D>();

    // The two calls together leave one listed hole, two paths (outline and Rock) and one warning.
    mesh.AddHole(rock);
    mesh.AddHole(rock);
    EXPECT_EQ(mesh.polygonColliderHoles.size(), 1u);
    EXPECT_EQ(area->PathCount(), 2);
    EXPECT_EQ(Warnings().size(), 1u);

    // Had it rebuilt, the edit made behind the engine's back would have been undone.
    area->SetPathCount(1);
    // Stone was never added. Rock is still listed, so a rebuild here would bring the path count
    // back from 1 to 2.
    mesh.RemoveHole(Find("Stone")->GetComponent<Engine::PolygonCollider2D>());
    EXPECT_EQ(area->PathCount(), 1);
}

// The first collider is no trigger and has an offset, the second is in order, so the first earns
// two warnings and their number a third. ElementsAre also fixes the order in which they come. No
// characterEvasion is given, so its default is what brings the advice about mobile devices.
TEST_F(NavigationScene, ACheckedAreaSaysWhatIsWrongWithItsColliders)
{
    PatchContent("game.json", R"({"layers": ["NavMesh"]})");
    WriteGameScene("Main",
                   R"({"name": "Mesh", "components": [
                        {"type": "PolygonCollider2D", "offset": [1, 0], "paths": [[[0, 0], [4, 0], [4, 4]]]},
                        {"type": "PolygonCollider2D", "isTrigger": true, "paths": [[[6, 0], [9, 0], [9, 4]]]},
                        {"type": "NavigationMesh"}]})",
                   R"("navigationMethod": "PolygonCollider", "navMesh": "Mesh")");
    Start();
    EXPECT_THAT(Warnings(),
                ElementsAre("Character evasion cannot occur for multiple PolygonColliders - only the first on the "
                            "active NavMesh will be affected.",
                            "The PolygonCollider2D on Mesh is not a Trigger.",
                            "The PolygonCollider2D on Mesh has a non-zero Offset - this can cause pathfinding errors.  "
                            "Clear this offset and adjust the GameObject's position if necessary."));
    EXPECT_THAT(TakeInfos(), testing::Contains(testing::StartsWith(
                                 "The NavMesh's 'Character evasion' setting should be set to 'None' for "
                                 "best performance on mobile devices.")));
}

// Floor names no ignoreCollisions and so shows the default, Plank switches it off, Crate is a
// plain body and Zone a trigger.
TEST_F(GameTest, BodiesPassThroughAnAreaThatIgnoresCollisions)
{
    WriteGameScene("Main", R"({"name": "Floor", "components": [{"type": "BoxCollider"}, {"type": "NavigationMesh"}]},
        {"name": "Crate", "components": [{"type": "BoxCollider"}]},
        {"name": "Zone", "components": [{"type": "BoxCollider", "isTrigger": true}]},
        {"name": "Plank", "components": [{"type": "BoxCollider"}, {"type": "NavigationMesh", "ignoreCollisions": false}]})");
    Start();
    // As when the scene's player is set: every area is told of every collider that is up by then.
    GetStateHandler()->IgnoreNavMeshCollisions();
    const auto collider = [&](std::string_view name) { return Find(name)->GetComponent<Engine::Collider>(); };

    EXPECT_TRUE(Engine::Physics::GetIgnoreCollision(collider("Floor"), collider("Crate")));
    // Ignoring belongs to the pair, so it is enough that Floor asks for it, even though Plank does
    // not. Zone is passed over because it is a trigger, and Plank and Crate still collide as
    // neither asks.
    EXPECT_TRUE(Engine::Physics::GetIgnoreCollision(collider("Floor"), collider("Plank")));
    EXPECT_FALSE(Engine::Physics::GetIgnoreCollision(collider("Floor"), collider("Zone")));
    EXPECT_FALSE(Engine::Physics::GetIgnoreCollision(collider("Plank"), collider("Crate")));
}

// No layer is patched into game.json and the object has no collider, so both complaints come from
// one start.
TEST_F(NavigationScene, AnAreaWithoutItsLayerOrCollidersSaysWhatIsMissing)
{
    WriteGameScene("Main", R"({"name": "Mesh", "components": [{"type": "NavigationMesh"}]})",
                   R"("navigationMethod": "PolygonCollider", "navMesh": "Mesh")");
    Start();
    // The errors are taken once and kept. The assertion after it ends the test before errors[0]
    // could read from an empty vector.
    const std::vector<std::string> errors = TakeErrors();
    ASSERT_FALSE(errors.empty());
    EXPECT_THAT(errors[0], testing::StartsWith("Can't find layer NavMesh - please define it in"));
    EXPECT_THAT(Warnings(), testing::Contains("A 2D Collider component must be attached to Mesh for pathfinding to "
                                              "work - please attach one."));
    // With nothing to walk on, a path goes straight to its target.
    EXPECT_THAT(Engine().GetPointsArray({0, 0, 0}, {3, 4, 0}, {}), ElementsAre(IsNear(Vector3(3, 4, 0))));
}

// Neither an object nor a navMesh is given, only the method. Contains is used because the start
// may log other warnings too.
TEST_F(NavigationScene, APointAndClickSceneWithoutAnAreaSaysSo)
{
    WriteGameScene("Main", {}, R"("navigationMethod": "PolygonCollider")");
    Start();
    EXPECT_THAT(Warnings(), testing::Contains("Could not initialise NavMesh - was one set as the Default in the Scene "
                                              "Manager?"));
}
