/*
 * Checks how device events become the input state that a frame reads. Tests inject events, which
 * change nothing until RunFrame takes them in, and then query Input. What begins or ends in a
 * frame is reported for that frame alone, so the number of RunFrame calls between the checks
 * matters. One test goes through a virtual SDL controller instead of injected events.
 */
#include "engine/input/Input.h"
#include "engine/platform/HeadlessPlatform.h"
#include "tests/support/EngineTest.h"

#include <SDL.h>

using namespace Engine;

namespace
{

class InputFrameTest : public EngineTest
{
protected:
    // The engine runs before a test body begins, so the tests can inject straight away.
    InputFrameTest() { Start(); }

    void Press(KeyCode key, bool down) { Device().Inject({.kind = DeviceEvent::Kind::Key, .key = key, .down = down}); }
};

} // namespace

TEST_F(InputFrameTest, WhatTheDeviceReportsIsReadInTheNextFrame)
{
    Press(KeyCode::Escape, true);
    Device().Inject({.kind = DeviceEvent::Kind::Text, .text = "q"});
    Device().Inject({.kind = DeviceEvent::Kind::PointerMoved, .position = {30, 40}});
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape)) << "nothing changes within a frame";

    RunFrame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::AnyKeyDown());
    EXPECT_EQ(Input::InputString(), "q");
    EXPECT_EQ(Input::MousePosition(), Vector2(30, 40));

    // With no new event the key is still held, but its press and the typed text belonged to the
    // frame before.
    RunFrame();
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_EQ(Input::InputString(), "");
}

TEST_F(InputFrameTest, ATapBetweenTwoFramesIsSeenBeginAndEnd)
{
    // Both events arrive before the same frame. The end is held back to the next one, so that code
    // polling once per frame still sees the touch begin.
    Device().Inject({.kind = DeviceEvent::Kind::Touch, .position = {5, 6}, .finger = 1, .phase = TouchPhase::Began});
    Device().Inject({.kind = DeviceEvent::Kind::Touch, .position = {5, 6}, .finger = 1, .phase = TouchPhase::Ended});
    RunFrame();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(Input::AnyKeyDown()) << "a beginning touch is a press";
    RunFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_FALSE(Input::AnyKeyDown());
    RunFrame();
    EXPECT_EQ(Input::TouchCount(), 0);
    // An index past the last touch gives a Canceled touch.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled) << "no touch there";
}

TEST_F(InputFrameTest, NothingIsHeldIntoTheNextRun)
{
    Press(KeyCode::Space, true);
    Device().Inject({.kind = DeviceEvent::Kind::PadAdded, .text = "Pad", .pad = 1});
    RunFrame();
    ASSERT_TRUE(Input::GetKey(KeyCode::Space));
    ASSERT_EQ(Input::PadCount(), 1);
    EXPECT_EQ(Input::PadName(0), "Pad");

    // Space is never released and the pad never removed, so the state has to be cleared by the
    // restart itself.
    Restart();
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
    EXPECT_EQ(Input::PadCount(), 0);
    // There is no pad 3; a query for it gives an empty name and an unpressed button.
    EXPECT_EQ(Input::PadName(3), "");
    EXPECT_FALSE(Input::GetPadButton(3, PadButton::South));
}

TEST_F(InputFrameTest, AVirtualControllerIsAPadWithButtonsAndSticks)
{
    ASSERT_TRUE(Device().OpenControllers());
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(index, 0) << SDL_GetError();
    // SDL numbers devices in two ways: the index attaches and detaches the device, while the
    // instance id finds the open joystick and is what PadId returns.
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(index);
    RunFrame();
    ASSERT_EQ(Input::PadCount(), 1);
    EXPECT_EQ(Input::PadId(0), id);

    SDL_Joystick* joystick = SDL_JoystickFromInstanceID(id);
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, 1);
    // SDL counts the vertical axis positive downwards, so its greatest value, 32767, must come out
    // as -1.
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_RIGHTY, 32767);
    RunFrame();
    EXPECT_TRUE(Input::GetPadButtonDown(0, PadButton::South));
    EXPECT_TRUE(Input::AnyKeyDown());
    EXPECT_FLOAT_EQ(Input::GetPadAxis(0, PadAxis::RightY), -1) << "a stick pulled down reads negative";

    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, 0);
    RunFrame();
    EXPECT_TRUE(Input::GetPadButtonUp(0, PadButton::South));

    SDL_JoystickDetachVirtual(index);
    RunFrame();
    EXPECT_EQ(Input::PadCount(), 0);
}

TEST_F(InputFrameTest, TheMouseAtTheDeviceTapsAsTouchZeroUntilSwitchedOff)
{
    const auto click = [&](bool down) {
        Device().Inject({.kind = DeviceEvent::Kind::MouseButton, .position = {30, 40}, .button = 0, .down = down});
    };
    EXPECT_TRUE(Input::MouseAsTouch()) << "on from the start";
    click(true);
    RunFrame();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(30, 40));
    click(false);
    RunFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);

    Input::SetMouseAsTouch(false);
    click(true);
    // The second frame would show a touch that came late. The mouse button itself still reads as
    // held.
    RunFrames(2);
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_TRUE(Input::GetMouseButton(0));

    Restart();
    EXPECT_TRUE(Input::MouseAsTouch()) << "each run starts with it on";
}
