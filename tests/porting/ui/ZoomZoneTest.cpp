/*
 * Follows zoom zones through Idle, Opening, Opened and Closing, and checks what each state does to
 * the zone, to the cover behind it and to the camera. Requests go to static functions of
 * ZoomZoneManager, and the fixture records each announced change as a pair of zone name and state.
 * Instant requests are compared within the call; animated ones need frames, so those tests step
 * until a state is reached. Later parts cover the action and the condition built on the manager,
 * and then the same zooms with virtual cameras. The game has to be started, and the main camera
 * attached to the scene's view, before a zone is opened.
 */
#include "tests/support/PortingTest.h"

#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scenes.h"
#include "engine/virtualcamera/CameraBrain.h"
#include "engine/virtualcamera/VirtualCamera.h"
#include "framework/camera/GameCamera2D.h"
#include "framework/camera/MainCamera.h"
#include "framework/core/VaraZirizev.h"
#include "framework/save/SceneChanger.h"
#include "porting/actions/IfZoomZoneIsOpenCheck.h"
#include "porting/actions/ZoomZoneControl.h"
#include "porting/ui/zoom/ZoomZoneManager.h"

#include <gmock/gmock.h>

#include <cmath>

namespace Kestrum
{
namespace
{

using State = ZoomZoneState;

/// A game camera for the main camera to follow; a drawer's close-up at (2, 1) with a key inside; a desk hotspot that
/// the drawer pops out of; and a box's close-up.
constexpr std::string_view drawerScene = R"(
    {"name": "View", "position": [0, 0, -10], "components": [{"type": "Camera"}, {"type": "GameCamera2D"}]},
    {"name": "Desk", "position": [4, -2, 0], "components": [{"type": "BoxCollider2D", "size": [1, 1]},
        {"type": "Hotspot"}]},
    {"name": "Drawer", "position": [2, 1, 0], "scale": [3, 2, 1], "components": [{"type": "ZoomZone"}],
     "children": [{"name": "Key", "position": [0.2, 0, -0.5], "components": [
        {"type": "BoxCollider2D", "size": [0.2, 0.2]}, {"type": "Hotspot"}]}]},
    {"name": "Box", "position": [-3, 2, 0], "components": [{"type": "ZoomZone"}]})";

class ZoomZoneTest : public PortingTest
{
protected:
    ZoomZoneTest()
    {
        PatchManager("SettingsManager", R"({"movementMethod": "None"})");
        // Replaces the scene named "Main" before Start loads it, so the objects exist from the
        // first frame.
        WriteGameScene("Main", drawerScene);
    }

    // The order matters: the view can be attached once the game runs, and the subscription comes
    // last, so that events begins empty.
    void SetUp() override
    {
        Start();
        AttachView();
        // The callback stores the name and not the reference, so an entry can still be read after
        // its zone is destroyed. A change without a zone is noted with an empty name.
        changes = ZoomZoneManager::OnZoomZoneStateChanged.Subscribe(
            [this](Ref<ZoomZone> zone, State state) { events.emplace_back(zone ? zone->Name() : "", state); });
    }

    // Has to be called again after a restart, since the new main camera does not know the scene's
    // view. The two frames give it time to take over the position and size.
    void AttachView()
    {
        Ovix::VaraZirizev::GetMainCamera()->SetGameCamera(Find<Ovix::GameCamera2D>("View").As<Ovix::_Camera>());
        RunFrames(2);
    }

    Ref<ZoomZone> Zone(std::string_view name) { return Find<ZoomZone>(name); }
    static Ref<ZoomZoneManager> Manager() { return ZoomZoneManager::Instance(); }
    static Ref<Engine::Camera> Camera() { return Ovix::VaraZirizev::GetMainCamera()->Camera(); }
    static Vector3 CameraPosition() { return Camera()->GetTransform()->Position(); }

    // The ASSERT in here leaves this helper and not the calling test, so a state that is never
    // reached also shows in the checks that follow the call.
    void RunUntilState(State state)
    {
        ASSERT_TRUE(RunUntil([&] { return ZoomZoneManager::GetState() == state; }, 5));
    }

    // Press and release lie in different frames, as with a real click, so each is seen by a step
    // of its own. The screen point is worked out once, before the frames, and does not follow a
    // camera that moves during the tap.
    void Tap(Vector3 world)
    {
        const Vector3 screen = Camera()->WorldToScreenPoint(world);
        Device().Inject({.kind = Engine::DeviceEvent::Kind::PointerMoved, .position = {screen.x, screen.y}});
        Device().Inject({.kind = Engine::DeviceEvent::Kind::MouseButton,
                         .position = {screen.x, screen.y},
                         .button = 0,
                         .down = true});
        RunFrame();
        Device().Inject({.kind = Engine::DeviceEvent::Kind::MouseButton,
                         .position = {screen.x, screen.y},
                         .button = 0,
                         .down = false});
        RunFrame();
    }

    using Change = std::pair<std::string, State>;
    // Grows over the whole test. Tests clear it when just the changes after a certain point
    // matter.
    std::vector<Change> events;
    Engine::Subscription changes;
};

TEST_F(ZoomZoneTest, AZoneWakesParkedWithItsHotspotsBehindTheCover)
{
    const Ref<Transform> drawer = Zone("Drawer")->GetTransform();
    // A parked zone is shrunk to nothing across and upwards but keeps its depth scale, so depths
    // of its children still make sense.
    EXPECT_EQ(drawer->LocalScale(), Vector3(0, 0, 1));
    EXPECT_FLOAT_EQ(drawer->Position().z, 0);
    const Ref<Transform> key = Find("Drawer/Key")->GetTransform();
    // The camera looks from z = -10, so a larger z is farther away. The key, authored half a unit
    // in front of the drawer, is moved to 51, one unit behind the cover at 50.
    EXPECT_FLOAT_EQ(key->Position().z, 51);
    // The parent's scale is 0 in x and y, and turning a world position into a local one divides by
    // that scale. A result that is not a number would spoil the transform from then on.
    const Vector3 world = key->Position();
    EXPECT_FALSE(std::isnan(world.x) || std::isnan(world.y));
    // Nothing of a parked zone can be hit, though its collider lies where the drawer is.
    Ref<Engine::Collider2D> hits[8];
    // The call fills the array and returns how many entries it wrote. The comparison below takes
    // just those.
    const int count = Engine::Physics2D::OverlapPointNonAlloc({2, 1}, hits);
    const Ref<Engine::Collider2D> keyCollider = Find<Engine::BoxCollider2D>("Drawer/Key");
    EXPECT_THAT(std::vector(hits, hits + count), testing::Not(testing::Contains(keyCollider)));
    EXPECT_EQ(Manager()->GetTransform()->Position().z, 50);
    ASSERT_TRUE(Manager()->ZoomCover().fade);
    EXPECT_EQ(Manager()->ZoomCover().fade->sortingOrder, 99);
    EXPECT_EQ(Manager()->ZoomCover().fade->color, Color::clear);
}

TEST_F(ZoomZoneTest, AnInstantOpenAndCloseReportBothStatesWithinTheCallAndPutTheCameraBack)
{
    // View and size are kept before the zoom, since the close has to bring back exactly these
    // values.
    const Vector3 view = CameraPosition();
    const float size = Camera()->orthographicSize;
    // The last argument asks for an instant change. No frame runs before the check, so both events
    // have to come from inside the call.
    ZoomZoneManager::ZoomZoneOpen(Zone("Drawer"), Find("Desk")->GetTransform(), true);
    EXPECT_THAT(events, testing::ElementsAre(Change{"Drawer", State::Opening}, Change{"Drawer", State::Opened}));
    // An empty zone asks whether any zone is open, a given one whether it is that very zone.
    EXPECT_TRUE(ZoomZoneManager::ZoomZoneIsOpen({}));
    EXPECT_TRUE(ZoomZoneManager::ZoomZoneIsOpen(Zone("Drawer")));
    EXPECT_FALSE(ZoomZoneManager::ZoomZoneIsOpen(Zone("Box")));
    // The zoom divides the size by 1.16, so a half height of 5 becomes about 4.31.
    EXPECT_NEAR(Camera()->orthographicSize, size / 1.16f, 1e-4);

    // Open, the zone stands in the middle of the view (0.1 up), 2 nearer than it woke, keeping its size on screen.
    const Ref<Transform> drawer = Zone("Drawer")->GetTransform();
    const Vector3 now = CameraPosition();
    EXPECT_THAT(drawer->Position(), IsNear(Vector3{now.x, now.y + 0.1f, -2}));
    // The scale 3 becomes about 2.59 and 2 becomes about 1.72. The view shrinks by the same
    // factor, so the drawer looks as large as it would at full scale in the view before the zoom.
    EXPECT_NEAR(drawer->LocalScale().x, 3 / 1.16f, 1e-4);
    EXPECT_NEAR(drawer->LocalScale().y, 2 / 1.16f, 1e-4);
    // The zone is at -2 and the key's own offset is -0.5. It is brought one unit nearer still,
    // which puts it clearly in front of the cover at -1.
    EXPECT_FLOAT_EQ(Find("Drawer/Key")->GetTransform()->Position().z, -3.5f);
    // The cover lies between the open zone at -2 and the scene at 0, so it takes the taps that
    // miss the zone and would otherwise reach the scene.
    EXPECT_FLOAT_EQ(Manager()->GetTransform()->Position().z, -1);
    EXPECT_FLOAT_EQ(Manager()->ZoomCover().fade->color.a, 0.5f);

    events.clear();
    ZoomZoneManager::ZoomZoneClose({}, true);
    EXPECT_THAT(events, testing::ElementsAre(Change{"Drawer", State::Closing}, Change{"Drawer", State::Idle}));
    // Compared exactly and not within a tolerance: the camera has to get its stored values back,
    // as small errors would add up over many zooms.
    EXPECT_EQ(CameraPosition(), view);
    EXPECT_EQ(Camera()->orthographicSize, size);
    EXPECT_EQ(drawer->LocalScale(), Vector3(0, 0, 1));
    // The hotspots have to go back behind the cover along with the zone, or the key could be
    // tapped while the drawer is closed.
    EXPECT_GT(Find("Drawer/Key")->GetTransform()->Position().z, 50) << "behind the parked cover";
    EXPECT_FLOAT_EQ(Manager()->ZoomCover().fade->color.a, 0);
    EXPECT_FLOAT_EQ(Manager()->GetTransform()->Position().z, 50);
}

TEST_F(ZoomZoneTest, TappingTheZonesHotspotKeepsItOpenAndTappingTheCoverClosesItWithTheCameraBackExactly)
{
    const Vector3 view = CameraPosition();
    const float size = Camera()->orthographicSize;
    ZoomZoneManager::ZoomZoneOpen(Zone("Drawer"), Find("Desk")->GetTransform(), false);
    EXPECT_EQ(ZoomZoneManager::GetState(), State::Opening);
    RunUntilState(State::Opened);
    // The zoom heads for the desk, but stops where the zoomed view's edge meets the first view's.
    const float aspect = Camera()->Aspect();
    // The zoomed view may move by the difference of the half heights, 5 - 4.31 = 0.69, and by that
    // times the aspect across. The desk at y = -2 is out of reach, so the camera stops at about
    // -0.69.
    const float zoomed = size / 1.16f;
    EXPECT_NEAR(Camera()->orthographicSize, zoomed, 1e-4);
    EXPECT_NEAR(CameraPosition().x, std::min(4.f, view.x + (size - zoomed) * aspect), 1e-3);
    EXPECT_NEAR(CameraPosition().y, std::max(-2.f, view.y - (size - zoomed)), 1e-3);
    // Some frames in the open state show that the camera following the scene's view does not take
    // the size back.
    RunFrames(5);
    EXPECT_NEAR(Camera()->orthographicSize, zoomed, 1e-4) << "the zoom holds while open";

    // The key has moved since the scene was written, so its present position is asked for.
    Tap(Find("Drawer/Key")->GetTransform()->Position());
    RunFrames(3);
    EXPECT_EQ(ZoomZoneManager::GetState(), State::Opened) << "the key lies in front of the cover";

    // A point down and to the left of the view's middle, away from the key, which sits to the
    // right of it. There the cover is what the tap meets.
    Tap(CameraPosition() + Vector3{-1.5f, -1.5f, 0});
    EXPECT_EQ(ZoomZoneManager::GetState(), State::Closing);
    RunUntilState(State::Idle);
    // The camera is compared exactly, so it gets one more frame after Idle to settle on the
    // scene's view.
    RunFrame();
    EXPECT_EQ(CameraPosition(), view);
    EXPECT_EQ(Camera()->orthographicSize, size);
    EXPECT_THAT(events, testing::ElementsAre(Change{"Drawer", State::Opening}, Change{"Drawer", State::Opened},
                                             Change{"Drawer", State::Closing}, Change{"Drawer", State::Idle}));
}

TEST_F(ZoomZoneTest, ACloseDuringTheOpeningTurnsBackFromWhereTheZoneIs)
{
    // Without a second object there is no place for the zone to pop out of. Such a request is
    // valid and is used by many tests below.
    ZoomZoneManager::ZoomZoneOpen(Zone("Drawer"), {}, false);
    RunFrame(0.1f);
    // A frame of length zero lets the components run without moving time on, so the scale read
    // next belongs to the 0.1 s already spent.
    RunFrame(0.f);
    const Vector3 scale = Zone("Drawer")->GetTransform()->LocalScale();
    ZoomZoneManager::ZoomZoneClose({}, false);
    // A closing zone no longer counts as open, from the moment of the call.
    EXPECT_FALSE(ZoomZoneManager::ZoomZoneIsOpen({}));
    RunFrame(0.f);
    // The close starts from the scale just reached. Starting from the fully open scale would make
    // the zone jump.
    EXPECT_THAT(Zone("Drawer")->GetTransform()->LocalScale(), IsNear(scale));
    RunFrame(0.1f);
    RunFrame(0.f);
    // The way back takes as long as the opening had run, 0.1 s, and not the full closing time.
    EXPECT_EQ(ZoomZoneManager::GetState(), State::Idle) << "0.1 s back to the start";
}

TEST_F(ZoomZoneTest, OfTwoRequestsWhileAZoneIsOpenOnlyTheLaterWaitsAndOpensAsTheCloseEnds)
{
    ZoomZoneManager::ZoomZoneOpen(Zone("Drawer"), {}, true);
    // Asking again for the open drawer starts a close and puts the drawer itself in line. The
    // request for the box then takes that one waiting place.
    ZoomZoneManager::ZoomZoneOpen(Zone("Drawer"), {}, false);
    ZoomZoneManager::ZoomZoneOpen(Zone("Box"), {}, false);
    Ref<ZoomZone> current;
    Ref<ZoomZone> pending;
    // This overload writes the current and the waiting zone into its two arguments. The current
    // one is still the drawer, as its close has not ended.
    EXPECT_EQ(ZoomZoneManager::GetState(current, pending), State::Closing);
    EXPECT_EQ(current, Zone("Drawer"));
    EXPECT_EQ(pending, Zone("Box"));
    events.clear();
    // The box's opening can begin only after the drawer's Idle, so both changes are in the record
    // when this returns, in that order.
    RunUntilState(State::Opening);
    EXPECT_THAT(events, testing::ElementsAre(Change{"Drawer", State::Idle}, Change{"Box", State::Opening}));
    ZoomZoneManager::GetState(current, pending);
    EXPECT_EQ(current, Zone("Box"));
    EXPECT_FALSE(pending);
}

TEST_F(ZoomZoneTest, AnInstantOpenForgetsTheWaitingZone)
{
    ZoomZoneManager::ZoomZoneOpen(Zone("Drawer"), {}, true);
    ZoomZoneManager::ZoomZoneOpen(Zone("Box"), {}, false);
    // The drawer's close for the box has begun by now, and its Closing event is thrown away here.
    events.clear();
    ZoomZoneManager::ZoomZoneOpen(Zone("Drawer"), {}, true);
    // The instant request ends the running close at once, which announces Closing a second time,
    // and then opens the drawer again. No entry names the box, so its request is gone.
    EXPECT_THAT(events, testing::ElementsAre(Change{"Drawer", State::Closing}, Change{"Drawer", State::Idle},
                                             Change{"Drawer", State::Opening}, Change{"Drawer", State::Opened}));
}

TEST_F(ZoomZoneTest, LeavingTheSceneClosesTheZoneAtOnceAndForgetsTheWaitingOne)
{
    // The new scene is written before the restart, so that the restarted game knows it by its
    // index. View and subscription from SetUp belong to the run before and are set up again.
    WriteGameScene("Harbour");
    Restart();
    AttachView();
    changes = ZoomZoneManager::OnZoomZoneStateChanged.Subscribe(
        [this](Ref<ZoomZone> zone, State state) { events.emplace_back(zone ? zone->Name() : "", state); });
    ZoomZoneManager::ZoomZoneOpen(Zone("Drawer"), {}, true);
    ZoomZoneManager::ZoomZoneOpen(Zone("Box"), {}, false);
    Ovix::VaraZirizev::GetSceneChanger()->ChangeScene(Engine::Scenes::IndexInBuild("Harbour"), true);
    RunFrames(3);
    EXPECT_EQ(ZoomZoneManager::GetState(), State::Idle);
    // Tested with Contains, because the point is that the drawer ends and the box never begins,
    // whatever else was announced on the way.
    EXPECT_THAT(events, testing::Contains(Change{"Drawer", State::Idle}));
    EXPECT_THAT(events, testing::Not(testing::Contains(Change{"Box", State::Opening})));
}

TEST_F(ZoomZoneTest, AZoneDestroyedWhileOpenLeavesTheManagerIdleWithTheCameraBack)
{
    // Taken before the zoom begins, as the camera has moved by the time the zone is destroyed.
    const Vector3 view = CameraPosition();
    const float size = Camera()->orthographicSize;
    ZoomZoneManager::ZoomZoneOpen(Zone("Drawer"), Find("Desk")->GetTransform(), false);
    RunFrame(0.2f);
    Engine::Destroy(Zone("Drawer")->GetGameObject());
    RunFrames(2);
    // The zone can no longer finish its own close, so the manager has to notice that it is gone,
    // put the camera back and park the cover.
    EXPECT_EQ(ZoomZoneManager::GetState(), State::Idle);
    EXPECT_EQ(CameraPosition(), view);
    EXPECT_EQ(Camera()->orthographicSize, size);
    EXPECT_FLOAT_EQ(Manager()->GetTransform()->Position().z, 50);
}

TEST_F(ZoomZoneTest, WithoutAMainCameraOpensAreIgnoredAndNothingBreaks)
{
    // From here on the fixture's camera helpers must not be called, as they go through the main
    // camera without a check.
    Engine::DestroyImmediate(Ovix::VaraZirizev::GetMainCamera()->GetGameObject());
    RunFrames(2);
    ZoomZoneManager::ZoomZoneOpen(Zone("Drawer"), Find("Desk")->GetTransform(), false);
    // One animated and one instant request, since the two take different ways through the manager.
    // Neither may announce a change.
    ZoomZoneManager::ZoomZoneOpen(Zone("Box"), {}, true);
    RunFrames(3);
    EXPECT_EQ(ZoomZoneManager::GetState(), State::Idle);
    EXPECT_THAT(events, testing::IsEmpty());
}

TEST_F(ZoomZoneTest, TheZoomedViewIsKeptInsideTheFirstView)
{
    struct Case
    {
        const char* what;
        Vector3 pos;
        float ortho;
        Vector3 expected;
        float expectedOrtho;
    };
    // Bounds: centre (0, 0), half height 5, aspect 2 (half width 10).
    const Case cases[] = {
        {"inside", {1, 1, -10}, 4, {1, 1, -10}, 4},
        {"past the right edge", {9, 0, -10}, 4, {2, 0, -10}, 4},
        {"past the left edge", {-9, 0, -10}, 4, {-2, 0, -10}, 4},
        {"past the top", {0, 3, -10}, 4, {0, 1, -10}, 4},
        {"past the bottom", {0, -3, -10}, 4, {0, -1, -10}, 4},
        {"no smaller than the bounds", {3, 3, -10}, 6, {0, 0, -7}, 5},
    };
    // A view of half height 4 at aspect 2 is 8 wide to each side, so its centre may move 10 - 8 =
    // 2 across and 5 - 4 = 1 upwards. A centre at x = 9 is thus pulled back to 2.
    for (const Case& c : cases)
    {
        // KeepInBounds takes the size by reference and may change it, so each case works on a
        // copy.
        float ortho = c.ortho;
        // The bounds take their depth from the expected value. In the last case that is -7 against
        // -10 in the position, which shows that a view too large for the bounds gets their whole
        // centre and their size of 5.
        EXPECT_THAT(ZoomZoneManager::KeepInBounds(2, {0, 0, c.expected.z}, 5, c.pos, ortho), IsNear(c.expected))
            << c.what;
        EXPECT_FLOAT_EQ(ortho, c.expectedOrtho) << c.what;
    }
}

/// Runs the action once a frame, as a list does, until it finishes; answers the frames it took.
int RunAction(ZoomZoneTest& test, ZoomZoneControl& action, int limit = 200)
{
    for (int frames = 0; frames < limit; ++frames)
    {
        // Run answers 0 when the action is done and a negative value when it wants to be called
        // again. An action that ends in its first call therefore counts as 0 frames.
        if (action.Run() == 0)
            return frames;
        test.RunFrame();
    }
    // Reaching the limit means that the action did not finish, and keeps a stuck one from hanging
    // the test.
    return limit;
}

TEST_F(ZoomZoneTest, AWaitingOpenEndsWhenItsZoneIsOpenedOrWhenALaterRequestTookItsPlace)
{
    ZoomZoneControl open;
    // The kind of action stays at its default, which is to open.
    open._zoom = Zone("Box");
    open.willWait = true;
    ZoomZoneManager::ZoomZoneOpen(Zone("Drawer"), {}, true);
    // The first Run makes the request, which starts closing the drawer and leaves the box waiting.
    // Later calls just look at how far it has come.
    EXPECT_LT(open.Run(), 0);
    EXPECT_TRUE(open.isRunning);
    RunFrame();
    EXPECT_LT(open.Run(), 0) << "the box waits while the drawer closes";
    // The action is not run during this wait, so it has to judge by the manager's present state
    // and not by having seen each step.
    RunUntilState(State::Opening);
    EXPECT_LT(open.Run(), 0) << "and while it opens";
    RunUntilState(State::Opened);
    EXPECT_EQ(open.Run(), 0);
    EXPECT_FALSE(open.isRunning);

    // Another request replaces the waiting box: nothing will open it, so the action lets its list go on.
    ZoomZoneControl again;
    again._zoom = Zone("Drawer");
    again.willWait = true;
    // The box is open now, so this starts its close and puts the drawer in line. The request for
    // the box in the next line pushes the drawer out.
    EXPECT_LT(again.Run(), 0);
    ZoomZoneManager::ZoomZoneOpen(Zone("Box"), {}, false);
    RunFrame();
    EXPECT_EQ(again.Run(), 0);
    // The manager is still at work, so the action ended because its own zone was dropped and not
    // because the manager came to rest.
    EXPECT_EQ(ZoomZoneManager::GetState(), State::Closing);
}

TEST_F(ZoomZoneTest, AWaitingCloseEndsAtIdleAndInstantOrNonWaitingActionsNeverWait)
{
    ZoomZoneManager::ZoomZoneOpen(Zone("Drawer"), {}, true);
    ZoomZoneControl close;
    close._action = ZoomZoneControl::Action::Close;
    close.willWait = true;
    // An animated close takes many frames. A small count would mean that the action did not wait
    // for it.
    EXPECT_GT(RunAction(*this, close), 10);
    EXPECT_EQ(ZoomZoneManager::GetState(), State::Idle);
    // With the manager idle already, the first Run still asks for one more frame, and the second
    // one finds Idle and ends.
    EXPECT_EQ(RunAction(*this, close), 1) << "nothing open: ends on the next frame";

    ZoomZoneControl instant;
    instant._zoom = Zone("Drawer");
    instant._instantly = true;
    instant.willWait = true;
    // An instant action has nothing left to wait for after its request, so willWait makes no
    // difference.
    EXPECT_EQ(instant.Run(), 0);
    EXPECT_EQ(ZoomZoneManager::GetState(), State::Opened);

    IfZoomZoneIsOpenCheck check;
    // Without a zone the condition holds for any open one. With the box set it fails, as the
    // drawer is the open one.
    EXPECT_TRUE(check.CheckCondition());
    check._zoom = Zone("Box");
    EXPECT_FALSE(check.CheckCondition());

    ZoomZoneControl unset;
    // An open action without a zone ends at once with a warning, so the list that runs it is not
    // held up.
    EXPECT_EQ(unset.Run(), 0);
    EXPECT_THAT(TakeWarnings(), testing::Contains(testing::HasSubstr("Set ZoomZone object for ")));
}

/// The scene gives its main camera a brain and a pair of zoom cameras beside it.
class ZoomZoneVirtualCameraTest : public ZoomZoneTest
{
protected:
    ZoomZoneVirtualCameraTest()
    {
        // Writes "Main" a second time, over the scene from the base constructor. The game starts
        // in SetUp, after both constructors, so this one is loaded. The added text begins with a
        // comma because drawerScene ends without one.
        WriteGameScene("Main", std::string(drawerScene) + R"(,
            {"name": "Rig", "children": [
                {"name": "ZoomZoneOpenedVCam", "active": false, "components": [{"type": "VirtualCamera"}]},
                {"name": "ZoomZoneClosedVCam", "active": false, "components": [{"type": "VirtualCamera"}]}]})");
    }

    void SetUp() override
    {
        // The base has to run first, as it starts the game that brings the main camera and
        // attaches the view.
        ZoomZoneTest::SetUp();
        // The zoom cameras are found under the main camera's root object.
        const Ref<GameObject> camera = Ovix::VaraZirizev::GetMainCamera()->GetGameObject();
        camera->GetTransform()->SetParent(Find("Rig")->GetTransform());
        // The brain is what makes virtual cameras drive the main camera. The base fixture has
        // none, so its tests cover the direct way of zooming.
        brain = camera->AddComponent<Engine::CameraBrain>();
        RunFrame();
    }

    // An empty string means that no virtual camera is in charge.
    std::string Live() const
    {
        const Ref<Engine::VirtualCamera> active = brain->ActiveVirtualCamera();
        return active ? active->Name() : "";
    }

    Ref<Engine::CameraBrain> brain;
};

TEST_F(ZoomZoneVirtualCameraTest, AnAnimatedOpenCutsToTheClosedCameraThenBlendsToTheOpenedOne)
{
    const Vector3 view = CameraPosition();
    const float size = Camera()->orthographicSize;
    ZoomZoneManager::ZoomZoneOpen(Zone("Drawer"), Find("Desk")->GetTransform(), false);
    // A frame without time separates the cut from the blend. The closed camera has taken over, and
    // the opened one is already switched on but does not lead before the next frame.
    RunFrame(0.f);
    EXPECT_EQ(Live(), "ZoomZoneClosedVCam");
    EXPECT_THAT(CameraPosition(), IsNear(view)) << "the closed camera stands where the view stood";
    EXPECT_FALSE(brain->IsBlending()) << "a cut";
    EXPECT_TRUE(Find("Rig/ZoomZoneOpenedVCam")->ActiveSelf()) << "switched at the end of the frame";
    // A short step is enough to change over to the opened camera and ends while the blend is still
    // under way.
    RunFrame(0.05f);
    EXPECT_EQ(Live(), "ZoomZoneOpenedVCam");
    EXPECT_TRUE(brain->IsBlending());
    RunUntilState(State::Opened);
    // The state and the brain's blend each keep their own time, so further frames are run before
    // the blend is expected to be over.
    RunFrames(30);
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_NEAR(Camera()->orthographicSize, size / 1.16f, 1e-4);

    ZoomZoneManager::ZoomZoneClose({}, false);
    RunFrame(0.f);
    EXPECT_EQ(Live(), "ZoomZoneClosedVCam");
    RunUntilState(State::Idle);
    RunFrames(30);
    // With both switched off the main camera follows the scene's view again, which the position
    // and size below confirm.
    EXPECT_FALSE(Engine::VirtualCamera::Live()) << "both zoom cameras end switched off";
    EXPECT_FALSE(Find("Rig/ZoomZoneOpenedVCam")->ActiveSelf());
    EXPECT_FALSE(Find("Rig/ZoomZoneClosedVCam")->ActiveSelf());
    EXPECT_THAT(CameraPosition(), IsNear(view));
    EXPECT_NEAR(Camera()->orthographicSize, size, 1e-4);
}

TEST_F(ZoomZoneVirtualCameraTest, AnInstantOpenShowsTheOpenedCameraAtOnce)
{
    ZoomZoneManager::ZoomZoneOpen(Zone("Drawer"), {}, true);
    // One frame is enough for the brain to take up the opened camera, and there is no closed one
    // to blend from.
    RunFrame();
    EXPECT_EQ(Live(), "ZoomZoneOpenedVCam");
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_NEAR(Camera()->orthographicSize, 5 / 1.16f, 1e-4);
    ZoomZoneManager::ZoomZoneClose({}, true);
    RunFrame();
    EXPECT_FALSE(Engine::VirtualCamera::Live());
    EXPECT_NEAR(Camera()->orthographicSize, 5, 1e-4);
}

TEST_F(ZoomZoneVirtualCameraTest, AZoneClosedInTheFrameItOpenedLeavesNoZoomCameraLive)
{
    ZoomZoneManager::ZoomZoneOpen(Zone("Drawer"), {}, false);
    // No frame runs between the two calls, so the switch to the opened camera due at the end of
    // the frame is still outstanding. It must not happen after the close, or that camera would
    // stay on with no zone open.
    ZoomZoneManager::ZoomZoneClose({}, false);
    RunUntilState(State::Idle);
    RunFrames(3);
    EXPECT_FALSE(Engine::VirtualCamera::Live());
    EXPECT_FALSE(Find("Rig/ZoomZoneOpenedVCam")->ActiveSelf());
}

TEST_F(ZoomZoneVirtualCameraTest, WithOnlyTheScenesOwnCameraTheZoomMovesItAndLeavesItOn)
{
    // The pair is incomplete without the opened camera, so the zoom has to work on the camera the
    // scene itself uses.
    DestroyImmediate(Find("Rig/ZoomZoneOpenedVCam"));
    const Ref<Engine::VirtualCamera> own = Add<Engine::VirtualCamera>("Own", {0, 0, -10});
    RunFrame();
    ZoomZoneManager::ZoomZoneOpen(Zone("Drawer"), {}, false);
    RunUntilState(State::Opened);
    // The zoomed size is written into the lens of the scene's own camera, which starts at 5 and
    // has to return to it.
    EXPECT_NEAR(own->lens.orthographicSize, 5 / 1.16f, 1e-4);
    ZoomZoneManager::ZoomZoneClose({}, false);
    RunUntilState(State::Idle);
    // The zoom cameras of a pair end switched off, but this one belongs to the scene, which would
    // lose its view if it were treated in the same way.
    EXPECT_TRUE(own->IsActiveAndEnabled());
    EXPECT_NEAR(own->lens.orthographicSize, 5, 1e-4);
}

} // namespace
} // namespace Kestrum
