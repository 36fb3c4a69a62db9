/*
 * Injected device events drive PlayerInput through whole frames, and the tests read back what it
 * makes of them: mouse states, drags, cursor position, buttons, axes and time scale. An event is
 * queued by a helper such as Finger or Key and takes effect when the next frame runs, so the order
 * of injections and frames is part of each expectation. A click starts a short delay that blocks
 * further clicks, which is why many frame counts are chosen to fall inside or beyond it. Tests
 * that loop over cases start and stop a game for each one.
 */
#include "framework/interface/PlayerInput.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/render/Capture.h"
#include "framework/camera/MainCamera.h"
#include "framework/camera/_Camera.h"
#include "framework/core/EventManager.h"
#include "framework/core/SettingsManager.h"
#include "framework/core/StateHandler.h"
#include "framework/core/VaraZirizev.h"
#include "framework/interface/Conversation.h"
#include "framework/moveables/DragBase.h"
#include "framework/save/MainData.h"
#include "tests/support/GameTest.h"

#include <fmt/format.h>

using namespace Ovix;
using Engine::DeviceEvent;
using Engine::TouchPhase;

namespace
{

// Device positions count y upwards and GUI positions downwards, so a device y of 200 is the GUI y
// 720 - 200 = 520.
constexpr float screenHeight = 720;

/// The game in touch mode, pressed through the device as a finger or as the mouse that stands in for one.
class PlayerInputTest : public GameTest
{
public:
    // Takes extra settings as bare JSON fields without braces, for example "offsetTouchCursor":
    // true. Tests for another input method patch the settings themselves, because this one writes
    // TouchScreen.
    void StartWith(std::string_view settings = {})
    {
        // The object is left open here and closed in the PatchManager call, so that the extra
        // fields fit in between.
        std::string fields = R"({"inputMethod": "TouchScreen")";
        if (!settings.empty())
            fields += ", " + std::string(settings);
        PatchManager("SettingsManager", fields + "}");
        Start();
        // The scene's start arms the click delay, as after a click.
        RunFrames(6);
    }

    Ref<PlayerInput> Input() { return VaraZirizev::GetPlayerInput(); }
    MouseState State() { return Input()->GetMouseState(); }

    void Finger(TouchPhase phase, Vector2 position = {100, 200}, std::int64_t finger = 1)
    {
        // The finger number ties the phases of one touch together; a different number is a second
        // finger on the screen.
        Device().Inject({.kind = DeviceEvent::Kind::Touch, .position = position, .finger = finger, .phase = phase});
    }
    void LeftButton(bool down, Vector2 position = {100, 200})
    {
        // The pointer is moved first, so the button changes with the pointer already at that
        // position.
        Device().Inject({.kind = DeviceEvent::Kind::PointerMoved, .position = position});
        Device().Inject({.kind = DeviceEvent::Kind::MouseButton, .position = position, .button = 0, .down = down});
    }
    void Key(Engine::KeyCode key, bool down)
    {
        Device().Inject({.kind = DeviceEvent::Kind::Key, .key = key, .down = down});
    }

    /// The mouse state of each of the next frames.
    std::vector<MouseState> States(int frames)
    {
        std::vector<MouseState> states;
        for (int i = 0; i < frames; ++i)
        {
            // The frame runs before the state is read, so an event injected just before the call
            // shows in the first entry.
            RunFrame();
            states.push_back(State());
        }
        return states;
    }

    /// A press and, `heldFrames` later, its release; the press lands in the next frame.
    void Tap(int heldFrames = 0)
    {
        Finger(TouchPhase::Began);
        // With no held frames, press and release both wait for the same frame, and the click must
        // still be seen. Otherwise the release is only queued here and lands in the frame after
        // this method returns.
        if (heldFrames == 0)
        {
            Finger(TouchPhase::Ended);
            return;
        }
        RunFrames(heldFrames);
        Finger(TouchPhase::Ended);
    }
};

using enum MouseState;

TEST_F(PlayerInputTest, AFingerThatLandsClicksForOneFrame_RestingItIsHeld_AndLiftingItAfterAHoldLetsGo)
{
    StartWith();
    Finger(TouchPhase::Began, {100, 200});
    RunFrame();
    EXPECT_EQ(State(), SingleClick);
    EXPECT_EQ(Input()->GetMousePosition(), Vector2(100, 200));
    EXPECT_EQ(Input()->dragStartPosition, Vector2(100, screenHeight - 200)) << "GUI pixels, y down";
    EXPECT_TRUE(Input()->ClickedRecently(false));

    // One click frame and eight held ones outlast the click delay, which is what allows the
    // release below to give LetGo.
    EXPECT_EQ(States(8), std::vector<MouseState>(8, HeldDown)) << "a resting finger";
    Finger(TouchPhase::Ended);
    EXPECT_EQ(States(2), (std::vector{LetGo, Normal}));
}

TEST_F(PlayerInputTest, ATapGivesOneClick_WhetherFingerOrMouse_AndNoLetGo)
{
    struct Case
    {
        bool mouse;
        int heldFrames;
    };
    for (const Case test : {Case{false, 0}, Case{false, 2}, Case{true, 0}, Case{true, 2}})
    {
        SCOPED_TRACE(testing::Message() << "mouse " << test.mouse << ", held " << test.heldFrames);
        StartWith();
        const auto press = [&](bool down) {
            if (test.mouse)
                LeftButton(down);
            else
                Finger(down ? TouchPhase::Began : TouchPhase::Ended);
        };
        press(true);
        std::vector<MouseState> states;
        if (test.heldFrames > 0)
        {
            // The extra frame is the one in which the press lands. Held for 2, this gives
            // SingleClick, HeldDown, HeldDown, and the release goes in after them.
            states = States(1 + test.heldFrames);
            press(false);
        }
        else
            press(false);
        // An instant tap has recorded no frame yet, so it needs one more here. Both ways the list
        // ends up as long as the expected one: 3 + 3 entries for a hold of 2, and 4 for none.
        const std::vector<MouseState> after = States(test.heldFrames > 0 ? 3 : 4);
        states.insert(states.end(), after.begin(), after.end());

        std::vector<MouseState> expected{SingleClick};
        expected.insert(expected.end(), static_cast<std::size_t>(test.heldFrames), HeldDown);
        expected.insert(expected.end(), 3, Normal);
        EXPECT_EQ(states, expected) << "a short hold starts no LetGo while the click delay runs";
        Stop();
    }
}

TEST_F(PlayerInputTest, ASecondTapInsideTheClickDelayIsIgnored_OneAfterItClicks)
{
    // The click timer of 0.3 falls at 4 a second, so a new click waits 0.075 s: five frames.
    for (const auto& [gapFrames, clicks] : {std::pair{3, false}, std::pair{6, true}})
    {
        SCOPED_TRACE(testing::Message() << gapFrames << " frames apart");
        StartWith();
        Tap();
        RunFrames(gapFrames);
        Tap();
        RunFrame();
        EXPECT_EQ(State(), clicks ? SingleClick : Normal);
        Stop();
    }
}

TEST_F(PlayerInputTest, AQuickSecondTapIsADoubleClick_OnceTheWindowIsOpened)
{
    for (const bool opened : {false, true})
    {
        SCOPED_TRACE(opened ? "window opened" : "no window");
        StartWith();
        Tap();
        RunFrame();
        ASSERT_EQ(State(), SingleClick);
        if (opened)
            Input()->ResetDoubleClick();
        // Eight frames outlast the click delay but not the double click window, so the second tap
        // is accepted and only the window decides what it counts as.
        RunFrames(8);
        ASSERT_TRUE(Input()->CanClick());
        EXPECT_EQ(Input()->CanDoubleClick(), opened);
        // Quickness alone is not enough: without the ResetDoubleClick above, the same tap at the
        // same moment reads SingleClick.
        Tap();
        RunFrame();
        EXPECT_EQ(State(), opened ? DoubleClick : SingleClick);
        EXPECT_EQ(Input()->LastClickWasDouble(), opened);
        EXPECT_EQ(Input()->ClickedRecently(true), opened);
        RunFrame();
        EXPECT_EQ(State(), Normal);
        Stop();
    }
}

TEST_F(PlayerInputTest, ASecondFingerGivesARightClick)
{
    StartWith();
    Finger(TouchPhase::Began, {100, 200}, 1);
    // The first finger's click has passed and it is resting, so the right click can only come from
    // the second finger landing.
    RunFrames(3);
    Finger(TouchPhase::Began, {300, 200}, 2);
    RunFrame();
    EXPECT_EQ(State(), RightClick);
    RunFrame();
    EXPECT_EQ(State(), Normal) << "two resting fingers drag nothing outside first person";
}

TEST_F(PlayerInputTest, WithCursorDragAShortTapClicksOnlyAfterTheRelease_AndALongTouchMovesTheCursor)
{
    StartWith(R"("offsetTouchCursor": true)");
    // The cursor's place before any touch is the base for both halves: the tap must leave it
    // equal, and the long touch is measured from it.
    const Vector2 start = Input()->GetMousePosition();
    Finger(TouchPhase::Began);
    // Whether a touch is a tap or a cursor drag is known only once it ends or lasts, so the click
    // has to wait. The states are counted, not listed, because the exact frame of the click does
    // not matter here.
    std::vector<MouseState> states = States(5);
    EXPECT_EQ(std::count(states.begin(), states.end(), SingleClick), 0) << "no click while the finger is down";
    Finger(TouchPhase::Ended);
    states = States(8);
    EXPECT_EQ(std::count(states.begin(), states.end(), SingleClick), 1);
    EXPECT_EQ(Input()->GetMousePosition(), start) << "a tap does not move the cursor";

    Finger(TouchPhase::Began, {400, 400});
    // Resting this long makes the touch too old to count as a tap, so the moves steer the cursor
    // and the release gives no click.
    RunFrames(20);
    for (const float x : {410.f, 420.f, 430.f})
    {
        Finger(TouchPhase::Moved, {x, 400});
        RunFrame();
    }
    // The first step after the rest counts for its share of the touch's own time.
    const Vector2 moved = Input()->GetMousePosition() - start;
    // Three moves of 10 pixels make 30 at most. The last two count in full for 20, and the first
    // adds a part of its 10.
    EXPECT_GT(moved.x, 20);
    EXPECT_LE(moved.x, 30);
    EXPECT_EQ(moved.y, 0) << "moved by the finger, not to it";
    Finger(TouchPhase::Ended, {430, 400});
    states = States(6);
    EXPECT_EQ(std::count(states.begin(), states.end(), SingleClick), 0);
}

TEST_F(PlayerInputTest, DraggingWithDragMovementMovesThePlayerAndDrawsTheLine_PointAndClickDragsNothing)
{
    for (const auto& [method, dragged] :
         {std::pair{"Drag", DragState::Player}, std::pair{"PointAndClick", DragState::None}})
    {
        SCOPED_TRACE(method);
        StartWith(std::string(R"("movementMethod": ")") + method + "\"");
        // Declared before the subscription, and therefore destroyed after it, since the handler
        // writes into this list by reference.
        std::vector<std::pair<Vector2, Vector2>> lines;
        const Subscription subscription = EventManager::OnUpdateDragLine.Subscribe(
            [&](Vector2 start, Vector2 end) { lines.emplace_back(start, end); });

        Finger(TouchPhase::Began, {100, 200});
        RunFrame();
        // In GUI pixels the press at (100, 200) is (100, 520) and this point is (160, 540), so the
        // drag vector is (60, 20) and its length about 63.2.
        Finger(TouchPhase::Moved, {160, 180});
        RunFrames(2);
        EXPECT_EQ(State(), HeldDown);
        EXPECT_EQ(Input()->GetDragState(), dragged);
        if (dragged == DragState::Player)
        {
            EXPECT_EQ(Input()->GetDragVector(), Vector2(60, 20)) << "GUI y runs down";
            EXPECT_FLOAT_EQ(Input()->dragSpeed, Math::Magnitude(Vector2(60, 20)));
            ASSERT_FALSE(lines.empty());
            EXPECT_EQ(lines.back(), std::pair(Vector2(100, 520), Vector2(160, 540)));
        }
        else
        {
            EXPECT_EQ(Input()->GetDragVector(), Vector2{});
            // The event is raised even when nothing is dragged, with both ends at zero.
            EXPECT_EQ(lines.back(), std::pair(Vector2{}, Vector2{}));
        }

        Finger(TouchPhase::Ended, {160, 180});
        RunFrames(2);
        EXPECT_EQ(Input()->GetDragState(), DragState::None);
        EXPECT_EQ(Input()->dragEndPosition, Vector2{});
        Stop();
    }
}

TEST_F(PlayerInputTest, APauseOrACutsceneLetsAHeldObjectGo)
{
    struct Case
    {
        const char* name;
        // A pointer to the member function lets one body run for both modes; each takes a bool
        // that switches the mode on.
        void (StateHandler::*enforce)(bool);
    };
    for (const Case& leave :
         {Case{"pause", &StateHandler::SetEnforcePauseMode}, Case{"cutscene", &StateHandler::SetEnforceCutsceneMode}})
    {
        SCOPED_TRACE(leave.name);
        StartWith(R"("movementMethod": "Drag")");
        const Ref<DragBase> box = Add<DragBase>("Box");
        int drops = 0;
        const Subscription dropped = EventManager::OnDropMoveable.Subscribe([&](Ref<DragBase>) { ++drops; });
        box->Grab({});
        // Grab alone marks the box as held; the event is raised as well so that the input's own
        // list of held objects is filled. The check below expects a single entry.
        VaraZirizev::GetEventManager()->Call_OnGrabMoveable(box);
        ASSERT_EQ(Input()->GetHeldObjectData().size(), 1u) << "held once";
        // Held before the finger touches, so in gameplay the hold stays without the drag state.
        Input()->heldObjectDatas.front().ignoreDragState = true;
        // Frames in plain gameplay come first, to show that the hold survives them and that the
        // drop below is due to the mode.
        RunFrames(2);
        ASSERT_TRUE(Input()->IsDragObjectHeld(box));

        (VaraZirizev::GetStateHandler().Get()->*leave.enforce)(true);
        RunFrame();
        EXPECT_FALSE(box->IsHeld());
        EXPECT_FALSE(Input()->IsDragObjectHeld());
        EXPECT_EQ(drops, 1);
        // A new drag while the mode is on must not pick the box up again, nor raise a second drop
        // event when the finger lifts. The count is therefore checked once more at the end.
        Finger(TouchPhase::Began, {100, 200});
        RunFrame();
        Finger(TouchPhase::Moved, {150, 200});
        RunFrame();
        EXPECT_NE(Input()->GetDragState(), DragState::Moveable) << "nothing is dragged";
        Finger(TouchPhase::Ended, {150, 200});
        RunFrames(2);
        EXPECT_EQ(drops, 1);
        Stop();
    }
}

TEST_F(PlayerInputTest, AnOverrideAnswersAlone_TheLastAnswerCounts_AndAHandlerAddedTwiceOutlivesOneRemoval)
{
    StartWith();
    const Ref<PlayerInput> input = Input();
    Key(Engine::KeyCode::Space, true);
    RunFrame();
    ASSERT_TRUE(input->InputGetButton("InteractionA")) << "the map's key";

    // The two handlers disagree about "InteractionA", which shows whose answer is used. The space
    // key stays down throughout, so the engine's own answer would be true.
    const auto yes = [](std::string_view) { return true; };
    const auto onlyRun = [](std::string_view name) { return name == "Run"; };
    // Resetting the optional ends the subscription at a chosen point, where a plain local would
    // keep it until the test returns.
    std::optional<Subscription> first = input->InputGetButtonDelegate.Subscribe(yes);
    std::optional<Subscription> last = input->InputGetButtonDelegate.Subscribe(onlyRun);
    EXPECT_FALSE(input->InputGetButton("InteractionA")) << "the last handler answers, not the held key";
    EXPECT_TRUE(input->InputGetButton("Run"));
    EXPECT_FALSE(input->InputGetButton("")) << "an empty name is never asked";

    // The same handler is now in the list twice, around onlyRun. As the latest addition it answers
    // first, and ending it brings onlyRun back.
    std::optional<Subscription> again = input->InputGetButtonDelegate.Subscribe(yes);
    EXPECT_TRUE(input->InputGetButton("InteractionA"));
    again.reset();
    EXPECT_FALSE(input->InputGetButton("InteractionA")) << "the removal ends only its own subscription";
    last.reset();
    EXPECT_TRUE(input->InputGetButton("InteractionA")) << "the first subscription of the handler still stands";

    // The override answers while this simulated press is pending and does not use it up: the press
    // is still there once the last handler has gone.
    input->SimulateInputButton("MenuButton");
    EXPECT_TRUE(input->InputGetButton("MenuButton")) << "the override says yes to every name";
    first.reset();
    EXPECT_TRUE(input->InputGetButton("InteractionA")) << "the engine answers again";
    EXPECT_TRUE(input->InputGetButtonDown("MenuButton")) << "the simulated press, seen once";
    EXPECT_FALSE(input->InputGetButtonDown("MenuButton"));

    input->SimulateInputAxis("Zoom", 0.5f);
    EXPECT_FLOAT_EQ(input->InputGetAxis("Zoom"), 0.5f);
    EXPECT_FLOAT_EQ(input->InputGetAxis("Zoom"), 0.5f) << "an axis is not consumed";
    // Reading leaves a simulated axis in place, so time has to end it; 0.2 s is well past its 0.1
    // s.
    RunFor(0.2f);
    EXPECT_FLOAT_EQ(input->InputGetAxis("Zoom"), 0) << "until 0.1 s have passed";

    // The raw read goes through the same axis delegate. "Horizontal" gets 0.25 because the handler
    // ignores the name.
    const Subscription axis = input->InputGetAxisDelegate.Subscribe([](std::string_view) { return 0.25f; });
    EXPECT_FLOAT_EQ(input->InputGetAxisRaw("Horizontal"), 0.25f);
}

TEST_F(PlayerInputTest, OnlyAShownMissingButtonWarns)
{
    StartWith();
    // Empties the log of what the start left there, so that both checks see only their own call.
    TakeWarnings();
    EXPECT_FALSE(Input()->InputGetButtonDown("Jump"));
    EXPECT_TRUE(TakeWarnings().empty());
    EXPECT_FALSE(Input()->InputGetButtonDown("Jump", true));
    // Kept in a variable because taking the warnings removes them; the size is asserted before the
    // first one is indexed.
    const std::vector<std::string> warnings = TakeWarnings();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_THAT(warnings[0], testing::HasSubstr("Cannot find Input button 'Jump'"));
}

TEST_F(PlayerInputTest, TheTimeScaleIsSavedAndRestored_AndAScaleSetInThePauseWaitsForItsEnd)
{
    StartWith();
    const Ref<PlayerInput> input = Input();
    input->SetTimeScale(0.5f);
    EXPECT_EQ(Time::Scale(), 0.5f);
    input->SetTimeScale(0);
    input->SetTimeScale(-1);
    EXPECT_EQ(input->timeScale, 0.5f) << "0 and below are ignored";

    MainData saved;
    input->SaveMainData(saved);
    EXPECT_EQ(saved.timeScale, 0.5f);

    // Makes the stored scale and the engine's differ from the saved 0.5, so the load shows which
    // of the two it writes.
    input->SetTimeScale(2);
    input->LoadMainData(saved);
    EXPECT_EQ(input->timeScale, 0.5f);
    EXPECT_EQ(Time::Scale(), 2) << "a load stores the scale without applying it";

    const Ref<StateHandler> handler = VaraZirizev::GetStateHandler();
    handler->SetEnforcePauseMode(true);
    RunFrames(2);
    ASSERT_EQ(Time::Scale(), 0);
    // The pause itself holds the engine at 0. The new value is only stored, and is applied when
    // the pause ends instead of the 2 that ran before it.
    input->SetTimeScale(0.25f);
    EXPECT_EQ(Time::Scale(), 0) << "held while paused";
    handler->SetEnforcePauseMode(false);
    RunFrames(2);
    EXPECT_EQ(Time::Scale(), 0.25f);
}

TEST_F(PlayerInputTest, ATimeCurveSetsTheScaleAsItPlays_AndLeavesItsLastValue)
{
    StartWith();
    // The curve falls from 1 at time 0 to 0.5 at time 1. Partway through, the scale must lie
    // strictly between the two; once the curve is over it is removed and 0.5 stays.
    Input()->SetTimeCurve(AnimationCurve::Linear(0, 1, 1, 0.5f));
    ASSERT_TRUE(Input()->HasTimeCurve());
    RunFor(0.5f);
    EXPECT_GT(Time::Scale(), 0.5f);
    EXPECT_LT(Time::Scale(), 1);
    RunFor(2);
    EXPECT_FALSE(Input()->HasTimeCurve());
    EXPECT_FLOAT_EQ(Time::Scale(), 0.5f);
}

} // namespace

namespace
{

TEST_F(PlayerInputTest, WithMouseAndKeyboardTheButtonsClickHoldAndLetGo_AndTheMapsKeyClicksToo)
{
    PatchManager("SettingsManager", R"({"inputMethod": "MouseAndKeyboard"})");
    Start();
    RunFrames(6);

    LeftButton(true, {300, 100});
    // Seven frames carry the press beyond the click delay, so its release counts as LetGo and not
    // as the end of a short click.
    EXPECT_EQ(States(7), (std::vector{SingleClick, HeldDown, HeldDown, HeldDown, HeldDown, HeldDown, HeldDown}));
    EXPECT_EQ(Input()->GetMousePosition(), Vector2(300, 100));
    LeftButton(false, {300, 100});
    EXPECT_EQ(States(2), (std::vector{LetGo, Normal}));

    // Press and release arrive in one frame, and the right click must still show for that frame.
    Device().Inject({.kind = DeviceEvent::Kind::MouseButton, .position = {300, 100}, .button = 1, .down = true});
    Device().Inject({.kind = DeviceEvent::Kind::MouseButton, .position = {300, 100}, .button = 1, .down = false});
    EXPECT_EQ(States(2), (std::vector{RightClick, Normal}));

    // Lets the delay from the previous click run out, or the key press could be ignored.
    RunFrames(6);
    Key(Engine::KeyCode::Space, true);
    Key(Engine::KeyCode::Space, false);
    EXPECT_EQ(States(2), (std::vector{SingleClick, Normal})) << "\"InteractionA\"";
}

TEST_F(PlayerInputTest, DirectMovementReadsTheKeys_LimitedByTheSettingsDirections)
{
    struct Case
    {
        std::string_view limit;
        Vector2 keys;
    };
    // D and W together give (1, 1). Four directions leave room for one axis, and here the vertical
    // one is kept; eight directions allow the diagonal as it is.
    for (const Case& test : {Case{"NoLimit", {1, 1}}, Case{"FourDirections", {0, 1}}, Case{"EightDirections", {1, 1}}})
    {
        SCOPED_TRACE(test.limit);
        PatchManager("SettingsManager",
                     std::string(R"({"inputMethod": "MouseAndKeyboard", "movementMethod": "Direct",)") +
                         R"("limitDirectMovement": ")" + std::string(test.limit) + "\"}");
        Start();
        // Without smoothing, a single frame is enough for the full key values to be read.
        Input()->directMovementResponsiveness = 0;
        Key(Engine::KeyCode::D, true);
        Key(Engine::KeyCode::W, true);
        RunFrame();
        EXPECT_EQ(Input()->GetMoveKeys(), test.keys);

        // The keys are still down, so the zero comes from the pause and not from a release.
        VaraZirizev::GetStateHandler()->SetEnforcePauseMode(true);
        RunFrame();
        EXPECT_EQ(Input()->GetMoveKeys(), Vector2{}) << "none outside gameplay";
        Stop();
    }
}

TEST_F(PlayerInputTest, TheCursorLocksAsThePlayerToggledIt_UnlessForced_AndNeverWhilePaused)
{
    using enum ForceGameplayCursor;
    struct Case
    {
        std::string_view method;
        bool toggledOn;
        ForceGameplayCursor force;
        bool paused;
        bool locked;
    };
    // Pause outranks the forced setting, and the forced setting outranks the player's toggle.
    // Toggled off with KeepLocked gives locked, while the same force under a pause gives unlocked.
    // Both input methods go through the same five combinations.
    for (const Case& test :
         {Case{"MouseAndKeyboard", true, None, false, true}, Case{"MouseAndKeyboard", false, None, false, false},
          Case{"MouseAndKeyboard", false, KeepLocked, false, true},
          Case{"MouseAndKeyboard", true, KeepUnlocked, false, false},
          Case{"MouseAndKeyboard", true, KeepLocked, true, false},
          Case{"KeyboardOrController", true, None, false, true},
          Case{"KeyboardOrController", false, None, false, false},
          Case{"KeyboardOrController", false, KeepLocked, false, true},
          Case{"KeyboardOrController", true, KeepUnlocked, false, false},
          Case{"KeyboardOrController", true, KeepLocked, true, false}})
    {
        // The forced mode is printed as its number, so a failure names the exact row.
        SCOPED_TRACE(fmt::format("{}, toggled {}, forced {}, paused {}", test.method, test.toggledOn,
                                 static_cast<int>(test.force), test.paused));
        PatchManager("SettingsManager", R"({"inputMethod": ")" + std::string(test.method) + "\"}");
        Start();
        // Set after Start, since the input object is only there once the game runs.
        Input()->toggleCursorOn = test.toggledOn;
        Input()->forceGameplayCursor = test.force;
        VaraZirizev::GetStateHandler()->SetEnforcePauseMode(test.paused);
        RunFrames(2);
        EXPECT_EQ(Input()->IsCursorLocked(), test.locked);
        Stop();
    }
}

TEST_F(PlayerInputTest, ThePadsStickMovesTheSimulatedCursorWithinTheScreen)
{
    PatchManager("SettingsManager", R"({"inputMethod": "KeyboardOrController"})");
    Start();
    RunFrame();
    const Vector2 centre(640, 360);
    EXPECT_EQ(Input()->xboxCursor, centre) << "starts at the screen's centre";

    // The pad is announced before its stick moves, and both events carry the same pad number.
    Device().Inject({.kind = DeviceEvent::Kind::PadAdded, .text = "Pad", .pad = 1});
    Device().Inject({.kind = DeviceEvent::Kind::PadAxis, .padAxis = Engine::PadAxis::RightX, .value = 1, .pad = 1});
    RunFrame();
    // Speed 4 a second, in half diagonals of the playable screen.
    EXPECT_NEAR(Input()->GetMousePosition().x, centre.x + 4 * std::hypot(1280.f, 720.f) / 2 * frameTime, 0.01f);
    // Half the diagonal of 1280 by 720 is about 734 pixels, so the speed is near 2937 a second.
    // Two seconds would carry the cursor far outside; it stops at 1279, the last column, and y is
    // untouched.
    RunFor(2);
    EXPECT_EQ(Input()->GetMousePosition(), Vector2(1279, 360)) << "held inside the screen's edge";
}

TEST_F(PlayerInputTest, AConversationHoldsTheGameInItsOptions_EndsWithItsEvent_AndIsSavedByItsID)
{
    // The ConstantID is what a save can refer to. The scene is written before Start so that it is
    // there to be loaded.
    WriteGameScene(
        "Main",
        R"({"name": "Chat", "components": [{"type": "Conversation"}, {"type": "ConstantID", "constantID": 7}]})");
    PatchManager("SettingsManager", R"({"inputMethod": "TouchScreen"})");
    Start();
    RunFrame();
    const Ref<Conversation> chat = Find<Conversation>("Chat");
    const Ref<PlayerInput> input = Input();
    // Assigning the conversation is enough for the state handler to report DialogOptions; no frame
    // has to run in between.
    input->activeConversation = chat;
    EXPECT_EQ(VaraZirizev::GetStateHandler()->GetGameState(), GameState::DialogOptions);

    MainData saved;
    input->SaveMainData(saved);
    EXPECT_EQ(saved.activeConversation, 7);

    std::vector<Ref<Conversation>> ended;
    const Subscription subscription = EventManager::OnEndConversation.Subscribe(
        [&](Ref<Conversation> conversation) { ended.push_back(conversation); });
    input->EndConversation();
    // The second call finds no active conversation and must not raise the event again.
    input->EndConversation();
    EXPECT_EQ(ended, std::vector{chat}) << "once";
    EXPECT_EQ(VaraZirizev::GetStateHandler()->GetGameState(), GameState::Normal);

    // The active conversation has ended by now, so the true answer comes from the pending one
    // alone. Loading then clears the pending one and finds 7 in the scene again.
    input->pendingOptionConversation = chat;
    EXPECT_TRUE(input->IsInConversation(true));
    input->LoadMainData(saved);
    EXPECT_EQ(input->activeConversation, chat);
    EXPECT_FALSE(input->PendingOptionConversation());
    // No object in the scene has ID 99. The load must then clear the conversation set by the load
    // before, not keep it.
    saved.activeConversation = 99;
    input->LoadMainData(saved);
    EXPECT_FALSE(input->activeConversation) << "none when its object is gone";
}

} // namespace

namespace
{

TEST_F(PlayerInputTest, DraggingPansADragControlledCamera_OnceThePointerHasLeftThePress)
{
    WriteGameScene("Main", R"({"name": "Pan", "position": [0, 0, -10], "components": [{"type": "Camera"},)"
                           R"( {"type": "GameCamera2D", "targetIsPlayer": false, "isDragControlled": true}]})");
    StartWith();
    // The camera has to be the active one for a drag to pan it, and a frame runs before the touch
    // so that the switch is in place.
    VaraZirizev::GetMainCamera()->SetGameCamera(Find<_Camera>("Pan"));
    RunFrame();

    Finger(TouchPhase::Began, {100, 200});
    RunFrames(3);
    EXPECT_EQ(Input()->GetDragState(), DragState::None) << "a resting finger pans nothing";
    Finger(TouchPhase::Moved, {130, 200});
    RunFrames(2);
    EXPECT_EQ(Input()->GetDragState(), DragState::_Camera);
    Finger(TouchPhase::Moved, {140, 200});
    RunFrame();
    // In a camera drag the vector is a speed, the last 10 pixels divided by one frame's time,
    // unlike a player drag, where it is the distance from the press.
    EXPECT_EQ(Input()->GetDragVector(), Vector2(10 / frameTime, 0)) << "the pointer's speed, pixels a second";
}

} // namespace

namespace
{

TEST_F(PlayerInputTest, TheDragLineIsDrawnFromThePressToTheFinger)
{
    StartWith(R"("movementMethod": "Drag", "drawDragLine": true, "dragLineWidth": 6, "dragLineColor": "#ff0000")");
    Finger(TouchPhase::Began, {100, 300});
    RunFrame();
    Finger(TouchPhase::Moved, {300, 100});
    RunFrames(2);
    // Checked before the picture is taken, so a wrong drag is not mistaken for a drawing fault.
    ASSERT_EQ(Input()->dragEndPosition, Vector2(300, screenHeight - 100));

    // GUI rows count down: the line runs from (100, 420) to (300, 620).
    const Engine::CapturedImage image = Engine::Capture::Frame();
    ASSERT_FALSE(image.IsEmpty());
    // (200, 520) is the midpoint of the line. The other sample, 100 rows higher in the same
    // column, is about 71 pixels from the line, far more than its width of 6.
    const Engine::Color onLine = image.At(200, 520);
    EXPECT_GT(onLine.r, 0.9f);
    EXPECT_LT(onLine.g, 0.1f);
    const Engine::Color beside = image.At(200, 420);
    EXPECT_LT(beside.r, 0.9f) << "only along the line";
}

} // namespace
