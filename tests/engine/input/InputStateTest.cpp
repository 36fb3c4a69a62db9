/*
 * Feeds hand-built device events into an InputState and checks what can be read back after each
 * frame. A test lists the events of one frame, the fixture queues them in that order and latches
 * once, and the readings are then compared with expected ones. State carries over from one frame
 * to the next within a test, so a run of frames shows how a press, touch, pointer or pad passes
 * from one state to another. Much of the checking is about events that share a frame, where the
 * order of queueing decides the result. The key names at the end are checked without any state.
 */
#include "engine/input/InputState.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace
{

// A repeat is sent with down set to true, like a press, so the repeat flag alone tells the two
// apart.
DeviceEvent KeyChange(KeyCode key, bool down, bool repeat = false)
{
    return {.kind = DeviceEvent::Kind::Key, .key = key, .down = down, .repeat = repeat};
}

// The position matters for button 0, whose press also makes a touch that takes its place from
// here; tests that read only the button leave it at the origin.
DeviceEvent MouseEvent(int button, bool down, Vector2 position = {})
{
    return {.kind = DeviceEvent::Kind::MouseButton, .position = position, .button = button, .down = down};
}

DeviceEvent TouchEvent(std::int64_t finger, TouchPhase phase, Vector2 position)
{
    return {.kind = DeviceEvent::Kind::Touch, .position = position, .finger = finger, .phase = phase};
}

// Carries no text, so a pad added this way comes without a name. It serves where only the id
// counts, as in a removal.
DeviceEvent PadEvent(DeviceEvent::Kind kind, int pad)
{
    return {.kind = kind, .pad = pad};
}

DeviceEvent PadButtonEvent(int pad, PadButton button, bool down)
{
    return {.kind = DeviceEvent::Kind::PadButton, .padButton = button, .pad = pad, .down = down};
}

// Holds the three flags together so that one comparison checks them all, and a flag that is
// wrongly set fails the test as much as one that is missing. More than one may be true: a press
// gives held and down in the same frame.
struct Reading
{
    bool held, down, up;
    bool operator==(const Reading&) const = default;
};

// GoogleTest prints values through this operator when an expectation fails. It finds it by
// argument-dependent lookup, so it has to stay in the namespace of Reading.
std::ostream& operator<<(std::ostream& out, const Reading& reading)
{
    return out << "{held " << reading.held << ", down " << reading.down << ", up " << reading.up << "}";
}

// Copies the flags out of the button, so that a reading can be compared with a Reading written in
// place.
Reading Read(const ButtonState& button)
{
    return {button.held, button.down, button.up};
}

/// Steps frames at 60 Hz, each with the events queued for it.
class InputStateTest : public testing::Test
{
protected:
    // Queues the events in list order, then latches once. An empty list still makes a frame, which
    // is how the tests let a down or up flag run out. Events queued on the state directly before
    // the call fall into the same latch, ahead of those in the list.
    void Frame(std::initializer_list<DeviceEvent> events = {})
    {
        for (const DeviceEvent& event : events)
            state.Queue(event);
        // The clock moves before the latch, so the time between two latches is 1/60 s, the
        // deltaTime that the touch test expects.
        now += 1.0 / 60;
        state.Latch(now);
    }

    InputState state;
    // Seconds since the test began. GoogleTest builds a new fixture for each test, so the clock
    // and the input state start afresh.
    double now = 0;
};

} // namespace

TEST_F(InputStateTest, APressIsDownForOneFrameHeldUntilReleasedAndUpForOneFrame)
{
    Frame({KeyChange(KeyCode::A, true)});
    EXPECT_EQ(Read(state.Key(KeyCode::A)), (Reading{true, true, false}));
    Frame({KeyChange(KeyCode::A, true, true)});
    EXPECT_EQ(Read(state.Key(KeyCode::A)), (Reading{true, false, false})) << "a repeat is no new press";
    Frame({KeyChange(KeyCode::A, false)});
    EXPECT_EQ(Read(state.Key(KeyCode::A)), (Reading{false, false, true}));
    Frame();
    EXPECT_EQ(Read(state.Key(KeyCode::A)), (Reading{false, false, false}));
    // B had no event at all, so this shows that the changes to A touched no other key.
    EXPECT_EQ(Read(state.Key(KeyCode::B)), (Reading{false, false, false}));
}

// If only the last event of a frame counted, these presses would be lost, as key and buttons are
// up again by the latch. The release is shown one frame late instead: the first frame reads held
// and down, the second up alone, the third nothing.
TEST_F(InputStateTest, APressThatBeginsAndEndsBetweenFramesIsDownInOneFrameAndUpInTheNext)
{
    // Queued ahead of the frame's events, so pad 7 is known by the time its button events are
    // handled. Events for a pad that was not added are dropped.
    state.Queue(PadEvent(DeviceEvent::Kind::PadAdded, 7));
    Frame({KeyChange(KeyCode::Space, true), KeyChange(KeyCode::Space, false), MouseEvent(1, true), MouseEvent(1, false),
           PadButtonEvent(7, PadButton::South, true), PadButtonEvent(7, PadButton::South, false)});
    // The pad's button is read by plain index, which relies on PadButton::South having the value
    // 0.
    for (const ButtonState* button : {&state.Key(KeyCode::Space), &state.MouseButton(1), &state.Pads()[0].buttons[0]})
        EXPECT_EQ(Read(*button), (Reading{true, true, false}));
    EXPECT_TRUE(state.AnyDown());

    Frame();
    for (const ButtonState* button : {&state.Key(KeyCode::Space), &state.MouseButton(1), &state.Pads()[0].buttons[0]})
        EXPECT_EQ(Read(*button), (Reading{false, false, true}));
    // The up flags are set in this frame, but up alone does not count as held.
    EXPECT_FALSE(state.AnyHeld());

    Frame();
    EXPECT_EQ(Read(state.Key(KeyCode::Space)), (Reading{false, false, false}));
}

// The reverse order of a quick tap: the key ends the frame held, just as it began, so only down
// and up tell that anything happened. No release is left over for the next frame, which reads as
// plainly held.
TEST_F(InputStateTest, AReleaseAndPressWithinAFrameOfAHeldKeyReadAsBoth)
{
    Frame({KeyChange(KeyCode::W, true)});
    Frame({KeyChange(KeyCode::W, false), KeyChange(KeyCode::W, true)});
    EXPECT_EQ(Read(state.Key(KeyCode::W)), (Reading{true, true, true}));
    Frame();
    EXPECT_EQ(Read(state.Key(KeyCode::W)), (Reading{true, false, false}));
}

// No release events are queued here; the loss of focus alone must yield the up flag, or a key let
// go in another window would stay held.
TEST_F(InputStateTest, LosingTheFocusLetsGoOfHeldKeysAndButtons)
{
    Frame({KeyChange(KeyCode::LeftShift, true), MouseEvent(0, true)});
    Frame({{.kind = DeviceEvent::Kind::FocusLost}});
    EXPECT_EQ(Read(state.Key(KeyCode::LeftShift)), (Reading{false, false, true}));
    EXPECT_EQ(Read(state.MouseButton(0)), (Reading{false, false, true}));
}

// The indices lie past both ends: 9 and -1 for the mouse, 5000 and -3 for keys. Events for them
// must leave no trace, and asking for such a button or key must give one that is not held.
TEST_F(InputStateTest, ButtonsAndKeysOutOfRangeAreNeverHeld)
{
    Frame({MouseEvent(9, true), MouseEvent(-1, true), KeyChange(static_cast<KeyCode>(5000), true)});
    EXPECT_FALSE(state.AnyHeld());
    EXPECT_FALSE(state.MouseButton(9).held);
    EXPECT_FALSE(state.Key(static_cast<KeyCode>(-3)).held);
}

TEST_F(InputStateTest, ATouchBeginsMovesRestsAndShowsItsEndForOneFrame)
{
    Frame({TouchEvent(4, TouchPhase::Began, {10, 20})});
    // An ASSERT ends the test here if the list is empty, before the lines below index into it.
    ASSERT_EQ(state.Touches().size(), 1u);
    EXPECT_EQ(state.Touches()[0].fingerId, 4);
    EXPECT_EQ(state.Touches()[0].phase, TouchPhase::Began);
    EXPECT_EQ(state.Touches()[0].position, Vector2(10, 20));

    // Two moves in one frame count as one. The delta runs from the last frame's position to the
    // newest, (15, 26) - (10, 20) = (5, 6), and not just over the last hop of (2, 6).
    Frame({TouchEvent(4, TouchPhase::Moved, {13, 20}), TouchEvent(4, TouchPhase::Moved, {15, 26})});
    EXPECT_EQ(state.Touches()[0].phase, TouchPhase::Moved);
    EXPECT_EQ(state.Touches()[0].deltaPosition, Vector2(5, 6));
    EXPECT_NEAR(state.Touches()[0].deltaTime, 1.0 / 60, 1e-6);

    // A finger that sends nothing is still down, so its touch stays in the list with no movement.
    Frame();
    EXPECT_EQ(state.Touches()[0].phase, TouchPhase::Stationary);
    EXPECT_EQ(state.Touches()[0].deltaPosition, Vector2(0, 0));

    // The end brings a position of its own, and the movement up to it counts: from (15, 26) to
    // (15, 30) is (0, 4). The ended touch stays listed for this frame so that it can be seen.
    Frame({TouchEvent(4, TouchPhase::Ended, {15, 30})});
    ASSERT_EQ(state.Touches().size(), 1u);
    EXPECT_EQ(state.Touches()[0].phase, TouchPhase::Ended);
    EXPECT_EQ(state.Touches()[0].deltaPosition, Vector2(0, 4));

    Frame();
    EXPECT_TRUE(state.Touches().empty());
}

// Both events of the tap arrive before one latch, so the end is kept back for the next frame, as
// with a quick key press.
TEST_F(InputStateTest, ATapBetweenFramesBeginsInOneFrameAndEndsInTheNext)
{
    Frame({TouchEvent(1, TouchPhase::Began, {5, 5}), TouchEvent(1, TouchPhase::Ended, {6, 5})});
    ASSERT_EQ(state.Touches().size(), 1u);
    EXPECT_EQ(state.Touches()[0].phase, TouchPhase::Began);

    // Finger 1 comes down again while its earlier end is still to be shown. For this frame two
    // touches share one finger id, the older first, so an id alone does not pick out a touch.
    Frame({TouchEvent(1, TouchPhase::Began, {50, 50})});
    ASSERT_EQ(state.Touches().size(), 2u) << "the same finger may touch again at once";
    EXPECT_EQ(state.Touches()[0].phase, TouchPhase::Ended);
    // The end that was kept back still has the place where the finger was lifted, not where it
    // began or where the new touch is.
    EXPECT_EQ(state.Touches()[0].position, Vector2(6, 5));
    EXPECT_EQ(state.Touches()[1].phase, TouchPhase::Began);

    Frame();
    ASSERT_EQ(state.Touches().size(), 1u);
    // The ended touch is gone and the newer one has moved up to index 0; its position tells which
    // of the two is left.
    EXPECT_EQ(state.Touches()[0].position, Vector2(50, 50));
}

// Only a Began may open a touch. A stray move or end must neither create one nor fail.
TEST_F(InputStateTest, AFingerThatNeverBeganIsIgnored)
{
    Frame({TouchEvent(3, TouchPhase::Moved, {1, 1}), TouchEvent(3, TouchPhase::Ended, {1, 1})});
    EXPECT_TRUE(state.Touches().empty());
}

TEST_F(InputStateTest, TextScrollAndPointerBelongToTheirFrame)
{
    // Within a frame text pieces are joined in order and wheel steps are added up: (0, 1) + (0.5,
    // 2) = (0.5, 3).
    Frame({{.kind = DeviceEvent::Kind::Text, .text = "h"},
           {.kind = DeviceEvent::Kind::Text, .text = "é"},
           {.kind = DeviceEvent::Kind::Wheel, .delta = {0, 1}},
           {.kind = DeviceEvent::Kind::Wheel, .delta = {0.5f, 2}},
           {.kind = DeviceEvent::Kind::PointerMoved, .position = {100, 40}}});
    EXPECT_EQ(state.Text(), "hé");
    EXPECT_EQ(state.ScrollDelta(), Vector2(0.5f, 3));
    EXPECT_EQ(state.MousePosition(), Vector2(100, 40));
    EXPECT_EQ(state.MouseDelta(), Vector2(0, 0)) << "where the pointer first shows is no movement";

    Frame({{.kind = DeviceEvent::Kind::PointerMoved, .position = {90, 45}},
           {.kind = DeviceEvent::Kind::PointerMoved, .position = {95, 50}}});
    // Measured from the last frame's (100, 40) to the final (95, 50); the stop at (90, 45) in
    // between does not show.
    EXPECT_EQ(state.MouseDelta(), Vector2(-5, 10));

    // A frame without events clears what belongs to one frame, namely text, scrolling and
    // movement, but not the pointer's position.
    Frame();
    EXPECT_EQ(state.Text(), "");
    EXPECT_EQ(state.ScrollDelta(), Vector2(0, 0));
    EXPECT_EQ(state.MousePosition(), Vector2(95, 50)) << "the pointer stays where it was";
    EXPECT_EQ(state.MouseDelta(), Vector2(0, 0));
}

TEST_F(InputStateTest, PadsComeWithTheirNamesAndGoWithTheirState)
{
    // Ids 3 and 8 are the events' own numbers, not places in the list. The axis value of -4 lies
    // outside the range and reads as -1 below, and the press on pad 99, which was never added,
    // must not land on another pad.
    Frame({{.kind = DeviceEvent::Kind::PadAdded, .text = "Left pad", .pad = 3},
           {.kind = DeviceEvent::Kind::PadAdded, .text = "Right pad", .pad = 8},
           {.kind = DeviceEvent::Kind::PadAxis, .padAxis = PadAxis::LeftY, .value = 0.75f, .pad = 8},
           {.kind = DeviceEvent::Kind::PadAxis, .padAxis = PadAxis::RightX, .value = -4, .pad = 8},
           PadButtonEvent(8, PadButton::Start, true),
           PadButtonEvent(99, PadButton::Start, true)});
    ASSERT_EQ(state.Pads().size(), 2u);
    EXPECT_EQ(state.Pads()[0].name, "Left pad");
    const Pad& right = state.Pads()[1];
    EXPECT_EQ(right.id, 8);
    EXPECT_EQ(right.axes[static_cast<int>(PadAxis::LeftY)], 0.75f);
    EXPECT_EQ(right.axes[static_cast<int>(PadAxis::RightX)], -1.f);
    EXPECT_TRUE(right.buttons[static_cast<int>(PadButton::Start)].down);
    EXPECT_FALSE(state.Pads()[0].buttons[static_cast<int>(PadButton::Start)].held);

    // With pad 3 gone, pad 8 moves to index 0 and keeps its state: its Start button was never
    // released, so something is still held.
    Frame({PadEvent(DeviceEvent::Kind::PadRemoved, 3)});
    ASSERT_EQ(state.Pads().size(), 1u);
    EXPECT_EQ(state.Pads()[0].id, 8);
    EXPECT_TRUE(state.AnyHeld());
}

TEST_F(InputStateTest, TheLeftButtonIsTouchZeroAndTapsAndDragsLikeAFinger)
{
    Frame({MouseEvent(0, true, {10, 20})});
    ASSERT_EQ(state.Touches().size(), 1u);
    EXPECT_EQ(state.Touches()[0].fingerId, InputState::mouseFinger);
    EXPECT_EQ(state.Touches()[0].phase, TouchPhase::Began);
    EXPECT_EQ(state.Touches()[0].position, Vector2(10, 20));
    EXPECT_TRUE(state.MouseButton(0).down) << "the button reads as a button too";

    // While the left button is down, pointer moves drive the touch: (14, 23) - (10, 20) = (4, 3).
    Frame({{.kind = DeviceEvent::Kind::PointerMoved, .position = {14, 23}}});
    EXPECT_EQ(state.Touches()[0].phase, TouchPhase::Moved);
    EXPECT_EQ(state.Touches()[0].deltaPosition, Vector2(4, 3));
    Frame();
    EXPECT_EQ(state.Touches()[0].phase, TouchPhase::Stationary);
    Frame({MouseEvent(0, false, {14, 23})});
    EXPECT_EQ(state.Touches()[0].phase, TouchPhase::Ended);
    EXPECT_EQ(state.Touches()[0].position, Vector2(14, 23));
    Frame({{.kind = DeviceEvent::Kind::PointerMoved, .position = {40, 40}}, MouseEvent(1, true, {40, 40})});
    EXPECT_TRUE(state.Touches().empty()) << "a pointer with no left button down is no touch, nor is the right button";

    // Clicked within one frame: begun in one frame, ended in the next at where it was let go.
    Frame({MouseEvent(0, true, {5, 5}), MouseEvent(0, false, {7, 5})});
    ASSERT_EQ(state.Touches().size(), 1u);
    EXPECT_EQ(state.Touches()[0].phase, TouchPhase::Began);
    Frame();
    ASSERT_EQ(state.Touches().size(), 1u);
    EXPECT_EQ(state.Touches()[0].phase, TouchPhase::Ended);
    EXPECT_EQ(state.Touches()[0].position, Vector2(7, 5));
}

TEST_F(InputStateTest, ARealFingerWinsOverTheMouseAndTheMouseTouchCanBeSwitchedOff)
{
    Frame({MouseEvent(0, true, {10, 10})});
    // The mouse's touch is canceled, not ended, in the very frame in which the finger begins, so
    // both are listed once.
    Frame({TouchEvent(8, TouchPhase::Began, {50, 50})});
    ASSERT_EQ(state.Touches().size(), 2u);
    EXPECT_EQ(state.Touches()[0].phase, TouchPhase::Canceled) << "the mouse's touch ends as the finger comes";
    EXPECT_EQ(state.Touches()[1].fingerId, 8);
    Frame({MouseEvent(0, false, {10, 10}), MouseEvent(0, true, {12, 12})});
    ASSERT_EQ(state.Touches().size(), 1u) << "nor does it start again while the finger is down";
    EXPECT_EQ(state.Touches()[0].fingerId, 8);
    // Lets go of finger and button, and the empty frame after it drops the ended touch, so the
    // second half starts with no touches.
    Frame({TouchEvent(8, TouchPhase::Ended, {50, 50}), MouseEvent(0, false, {12, 12})});
    Frame();
    EXPECT_TRUE(state.Touches().empty());

    Frame({MouseEvent(0, true, {10, 10})});
    // Called between two latches while the mouse's touch is still open, so the touch has to be
    // closed although no event asks for it.
    state.SetMouseAsTouch(false);
    Frame();
    ASSERT_EQ(state.Touches().size(), 1u);
    EXPECT_EQ(state.Touches()[0].phase, TouchPhase::Canceled) << "switching off between frames ends it in the next";
    // Only the touch is switched off; a new press of the left button still reads as a button.
    Frame({MouseEvent(0, false, {10, 10}), MouseEvent(0, true, {10, 10})});
    EXPECT_TRUE(state.Touches().empty());
    EXPECT_TRUE(state.MouseButton(0).down);
}

TEST_F(InputStateTest, KeyEventsCarryTheCharacterThatEachPressTypedAndTheKeysName)
{
    const auto typed = [](std::string text) { return DeviceEvent{.kind = DeviceEvent::Kind::Text, .text = text}; };
    // Text comes as an event of its own straight after the press that typed it, so the order in
    // this list decides which press gets which character. Releases make no key events, which
    // leaves seven: LeftShift, O, l, á, KeypadPeriod, Backspace and its repeat. The bytes c3 a1
    // are one code point in UTF-8, so "l\xc3\xa1" makes two events, not three.
    Frame({KeyChange(KeyCode::LeftShift, true), KeyChange(KeyCode::O, true), typed("O"), KeyChange(KeyCode::O, false),
           KeyChange(KeyCode::LeftShift, false), typed("l\xc3\xa1"), KeyChange(KeyCode::KeypadPeriod, true), typed("."),
           KeyChange(KeyCode::Backspace, true), KeyChange(KeyCode::Backspace, true, true)});

    const std::vector<KeyEvent>& events = state.KeyEvents();
    ASSERT_EQ(events.size(), 7u);
    EXPECT_EQ(events[0].KeyName(), "LeftShift");
    EXPECT_EQ(events[0].character, 0u);
    EXPECT_EQ(events[1].KeyName(), "O");
    EXPECT_EQ(events[1].character, U'O');
    // Shift is noted as it stood at each event: true for O, false for the text that follows the
    // release of LeftShift, though both fall in one frame.
    EXPECT_TRUE(events[1].shift);
    // Text that no press just before it typed comes as presses without a key, one for each code point.
    EXPECT_EQ(events[2].KeyName(), "");
    EXPECT_EQ(events[2].character, U'l');
    EXPECT_FALSE(events[2].shift);
    EXPECT_EQ(events[3].character, U'\u00e1');
    EXPECT_EQ(events[4].KeyName(), "KeypadPeriod");
    EXPECT_EQ(events[4].character, U'.');
    EXPECT_EQ(events[5].KeyName(), "Backspace");
    EXPECT_EQ(events[5].character, 0u);
    EXPECT_TRUE(events[6].repeat) << "a held key's repeats reach text fields";
    // The repeat queued after the press in the same frame does not take away its down flag.
    EXPECT_TRUE(state.Key(KeyCode::Backspace).down);

    Frame();
    EXPECT_TRUE(state.KeyEvents().empty());
}

// Needs no fixture, since the name depends on the key code alone. The spelling must match exactly,
// and the keypad's keys have names apart from those of the main block.
TEST(KeyNames, AreTheNamesThatTextInputMatches)
{
    const std::pair<KeyCode, std::string_view> cases[] = {
        {KeyCode::A, "A"},
        {KeyCode::Alpha1, "Alpha1"},
        {KeyCode::Space, "Space"},
        {KeyCode::Period, "Period"},
        {KeyCode::KeypadPeriod, "KeypadPeriod"},
        {KeyCode::Return, "Return"},
        {KeyCode::KeypadEnter, "KeypadEnter"},
        {KeyCode::Backspace, "Backspace"},
        {KeyCode::Keypad0, "Keypad0"},
    };
    for (const auto& [key, name] : cases)
        EXPECT_EQ(KeyEvent{.keyCode = key}.KeyName(), name);
}
