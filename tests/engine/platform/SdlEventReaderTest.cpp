/*
 * Feeds hand-made SDL events to the reader and checks the device events that come out, without
 * opening a window. One SDL event can give none, so the tests look at the size of the list as well
 * as its contents. Positions are converted with the sizes set in the fixture, and the reader
 * remembers between calls whether the window is minimised, so the order of window events matters.
 * Keys and axis values are also checked directly through static functions.
 */
#include "engine/platform/SdlEventReader.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace
{

/// A window of 200x100 whose drawable is twice as large, as on a high-density display.
class SdlEventReaderTest : public testing::Test
{
protected:
    SdlEventReaderTest() { reader.SetSizes({200, 100}, {400, 200}); }

    std::vector<DeviceEvent> Read(const SDL_Event& event)
    {
        std::vector<DeviceEvent> events;
        reader.Read(event, events);
        return events;
    }

    SdlEventReader reader;
};

} // namespace

TEST_F(SdlEventReaderTest, PointerAndTouchesAreInDrawablePixelsFromTheBottomLeft)
{
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 50;
    motion.motion.y = 0;
    std::vector<DeviceEvent> events = Read(motion);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].kind, DeviceEvent::Kind::PointerMoved);
    // Positions are scaled by 2 and y is turned over: x = 50 * 2 = 100, and the top row 0 becomes
    // 200 - 1 - 0 = 199.
    EXPECT_EQ(events[0].position, Vector2(100, 199));

    SDL_Event button{};
    button.type = SDL_MOUSEBUTTONDOWN;
    button.button.button = SDL_BUTTON_RIGHT;
    button.button.x = 0;
    button.button.y = 99;
    events = Read(button);
    ASSERT_EQ(events.size(), 1u);
    // Buttons count from 0 with the right one as 1, unlike SDL, where the right button is 3. The y
    // of 99 becomes 199 - 99 * 2 = 1.
    EXPECT_EQ(events[0].button, 1);
    EXPECT_TRUE(events[0].down);
    EXPECT_EQ(events[0].position, Vector2(0, 1));

    SDL_Event finger{};
    finger.type = SDL_FINGERUP;
    finger.tfinger.fingerId = 12;
    // SDL gives touches as fractions of the window, not as pixels. A full 1 would land on column
    // 400, one past the end, so the result is held to the last pixel, 399, and to the bottom row
    // 0.
    finger.tfinger.x = 1;
    finger.tfinger.y = 1;
    events = Read(finger);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].kind, DeviceEvent::Kind::Touch);
    EXPECT_EQ(events[0].finger, 12);
    EXPECT_EQ(events[0].phase, TouchPhase::Ended);
    EXPECT_EQ(events[0].position, Vector2(399, 0));
}

TEST_F(SdlEventReaderTest, AWheelScrollsUpAndRightPositiveEvenWhenFlipped)
{
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.preciseX = -1;
    wheel.wheel.preciseY = 2;
    // Flipped means that SDL reports the opposite of the usual direction, so both axes are
    // negated: (-1, 2) becomes (1, -2).
    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    const std::vector<DeviceEvent> events = Read(wheel);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].delta, Vector2(1, -2));
}

// Scancodes name a physical place and not the letter printed there, so the result does not depend
// on the user's keyboard layout.
TEST_F(SdlEventReaderTest, KeysAreNamedByTheirPlaceOnAUsKeyboard)
{
    const std::pair<SDL_Scancode, KeyCode> cases[] = {
        {SDL_SCANCODE_A, KeyCode::A},
        {SDL_SCANCODE_Z, KeyCode::Z},
        {SDL_SCANCODE_1, KeyCode::Alpha1},
        {SDL_SCANCODE_0, KeyCode::Alpha0},
        {SDL_SCANCODE_KP_7, KeyCode::Keypad7},
        {SDL_SCANCODE_KP_0, KeyCode::Keypad0},
        {SDL_SCANCODE_KP_PERIOD, KeyCode::KeypadPeriod},
        {SDL_SCANCODE_KP_ENTER, KeyCode::KeypadEnter},
        {SDL_SCANCODE_RETURN, KeyCode::Return},
        {SDL_SCANCODE_PERIOD, KeyCode::Period},
        {SDL_SCANCODE_SPACE, KeyCode::Space},
        {SDL_SCANCODE_F12, KeyCode::F12},
        {SDL_SCANCODE_ESCAPE, KeyCode::Escape},
        {SDL_SCANCODE_LEFT, KeyCode::LeftArrow},
        {SDL_SCANCODE_RCTRL, KeyCode::RightControl},
        {SDL_SCANCODE_CAPSLOCK, KeyCode::None},
    };
    for (const auto& [scancode, key] : cases)
        EXPECT_EQ(SdlEventReader::KeyFor(scancode), key) << SDL_GetScancodeName(scancode);

    SDL_Event pressed{};
    pressed.type = SDL_KEYUP;
    pressed.key.keysym.scancode = SDL_SCANCODE_Q;
    // Set on a release so that down and repeat differ, which shows that each is read from its own
    // source.
    pressed.key.repeat = 1;
    std::vector<DeviceEvent> events = Read(pressed);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].key, KeyCode::Q);
    EXPECT_FALSE(events[0].down);
    EXPECT_TRUE(events[0].repeat);

    // A key that maps to None gives no event at all, not an event with an empty key.
    pressed.key.keysym.scancode = SDL_SCANCODE_CAPSLOCK;
    EXPECT_TRUE(Read(pressed).empty());
}

// The raw range is lopsided, -32768 to 32767, yet both ends must give exactly 1 in size: dividing
// by 32767 alone would give about 1.00003 at the low end. The vertical stick axes change sign,
// because SDL counts down as positive; horizontal axes and triggers keep theirs.
TEST_F(SdlEventReaderTest, StickAxesReadUpPositiveAndStayInRange)
{
    EXPECT_EQ(SdlEventReader::AxisValue(SDL_CONTROLLER_AXIS_LEFTY, -32768), 1.f);
    EXPECT_EQ(SdlEventReader::AxisValue(SDL_CONTROLLER_AXIS_RIGHTY, 32767), -1.f);
    EXPECT_EQ(SdlEventReader::AxisValue(SDL_CONTROLLER_AXIS_LEFTX, -32768), -1.f);
    EXPECT_EQ(SdlEventReader::AxisValue(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 32767), 1.f);
    EXPECT_EQ(SdlEventReader::AxisValue(SDL_CONTROLLER_AXIS_LEFTX, 0), 0.f);
}

TEST_F(SdlEventReaderTest, MinimisingPausesOnceAndRestoringResumes)
{
    SDL_Event window{};
    window.type = SDL_WINDOWEVENT;
    // Sends the events one after another through the same reader, so what it remembers of one
    // affects the next, and gathers the kinds that come out.
    const auto kinds = [&](std::initializer_list<SDL_WindowEventID> ids) {
        std::vector<DeviceEvent::Kind> result;
        for (const SDL_WindowEventID id : ids)
        {
            window.window.event = id;
            for (const DeviceEvent& event : Read(window))
                result.push_back(event.kind);
        }
        return result;
    };
    using Kind = DeviceEvent::Kind;
    // Six events give three: the first restore has no pause to end, the second minimise finds the
    // window already paused, and the final show comes after the game has resumed.
    EXPECT_EQ(kinds({SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_MINIMIZED,
                     SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_SHOWN}),
              (std::vector<Kind>{Kind::Paused, Kind::FocusLost, Kind::Resumed}));
}

TEST_F(SdlEventReaderTest, ControllerEventsOfAControllerThatWasNeverOpenedAreDropped)
{
    SDL_Event button{};
    button.type = SDL_CONTROLLERBUTTONDOWN;
    // An instance id that no opened controller has, so the press cannot be assigned to a pad.
    button.cbutton.which = 42;
    EXPECT_TRUE(Read(button).empty());
}

TEST_F(SdlEventReaderTest, TheMouseThatSdlMakesOfTouchesAndTheTouchesItMakesOfTheMouseAreDropped)
{
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    // SDL marks the mouse events it makes out of touches with this id, and touches made out of the
    // mouse with a matching one. Letting them through would report one action twice.
    motion.motion.which = SDL_TOUCH_MOUSEID;
    SDL_Event button{};
    button.type = SDL_MOUSEBUTTONDOWN;
    button.button.button = SDL_BUTTON_LEFT;
    button.button.which = SDL_TOUCH_MOUSEID;
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.touchId = SDL_MOUSE_TOUCHID;
    for (const SDL_Event& event : {motion, button, finger})
        EXPECT_TRUE(Read(event).empty()) << event.type;

    // The same button and finger events with ordinary device ids do arrive, which shows that the
    // id alone caused them to be dropped.
    button.button.which = 0;
    finger.tfinger.touchId = 1;
    EXPECT_EQ(Read(button).size(), 1u);
    EXPECT_EQ(Read(finger).size(), 1u);
}
