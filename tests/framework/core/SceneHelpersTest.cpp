/*
 * Tests helpers that answer questions about a live scene: where an object belongs, which folder it
 * may go into, whether the cursor is locked and what 2D queries hit. The fixture writes a second
 * scene before it starts the engine, so a test can add that scene and compare objects across the
 * two. The helpers are static, so a test steers them through the objects it adds, the cursor
 * manager it registers and the arguments it passes.
 */
#include "tests/support/EngineTest.h"

#include "framework/core/EngineVersionHandler.h"
#include "framework/core/GameObjectExtensions.h"
#include "framework/core/VaraZirizev.h"
#include "framework/interface/CursorManager.h"

#include "engine/assets/Assets.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Transform.h"

using Ovix::EngineVersionHandler;
using Ovix::GameObjectExtensions;

namespace
{

class SceneHelpers : public EngineTest
{
protected:
    SceneHelpers()
    {
        WriteScene("Other", R"({"name": "Elsewhere"})");
        Start();
    }
};

TEST_F(SceneHelpers, OnlyObjectsKeptAcrossScenesArePersistent)
{
    const Engine::Ref<Engine::GameObject> kept = AddObject("Kept");
    const Engine::Ref<Engine::GameObject> staying = AddObject("Staying");
    Engine::KeepAcrossScenes(kept);
    ASSERT_TRUE(Engine::Scenes::Load(Engine::Scenes::IndexInBuild("Other"), Engine::LoadSceneMode::Additive));
    // The added scene opens in the frame after the load, so its object can be found only from here
    // on.
    RunFrame();
    const Engine::Ref<Engine::GameObject> elsewhere = Find("Elsewhere");

    EXPECT_TRUE(GameObjectExtensions::IsPersistent(kept));
    EXPECT_FALSE(GameObjectExtensions::IsPersistent(staying));
    EXPECT_FALSE(GameObjectExtensions::IsPersistent(elsewhere));
    EXPECT_FALSE(GameObjectExtensions::IsPersistent({}));

    // The last argument decides whether a persistent object counts as part of the active scene:
    // kept fails without it and passes with it. It does not widen the check to other loaded
    // scenes, so elsewhere is refused even with true.
    EXPECT_TRUE(EngineVersionHandler::ObjectIsInActiveScene(staying, false));
    EXPECT_FALSE(EngineVersionHandler::ObjectIsInActiveScene(kept, false));
    EXPECT_TRUE(EngineVersionHandler::ObjectIsInActiveScene(kept, true));
    EXPECT_FALSE(EngineVersionHandler::ObjectIsInActiveScene(elsewhere, true));
    EXPECT_EQ(EngineVersionHandler::GetSceneIndexFromGameObject(elsewhere), Engine::Scenes::IndexInBuild("Other"));
    EXPECT_EQ(EngineVersionHandler::GetSceneIndexFromGameObject({}), -1);
}

TEST_F(SceneHelpers, AnObjectGoesIntoAFolderAtTheOriginOfTheActiveScene)
{
    // This folder has the right name but stands at x = 5, so the lamp is refused until a second
    // _Props is added at the origin.
    const Engine::Ref<Engine::GameObject> away = AddObject("_Props", {5, 0, 0});
    const Engine::Ref<Engine::GameObject> lamp = AddObject("Lamp", {1, 2, 0});
    EXPECT_FALSE(EngineVersionHandler::PutInFolder(lamp, "_Props"));

    const Engine::Ref<Engine::GameObject> folder = AddObject("_Props");
    EXPECT_TRUE(EngineVersionHandler::PutInFolder(lamp, "_Props"));
    EXPECT_EQ(lamp->GetTransform()->Parent(), folder->GetTransform());
    // With the folder at the origin the lamp's local and world positions agree, so the move into
    // it shifts nothing.
    EXPECT_THAT(lamp->GetTransform()->Position(), IsNear(Engine::Vector3(1, 2, 0)));

    // Props exists but lacks the leading underscore of a folder name. The empty name and a name
    // that no object bears are refused as well.
    AddObject("Props");
    for (const char* name : {"Props", "", "_Missing"})
        EXPECT_FALSE(EngineVersionHandler::PutInFolder(lamp, name)) << name;
    EXPECT_FALSE(EngineVersionHandler::PutInFolder({}, "_Props"));
    EXPECT_FALSE(away->GetTransform()->Parent());
}

TEST_F(SceneHelpers, TheCursorLocksUnlessTheFrameworkDrawsItAndLeavesTheSystemsFree)
{
    EngineVersionHandler::SetCursorLock(true);
    EXPECT_TRUE(EngineVersionHandler::CursorLock()) << "without a cursor manager";
    EngineVersionHandler::SetCursorLock(false);
    EXPECT_FALSE(Device().IsCursorLocked());

    const Engine::Ref<Ovix::CursorManager> cursorManager = Engine::Assets::Create<Ovix::CursorManager>();
    Ovix::VaraZirizev::SetCursorManager(cursorManager);
    // The rendering is still at its default here, so the request to lock leaves the cursor free.
    // The same request locks once the rendering is Hardware: the flag counts only while the
    // framework draws the cursor itself.
    cursorManager->lockSystemCursor = false;
    EngineVersionHandler::SetCursorLock(true);
    EXPECT_FALSE(EngineVersionHandler::CursorLock()) << "a software cursor that leaves the system's free";

    cursorManager->cursorRendering = Ovix::CursorRendering::Hardware;
    EngineVersionHandler::SetCursorLock(true);
    EXPECT_TRUE(EngineVersionHandler::CursorLock());
}

TEST_F(SceneHelpers, A2DRayHitsTheNearestColliderTriggersIncludedAndAZeroOneTestsItsOrigin)
{
    const auto box = [&](const char* name, Engine::Vector3 position, bool trigger) {
        Add<Engine::BoxCollider2D>(name, position)->isTrigger = trigger;
    };
    // A box is one unit wide by default, so this one spans x = 2.5 to 3.5 and a ray from the
    // origin meets it after 2.5.
    box("Near", {3, 0, 0}, true);
    box("Far", {6, 0, 0}, false);

    const Engine::RaycastHit2D ahead = EngineVersionHandler::Perform2DRaycast({0, 0}, {1, 0}, 10);
    ASSERT_TRUE(ahead.collider);
    EXPECT_EQ(ahead.collider->Name(), "Near") << "a trigger is hit too";
    EXPECT_NEAR(ahead.distance, 2.5f, 1e-4f);

    // A zero direction turns the ray into a point test. The origin (6, 0) lies inside Far, so Far
    // is reported at distance 0 and the length of 10 plays no part.
    const Engine::RaycastHit2D inside = EngineVersionHandler::Perform2DRaycast({6, 0}, {0, 0}, 10);
    ASSERT_TRUE(inside.collider);
    EXPECT_EQ(inside.collider->Name(), "Far");
    EXPECT_EQ(inside.distance, 0);

    // A length of 2 ends before the near face at 2.5. The second ray is long enough, but neither
    // box is on the layer of its mask.
    EXPECT_FALSE(EngineVersionHandler::Perform2DRaycast({0, 0}, {1, 0}, 2).collider) << "too short";
    EXPECT_FALSE(EngineVersionHandler::Perform2DRaycast({0, 0}, {1, 0}, 10, Engine::LayerMask::Of(8)).collider);
}

TEST_F(SceneHelpers, A2DOverlapCountsTheTouchedCollidersOnTheMaskTriggersIncludedUpToTheBuffer)
{
    Add<Engine::BoxCollider2D>("Trigger", {0, 0, 0})->isTrigger = true;
    Add<Engine::BoxCollider2D>("Solid", {0.5f, 0, 0});
    const Engine::LayerMask all = Engine::LayerMask::All();
    std::array<Engine::Ref<Engine::Collider2D>, 4> results;

    // Trigger spans x = -0.5 to 0.5 and Solid 0 to 1, so the point at 0.25 lies in both. The
    // span's size caps the count, which is why one slot gives 1 where four give 2.
    EXPECT_EQ(EngineVersionHandler::Perform2DOverlapPoint({0.25f, 0}, results, all), 2);
    EXPECT_EQ(EngineVersionHandler::Perform2DOverlapPoint({0.25f, 0}, std::span(results).first(1), all), 1)
        << "no more than the buffer holds";
    EXPECT_EQ(EngineVersionHandler::Perform2DOverlapPoint({0.25f, 0}, results, Engine::LayerMask::Of(8)), 0);
    // The circle only touches the solid box's edge at x = 1.
    EXPECT_EQ(EngineVersionHandler::Perform2DOverlapCircle({1.5f, 0}, 0.5f, results, all), 1);
    EXPECT_EQ(results[0]->Name(), "Solid");
    // From x = 1.6 a radius of 0.5 reaches down to 1.1 only, just short of the solid box's edge.
    EXPECT_EQ(EngineVersionHandler::Perform2DOverlapCircle({1.6f, 0}, 0.5f, results, all), 0);
}

} // namespace
