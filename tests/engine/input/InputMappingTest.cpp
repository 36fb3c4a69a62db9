/*
 * Checks the layer that turns keys, mouse and pads into named actions. The fixture writes a
 * mapping and a scene that loads it, subscribes to the controller events and starts the engine.
 * Tests then change a device, run a frame and read the actions through player 0, or compare the
 * recorded events. Device changes count from the next frame, so each check follows a RunFrame.
 */
#include "engine/input/InputMapping.h"
#include "engine/input/InputManager.h"
#include "engine/platform/HeadlessPlatform.h"
#include "tests/support/EngineTest.h"

#include <SDL.h>

using namespace Engine;

namespace
{

/// A mapping of three actions: Jump on Space and the pad's south button, Move on the arrows and the left stick, Fire
/// on the right trigger; a second pad layout jumps with the east button.
class InputMappingTest : public EngineTest
{
protected:
    InputMappingTest()
    {
        // One binding names the action "Jmp", which does not exist. It must cost a warning and
        // nothing more: the other bindings of its map still work.
        WriteContent("input/Controls.json", R"({"type": "InputMappingData", "deadZone": 0.2,
            "actions": [{"id": 0, "name": "Jump"}, {"id": 1, "name": "Move", "type": "Axis"}, {"id": 2, "name": "Fire"}],
            "maps": [
              {"controllerType": "Keyboard", "bindings": [{"action": "Jump", "key": "Space"},
                 {"action": "Move", "key": "RightArrow"}, {"action": "Move", "key": "LeftArrow", "pole": "Negative"}]},
              {"controllerType": "Mouse", "bindings": [{"action": "Fire", "mouseButton": 0}]},
              {"controllerType": "Joystick", "bindings": [{"action": "Jump", "padButton": "South"},
                 {"action": "Move", "padAxis": "LeftX"}, {"action": "Fire", "padAxis": "RightTrigger"},
                 {"action": "Jmp", "padButton": "North"}]},
              {"controllerType": "Joystick", "layoutId": 1, "loadByDefault": false,
               "bindings": [{"action": "Jump", "padButton": "East"}]}]})");
        WriteScene("Main",
                   R"({"name": "Input", "components": [{"type": "InputManager", "data": "input/Controls.json"}]})");
        // Subscribed before Start, so events raised while the engine starts would be recorded too.
        // One test relies on this to show that the keyboard and mouse raise none.
        seen.push_back(InputMapping::OnControllerConnected.Subscribe(
            [this](const Controller& c) { events.push_back("connected " + Name(c)); }));
        seen.push_back(InputMapping::OnControllerDisconnected.Subscribe(
            [this](const Controller& c) { events.push_back("disconnected " + Name(c)); }));
        seen.push_back(InputMapping::OnLastActiveControllerChanged.Subscribe(
            [this](const Controller& c) { events.push_back("active " + Name(c)); }));
        Start();
    }

    // Uses the type and not the device's own name, so a pad called "Test Pad" is recorded as
    // "Joystick".
    static std::string Name(const Controller& controller) { return std::string(EnumName(controller.type)); }

    // Dereferences the player directly, so it may be called only once the engine has started with
    // the mapping.
    static MappingPlayer& Player() { return *InputMapping::GetPlayer(0); }
    static bool Jump() { return Player().GetButton(InputMapping::ActionId("Jump")); }
    static float Move() { return Player().GetAxis(InputMapping::ActionId("Move")); }
    static bool Fire() { return Player().GetButton(InputMapping::ActionId("Fire")); }

    void Key(KeyCode key, bool down) { Device().Inject({.kind = DeviceEvent::Kind::Key, .key = key, .down = down}); }

    std::vector<std::string> events;
    // Declared after events and so destroyed before it: the callbacks held here write into that
    // list.
    std::vector<Subscription> seen;
};

TEST_F(InputMappingTest, KeysReadExactlyOne_AndAStickRestsAtZeroThroughItsDeadZone)
{
    // The indices count from 0: maps[2] is the first Joystick map, and bindings[3] its fourth
    // binding.
    EXPECT_THAT(TakeWarnings(), testing::ElementsAre(testing::HasSubstr(
                                    "input/Controls.json: maps[2].bindings[3]: no action named \"Jmp\"")));
    Key(KeyCode::RightArrow, true);
    RunFrame();
    EXPECT_EQ(Move(), 1);
    Key(KeyCode::LeftArrow, true);
    RunFrame();
    EXPECT_EQ(Move(), 0) << "opposite keys cancel";
    // Both keys go up before the stick is tried, so that nothing but the stick moves the axis.
    Key(KeyCode::RightArrow, false);
    Key(KeyCode::LeftArrow, false);

    const int pad = Device().AttachVirtualPad();
    struct Case
    {
        float stick, move;
    };
    // Up to the dead zone of 0.2, and at 0.2 itself, the axis rests. Beyond it the rest is
    // stretched to the full range: 0.6 gives (0.6 - 0.2) / (1 - 0.2) = 0.5, and 1 still gives 1.
    // The sign is kept.
    for (const Case c :
         {Case{0.1f, 0}, Case{0.2f, 0}, Case{-0.19f, 0}, Case{0.6f, 0.5f}, Case{-0.6f, -0.5f}, Case{1, 1}})
    {
        Device().SetVirtualPadAxis(pad, PadAxis::LeftX, c.stick);
        RunFrame();
        EXPECT_FLOAT_EQ(Move(), c.move) << "stick at " << c.stick;
    }
    // A trigger is an axis read as a button here. It is pressed somewhere between 0.3 and 0.8, and
    // going back to 0 lets it go.
    for (const auto& [trigger, fired] : {std::pair{0.3f, false}, std::pair{0.8f, true}, std::pair{0.f, false}})
    {
        Device().SetVirtualPadAxis(pad, PadAxis::RightTrigger, trigger);
        RunFrame();
        EXPECT_EQ(Fire(), fired) << "trigger at " << trigger;
    }
    // A press that begins and ends between two frames is held for one.
    Key(KeyCode::Space, true);
    Key(KeyCode::Space, false);
    RunFrame();
    EXPECT_TRUE(Jump());
    RunFrame();
    EXPECT_FALSE(Jump());

    // An unknown name gives the id -1, and asking for that id reads as not pressed and as 0.
    EXPECT_EQ(InputMapping::ActionId("Jmp"), -1);
    EXPECT_FALSE(Player().GetButton(-1));
    EXPECT_EQ(Player().GetAxis(-1), 0);
}

TEST_F(InputMappingTest, PadsComeAndGoWithEvents_AndTheLastActiveFollowsKeysClicksAndPads)
{
    RunFrames(2);
    EXPECT_THAT(events, testing::IsEmpty()) << "the keyboard and mouse were there from the start";

    const int pad = Device().AttachVirtualPad("Test Pad");
    RunFrame();
    EXPECT_THAT(events, testing::ElementsAre("connected Joystick"));
    EXPECT_EQ(InputMapping::Joysticks().size(), 1u);

    Key(KeyCode::Space, true);
    RunFrame();
    EXPECT_TRUE(Jump());
    // Placed between the key and the pad so that a touch counted as activity would show up as an
    // extra entry in the list.
    Device().Inject({.kind = DeviceEvent::Kind::Touch, .position = {5, 5}, .finger = 1, .phase = TouchPhase::Began});
    RunFrame();
    Device().SetVirtualPadButton(pad, PadButton::South, true);
    RunFrame();
    // Space and the south button are still down here. Holding them does not make their controllers
    // active again, so the list ends with the mouse.
    Device().Inject({.kind = DeviceEvent::Kind::MouseButton, .position = {5, 5}, .button = 0, .down = true});
    RunFrame();
    EXPECT_TRUE(Fire());
    EXPECT_THAT(events,
                testing::ElementsAre("connected Joystick", "active Keyboard", "active Joystick", "active Mouse"))
        << "a touch is no controller's";
    Key(KeyCode::Space, false);
    RunFrame();
    EXPECT_TRUE(Jump()) << "the pad still holds it";

    // Leaves just the events of the detachment for the next check.
    events.clear();
    Device().DetachVirtualPad(pad);
    RunFrame();
    EXPECT_THAT(events, testing::ElementsAre("disconnected Joystick"));
    EXPECT_FALSE(Jump()) << "a pad pulled out in mid-press holds nothing";
    EXPECT_TRUE(InputMapping::Joysticks().empty());
    EXPECT_TRUE(Player().MapsFor(ControllerType::Joystick, pad).empty());
}

TEST_F(InputMappingTest, OnlyLoadedAndEnabledMapsAreRead_SoSwappingALayoutSwapsTheButtons)
{
    TakeWarnings();
    const int pad = Device().AttachVirtualPad();
    RunFrame();
    MappingPlayer& player = Player();
    const InputMappingData& data = *InputMapping::Data();
    // The last number is the layoutId of the map: 0 is loaded from the start, 1 has loadByDefault
    // off, and 7 is not in the data.
    ASSERT_TRUE(player.HasMap(ControllerType::Joystick, pad, 0, 0));
    EXPECT_FALSE(player.HasMap(ControllerType::Joystick, pad, 0, 1)) << "not loaded by default";
    EXPECT_FALSE(player.LoadMap(data, ControllerType::Joystick, pad, 0, 7, true)) << "no such layout";

    // Layout 0 is still there after the failed load. It has to go before layout 1 comes, or South
    // would go on jumping.
    ASSERT_TRUE(player.RemoveMap(ControllerType::Joystick, pad, 0, 0));
    ASSERT_TRUE(player.LoadMap(data, ControllerType::Joystick, pad, 0, 1, true));
    for (const auto& [button, jumps] : {std::pair{PadButton::South, false}, std::pair{PadButton::East, true}})
    {
        Device().SetVirtualPadButton(pad, button, true);
        RunFrame();
        EXPECT_EQ(Jump(), jumps) << EnumName(button);
        // Released, with a frame run, before the next button is tried, so that a jump can come
        // from one button alone.
        Device().SetVirtualPadButton(pad, button, false);
        RunFrame();
    }

    // The map stays loaded but is no longer read, so East, which jumped a moment ago, does
    // nothing.
    player.SetMapsEnabled(ControllerType::Joystick, 0, false);
    Device().SetVirtualPadButton(pad, PadButton::East, true);
    RunFrame();
    EXPECT_FALSE(Jump()) << "a disabled map";
}

TEST_F(InputMappingTest, AnSdlGameControllerIsMappedLikeAnyPad)
{
    ASSERT_TRUE(Device().OpenControllers());
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(index, 0) << SDL_GetError();
    // The id finds the joystick for setting its state, while detaching further down takes the
    // index.
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(index);
    RunFrame();
    SDL_Joystick* joystick = SDL_JoystickFromInstanceID(id);
    EXPECT_THAT(events, testing::ElementsAre("connected Joystick"));

    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, 1);
    // The lowest value of an SDL axis, full left. It reads as exactly -1, since the dead zone
    // takes nothing off a full deflection.
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, -32768);
    RunFrame();
    EXPECT_TRUE(Jump());
    EXPECT_FLOAT_EQ(Move(), -1);

    // Pulled out with the button down and the stick held over, yet both actions must return to
    // rest.
    SDL_JoystickDetachVirtual(index);
    RunFrame();
    EXPECT_FALSE(Jump());
    EXPECT_EQ(Move(), 0);
    // The button and the stick changed in the same frame and make one "active" event between them.
    EXPECT_THAT(events, testing::ElementsAre("connected Joystick", "active Joystick", "disconnected Joystick"));
    TakeWarnings();
}

} // namespace
