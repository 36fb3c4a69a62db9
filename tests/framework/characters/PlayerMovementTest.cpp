/*
 * Plays a whole 2D game through injected touches and keys and checks where the player goes, how he
 * is animated and when he refuses to move. StartWith has to come first in a test: it patches the
 * settings, starts the scene and subscribes to the point-and-click event, whose calls are
 * collected in walks. Injected input takes effect only once frames run, so each press or release
 * is followed by RunFrames or RunFor. Point-and-click tests look at walks, while direct control,
 * holds and drags are judged by the player's position and state.
 */
#include "tests/framework/characters/NavigationScene.h"

#include "framework/characters/Paths.h"
#include "framework/characters/Player.h"
#include "framework/characters/PlayerMovement.h"
#include "framework/core/EventManager.h"
#include "framework/core/SettingsManager.h"
#include "framework/core/VaraZirizev.h"
#include "framework/interface/PlayerMenus.h"
#include "framework/save/PlayerData.h"

#include "engine/animation/Animator.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

#include <fmt/format.h>

#include <optional>

using namespace Ovix;
using Engine::DeviceEvent;
using Engine::TouchPhase;
using Engine::Vector2;
using Engine::Vector3;

namespace
{

/// The walkable area: a strip 16 wide and 6 high, across the middle of the view.
constexpr std::string_view strip = "[[-8, -3], [8, -3], [8, 3], [-8, 3]]";

/// A 2D game in touch mode whose player stands on the strip; each tap that walks is caught at the point-and-click
/// event.
class PlayerMovementTest : public NavigationScene
{
public:
    /// `hero` holds the player's components, and perhaps its children after them.
    void StartWith(std::string_view settings,
                   std::string_view hero = R"("components": [{"type": "Player"}, {"type": "Paths"}])")
    {
        // The caller's settings are joined on after a comma, so they must not be empty. They stand
        // last in the object, and the keyboard tests, which name inputMethod a second time, count
        // on the later entry being the one used.
        PatchManager("SettingsManager",
                     R"({"inputMethod": "TouchScreen", "cameraPerspective": "TwoD", "movingTurning": "Engine2D", )" +
                         std::string(settings) + "}");
        StartOn(strip, R"("characterEvasion": "None")",
                R"({"name": "Hero", "position": [0, -1, 0], )" + std::string(hero) + "}");
        // Subscribed after the start, so walks holds nothing from the scene's own start-up.
        clicks = EventManager::OnPointAndClick.Subscribe([this](const std::vector<Vector3>& points, bool run) {
            walks.push_back({points, run});
        });
        // The scene's start arms the click delay, as after a click.
        RunFrames(6);
    }

    /// A tap at a world point, seen through the main camera, the frame that reads it, and time enough that the next
    /// tap is no second click.
    void TapAt(Vector2 world)
    {
        // Both phases are queued before a frame runs. When this returns, a player who was sent off
        // has already been walking for about half a second, which tests that measure position have
        // to allow for.
        const Vector3 screen = Engine::Camera::Main()->WorldToScreenPoint(Vector3(world, 0));
        Device().Inject(
            {.kind = DeviceEvent::Kind::Touch, .position = Vector2(screen), .finger = 1, .phase = TouchPhase::Began});
        Device().Inject(
            {.kind = DeviceEvent::Kind::Touch, .position = Vector2(screen), .finger = 1, .phase = TouchPhase::Ended});
        RunFrames(2);
        RunFor(0.5f);
    }

    /// Where the last walk was sent, or nothing when no tap walked.
    std::optional<Vector2> Destination() const
    {
        // An event without points counts as no walk, which also keeps back() off an empty vector.
        if (walks.empty() || walks.back().points.empty())
            return std::nullopt;
        return Vector2(walks.back().points.back());
    }

    // One raising of the point-and-click event: the route it carried and whether it asks for
    // running.
    struct Walk
    {
        std::vector<Vector3> points;
        bool run = false;
    };
    // In the order the events came. Nothing empties it during a test, so a size checked late
    // counts the walks of the earlier taps too.
    std::vector<Walk> walks;
    // Declared after walks and therefore destroyed before it, as the callback writes into that
    // vector.
    Engine::Subscription clicks;
};

// A tap in world units and the point the walk should end at; an empty destination means that the
// tap must not walk at all.
struct TapCase
{
    const char* searchDirection;
    Vector2 tap;
    std::optional<Vector2> destination;
};

class TapsOnAndBesideTheArea : public PlayerMovementTest, public testing::WithParamInterface<TapCase>
{
};

// Checks the route twice, as sent with the event and as stored in the nodes of the player's Paths
// component, where the movement reads it from.
TEST_P(TapsOnAndBesideTheArea, WalkToTheNearestWalkablePoint)
{
    const TapCase& tapCase = GetParam();
    StartWith(std::string(R"("navMeshSearchDirection": ")") + tapCase.searchDirection + "\"");
    TapAt(tapCase.tap);

    const std::optional<Vector2> destination = Destination();
    // With this asserted, a destination that exists guarantees an expected one, so both can be
    // dereferenced below.
    ASSERT_EQ(destination.has_value(), tapCase.destination.has_value());
    if (destination)
    {
        EXPECT_NEAR(destination->x, tapCase.destination->x, 0.02f);
        EXPECT_NEAR(destination->y, tapCase.destination->y, 0.02f);
        EXPECT_FALSE(walks.back().run);
        // The player's own path holds the walk.
        const std::vector<Vector3>& nodes = VaraZirizev::GetPlayer()->GetComponent<Paths>()->nodes;
        ASSERT_FALSE(nodes.empty());
        EXPECT_NEAR(nodes.back().x, tapCase.destination->x, 0.02f);
    }
}

// The strip's edges lie at y -3 and y 3, and every tap has an x between -8 and 8. The nearest
// point of the area is therefore straight across the edge, which is why x stays the same in each
// expected destination and only y is pulled in.
INSTANTIATE_TEST_SUITE_P(PlayerMovement, TapsOnAndBesideTheArea,
                         testing::Values(
                             // On the area, the point under the finger.
                             TapCase{"StraightDownFromCursor", {3, -1}, Vector2{3, -1}},
                             // Just below it, the search goes upward to its edge.
                             TapCase{"StraightDownFromCursor", {3, -3.5f}, Vector2{3, -3}},
                             // Above it, searching upward finds nothing.
                             TapCase{"StraightDownFromCursor", {3, 3.5f}, std::nullopt},
                             // Radially, the nearest point of the area, from any side.
                             TapCase{"RadiallyOutwardsFromCursor", {-2, 3.5f}, Vector2{-2, 3}},
                             TapCase{"RadiallyOutwardsFromCursor", {-5, -4.5f}, Vector2{-5, -3}}));

TEST_F(PlayerMovementTest, ATapWalksThePlayerThereAtItsSpeed_FacingTheWayItGoes)
{
    // Three motions by four directions give twelve states, from idle_D to run_U. The expected
    // names below are built the same way: motion, underscore, direction.
    std::string states;
    for (const char* name : {"idle", "walk", "run"})
        for (const char* direction : {"D", "L", "R", "U"})
            states += fmt::format(R"({{"name": "{}_{}"}}, )", name, direction);
    // Cuts the ", " after the last state, which would leave a trailing comma in the JSON array.
    states.resize(states.size() - 2);
    WriteContent("animators/Hero.json", R"({"type": "AnimatorController", "layers": [{"name": "Base",
        "defaultState": "idle_D", "states": [)" +
                                            states + "]}]}");
    // The controller file has to exist by now, as the hero refers to it and is loaded during this
    // call.
    StartWith(R"("navMeshSearchDirection": "StraightDownFromCursor")",
              R"("components": [{"type": "Player", "spriteChild": "Body"}, {"type": "Paths"},
                  {"type": "Animator", "controller": "animators/Hero.json"}],
                "children": [{"name": "Body", "components": [{"type": "SpriteRenderer"}]}])");
    const Ref<Player> player = VaraZirizev::GetPlayer();
    const Ref<Engine::Animator> animator = player->GetComponent<Engine::Animator>();
    const auto position = [&] { return Vector2(player->GetTransform()->Position()); };
    const auto state = [&] { return std::string(animator->GetCurrentAnimatorStateInfo(0).name); };

    // The target has the same y as the player, so the walk is purely sideways and its speed can be
    // read from x alone.
    TapAt({6, -1});
    // Past the speeding up, a second's walk covers 2 units.
    RunFor(0.5f);
    // About a second after the tap, half of it spent in TapAt. Measuring from here leaves the
    // slower first steps out of the speed.
    const float x = position().x;
    RunFor(1);
    EXPECT_NEAR(position().x - x, 2, 0.1f);
    EXPECT_EQ(state(), "walk_R");
    ASSERT_TRUE(RunUntil([&] { return player->charState == CharState::Idle; }, 10));
    RunFor(0.5f);
    // It stops once within the settings' destination threshold.
    EXPECT_NEAR(position().x, 6, GetSettings()->GetDestinationThreshold());
    EXPECT_NEAR(position().y, -1, 0.01f);
    EXPECT_EQ(state(), "idle_R");

    // Up the screen the walk is slower.
    TapAt({6, 2.8f});
    RunFor(0.5f);
    // The way up is 3.8 units long. Two seconds at no more than about 1.4 units each cover at most
    // 2.8, so he is still walking when the speed and the state are read.
    const float y = position().y;
    RunFor(1);
    EXPECT_NEAR(position().y - y, 1.4f, 0.1f);
    EXPECT_EQ(state(), "walk_U");
}

TEST_F(PlayerMovementTest, APlayerSavedOnHisWayComesBackThereAndRunsOnToTheSamePoint)
{
    StartWith(R"("navMeshSearchDirection": "StraightDownFromCursor")");
    const Ref<Player> player = VaraZirizev::GetPlayer();
    // Set before the tap, because whether he runs is settled as the walk begins.
    player->runningLocked = PlayerMoveLock::AlwaysRun;
    TapAt({6, -1});
    ASSERT_TRUE(player->isRunning);

    // Saved about half a second into the run. The bounds below make sure that he has left x 0 and
    // is still short of 6, as a record made at either end would not show a walk being resumed.
    PlayerData record;
    player->SaveData(record);
    const Vector3 saved = player->GetTransform()->Position();
    ASSERT_GT(saved.x, 0.5f);
    ASSERT_LT(saved.x, 5);
    // He finishes this walk first. Loading then has to bring back the position, the running and
    // the route, since none of them is still in place.
    ASSERT_TRUE(RunUntil([&] { return player->charState == CharState::Idle; }, 10));
    const Vector3 arrived = player->GetTransform()->Position();
    EXPECT_NEAR(arrived.x, 6, 0.5f);

    player->LoadData(record);
    EXPECT_EQ(player->GetTransform()->Position(), saved);
    EXPECT_TRUE(player->isRunning);
    // The position is back at once, but moving again takes a frame or two.
    RunFrames(2);
    EXPECT_EQ(player->charState, CharState::Move);
    ASSERT_TRUE(RunUntil([&] { return player->charState == CharState::Idle; }, 10));
    // From a standstill he slows to a stop a little apart, within the destination threshold.
    const float threshold = GetSettings()->GetDestinationThreshold();
    EXPECT_NEAR(player->GetTransform()->Position().x, arrived.x, threshold);
    EXPECT_NEAR(player->GetTransform()->Position().y, arrived.y, threshold);
}

// Two reasons for a tap to send nothing: it falls too close to the player, or he is locked in each
// direction.
TEST_F(PlayerMovementTest, ATapThatCannotMoveThePlayerSendsNoWalk)
{
    StartWith(R"("navMeshSearchDirection": "StraightDownFromCursor")");

    // Within the destination threshold of where the player stands, from a base of 0.1: 0.3 at the default accuracy.
    TapAt({0.05f, -1});
    TapAt({0.25f, -1});
    EXPECT_TRUE(walks.empty());

    // With every direction locked.
    const Ref<Player> player = VaraZirizev::GetPlayer();
    // Four separate locks, and only together do they stop a walk. Opening the right one alone lets
    // the same tap through, and the count of 1 shows that no earlier tap was recorded.
    player->upMovementLocked = player->downMovementLocked = player->leftMovementLocked = player->rightMovementLocked =
        true;
    TapAt({3, -1});
    EXPECT_TRUE(walks.empty());

    player->rightMovementLocked = false;
    TapAt({3, -1});
    EXPECT_EQ(walks.size(), 1u);
}

// The marker belongs where the walk ends, not under the finger: the tap at y -3.5 is pulled to the
// strip's edge, so the marker stands at y -3.
TEST_F(PlayerMovementTest, AWalkingTapLeavesOneClickMarkerWhereItLanded)
{
    WriteContent("templates/Marker.json", R"({"name": "Marker", "components": [{"type": "SpriteRenderer"}]})");
    StartWith(R"("navMeshSearchDirection": "StraightDownFromCursor", "clickPrefab": "templates/Marker.json")");

    TapAt({3, -3.5f});
    const Ref<GameObject> first = VaraZirizev::GetPlayerMovement()->clickPrefabInstance;
    ASSERT_TRUE(first);
    EXPECT_NEAR(first->GetTransform()->Position().x, 3, 0.02f);
    EXPECT_NEAR(first->GetTransform()->Position().y, -3, 0.02f);

    // The next walk takes the marker away and shows its own.
    TapAt({-4, 0});
    const Ref<GameObject> second = VaraZirizev::GetPlayerMovement()->clickPrefabInstance;
    ASSERT_TRUE(second);
    // This handle was taken before the second tap. It turns false because the object behind it is
    // destroyed, not merely hidden or moved.
    EXPECT_FALSE(first);
    EXPECT_NEAR(second->GetTransform()->Position().x, -4, 0.02f);
}

// StartWith leaves the movement method at its default here, which is not Direct. The request is
// dropped with a warning, and the player has neither a lock nor a path afterwards.
TEST_F(PlayerMovementTest, AnOnlyPathIsRefusedOutsideDirectControl)
{
    StartWith(R"("navMeshSearchDirection": "StraightDownFromCursor")");
    const Ref<Player> player = VaraZirizev::GetPlayer();
    player->SetLockedPath(player->GetComponent<Paths>());
    EXPECT_FALSE(player->IsLockedToPath());
    EXPECT_FALSE(player->GetPath());
    EXPECT_THAT(Warnings(),
                testing::ElementsAre("Path-constrained player movement is only available with Direct control."));
}

// TapAt waits half a second after its tap, so nothing here can pass for a double click. The same
// tap does walk under the default setting, as the parameterised cases show.
TEST_F(PlayerMovementTest, WithDoubleClicksRequiredASingleTapDoesNotWalk)
{
    StartWith(R"("navMeshSearchDirection": "StraightDownFromCursor", "doubleClickMovement": "RequiredToWalk")");
    TapAt({3, -1});
    EXPECT_TRUE(walks.empty());
}

TEST_F(PlayerMovementTest, APlayerWithoutItsOwnPathIsToldSo)
{
    StartWith(R"("navMeshSearchDirection": "StraightDownFromCursor")");
    // Removed at once rather than at the end of the frame, so the tap finds the component gone.
    Engine::DestroyImmediate(VaraZirizev::GetPlayer()->GetComponent<Paths>());
    TapAt({3, -1});
    // The event is raised all the same. It is the player, on receiving the points, who has nowhere
    // to keep them and warns.
    EXPECT_EQ(walks.size(), 1u);
    EXPECT_THAT(Warnings(), testing::ElementsAre("Hero cannot pathfind without a Paths component"));
}

} // namespace

namespace
{

/// Keys held on the keyboard, and let go when the test says.
void HoldKey(Engine::HeadlessPlatform& device, Engine::KeyCode key, bool down)
{
    // A single event is enough: the key counts as held until another one with down set to false
    // follows. The change is noticed when the next frame runs.
    device.Inject({.kind = DeviceEvent::Kind::Key, .key = key, .down = down});
}

Vector3 HeroPosition()
{
    return VaraZirizev::GetPlayer()->GetTransform()->Position();
}

} // namespace

// One key replaces the other with no frame between them, so the player goes from walking right to
// walking up without a stop. The point-and-click event stays silent throughout, because direct
// control steers him without a route.
TEST_F(PlayerMovementTest, UnderDirectControlTheKeysSteerThePlayerAndLettingGoStopsHim)
{
    StartWith(R"("movementMethod": "Direct", "inputMethod": "KeyboardOrController")");
    const Vector3 start = HeroPosition();

    HoldKey(Device(), Engine::KeyCode::D, true);
    RunFor(1);
    EXPECT_GT(HeroPosition().x, start.x + 1) << "right walks right";
    EXPECT_NEAR(HeroPosition().y, start.y, 0.05f);
    EXPECT_EQ(VaraZirizev::GetPlayer()->charState, CharState::Move);

    HoldKey(Device(), Engine::KeyCode::D, false);
    HoldKey(Device(), Engine::KeyCode::W, true);
    // Read before a frame has seen the change of keys. He still has speed to the right, and the
    // drift that follows is what the 0.3 allows for.
    const float x = HeroPosition().x;
    RunFor(1);
    EXPECT_GT(HeroPosition().y, start.y + 0.5f) << "up walks up the screen";
    EXPECT_NEAR(HeroPosition().x, x, 0.3f) << "only what is left of slowing from the first walk";

    HoldKey(Device(), Engine::KeyCode::W, false);
    RunFor(1);
    EXPECT_EQ(VaraZirizev::GetPlayer()->charState, CharState::Idle) << "he slows to a stop";
    EXPECT_TRUE(walks.empty()) << "no path was asked for";
}

// The side key changes only where he faces, and the forward key then moves him along that
// direction.
TEST_F(PlayerMovementTest, TankControlsTurnOnTheSideKeysAndWalkOnlyForwardOrBack)
{
    StartWith(
        R"("movementMethod": "Direct", "inputMethod": "KeyboardOrController", "directMovementType": "TankControls")");
    const Vector3 start = HeroPosition();
    HoldKey(Device(), Engine::KeyCode::D, true);
    RunFor(0.5f);
    EXPECT_NEAR(Engine::Math::Distance(HeroPosition(), start), 0, 0.01f) << "turning alone does not walk";
    HoldKey(Device(), Engine::KeyCode::D, false);
    // Gives the release time to be read and the turn time to end.
    RunFrames(2);
    EXPECT_FALSE(VaraZirizev::GetPlayer()->IsTurning()) << "the turn stops with the key";

    HoldKey(Device(), Engine::KeyCode::W, true);
    RunFor(1);
    // Half a second of turning leaves him facing some way that the test does not fix, so the
    // distance covered is checked rather than x or y.
    EXPECT_GT(Engine::Math::Distance(HeroPosition(), start), 0.5f) << "forward walks the way he faces";
    HoldKey(Device(), Engine::KeyCode::W, false);
}

// The touch begins and is not ended for 1.5 seconds, far longer than the separation of 0.2 after
// which a press counts as a hold.
TEST_F(PlayerMovementTest, HoldingThePointerWalksStraightAtItAndLettingGoStops)
{
    StartWith(R"("movementMethod": "StraightToCursor", "clickHoldSeparationStraight": 0.2)");
    const Vector3 screen = Engine::Camera::Main()->WorldToScreenPoint(Vector3(5, -1, 0));
    Device().Inject(
        {.kind = DeviceEvent::Kind::Touch, .position = Vector2(screen), .finger = 1, .phase = TouchPhase::Began});
    RunFor(1.5f);
    EXPECT_GT(HeroPosition().x, 1) << "a hold walks toward the finger";
    EXPECT_FALSE(VaraZirizev::GetPlayer()->GetPath())
        << "the hold takes over from the tap's walk, straight and off any path";
    Device().Inject(
        {.kind = DeviceEvent::Kind::Touch, .position = Vector2(screen), .finger = 1, .phase = TouchPhase::Ended});
    // The release has to be read before x is sampled, or steps taken while still held would count
    // as walking on. The 0.6 below leaves room for slowing down.
    RunFrames(2);
    const float x = HeroPosition().x;
    RunFor(1);
    EXPECT_LT(HeroPosition().x - x, 0.6f) << "letting go stops the walk";
    EXPECT_EQ(VaraZirizev::GetPlayer()->charState, CharState::Idle);
}

// The tap still raises the point-and-click event, but its route is the target alone. At about 2
// units a second the 4 units are covered well within the time given.
TEST_F(PlayerMovementTest, WithSingleTapsStraightATapWalksThereWithoutSearchingAPath)
{
    StartWith(R"("movementMethod": "StraightToCursor", "singleTapStraight": true)");
    TapAt({4, -1});
    ASSERT_TRUE(Destination());
    EXPECT_NEAR(Destination()->x, 4, 0.02f);
    EXPECT_EQ(walks.back().points.size(), 1u) << "one straight leg";
    RunFor(3);
    EXPECT_NEAR(HeroPosition().x, 4, 0.2f);
}

TEST_F(PlayerMovementTest, UnderDragMovementADragAcrossTheScreenWalksThePlayerThatWay)
{
    StartWith(R"("movementMethod": "Drag")");
    const Engine::Ref<Engine::Camera> camera = Engine::Camera::Main();
    // Taken once, in screen coordinates, and used as the origin of every later position. Working
    // the point out again for each move would shift the drag if the camera followed the player.
    const Vector2 press(camera->WorldToScreenPoint(Vector3(0, -1, 0)));
    Device().Inject({.kind = DeviceEvent::Kind::Touch, .position = press, .finger = 1, .phase = TouchPhase::Began});
    // The press needs a frame of its own, so that the moves after it are measured from a drag that
    // has already begun.
    RunFrames(1);
    // Thirty steps of 4 to the right, one a frame, end at 120 from the press. The touch is then
    // lifted at that same offset, so the release adds no movement.
    for (int i = 1; i <= 30; ++i)
    {
        Device().Inject({.kind = DeviceEvent::Kind::Touch,
                         .position = press + Vector2(static_cast<float>(i) * 4, 0),
                         .finger = 1,
                         .phase = TouchPhase::Moved});
        RunFrames(1);
    }
    EXPECT_GT(HeroPosition().x, 0.3f) << "he walks the way of the drag";
    EXPECT_NEAR(HeroPosition().y, -1, 0.1f);
    Device().Inject({.kind = DeviceEvent::Kind::Touch,
                     .position = press + Vector2(120, 0),
                     .finger = 1,
                     .phase = TouchPhase::Ended});
    RunFor(1);
    EXPECT_EQ(VaraZirizev::GetPlayer()->charState, CharState::Idle) << "letting go stops him";
}

TEST_F(PlayerMovementTest, AnOpenInteractionMenuHaltsAPlayerUnderDirectControlTurningAndAll)
{
    // Patched before StartWith, because the menus are built when the game starts.
    PatchManager("MenuManager", R"({"hasUpgraded": true, "menus": [{"type": "Menu", "id": 0, "title": "Icons",
        "appearType": "OnInteraction", "elements": [{"type": "MenuButton", "ID": 0, "title": "Use"}]}]})");
    StartWith(R"("movementMethod": "Direct", "inputMethod": "KeyboardOrController",
        "interactionMethod": "ChooseHotspotThenInteraction", "disableMovementWhenInterationMenusAreOpen": true)");
    const Ref<Player> player = VaraZirizev::GetPlayer();
    VaraZirizev::GetPlayerMenus()->SetInteractionMenus(true, {}, nullptr);
    // The menu need not be up in the same frame, so this waits up to two seconds. Without the
    // assertion the checks below could pass with no menu open.
    ASSERT_TRUE(RunUntil([] { return VaraZirizev::GetPlayerMenus()->IsInteractionMenuOn(); }, 2));

    // Asks for a turn to the left while the menu is open. After a single frame he must be neither
    // turning nor walking, so the halt covers turns as well as steps.
    player->SetLookDirection({-1, 0, 0}, false);
    RunFrame();
    EXPECT_FALSE(player->IsTurning());
    EXPECT_EQ(player->charState, CharState::Idle);
}
