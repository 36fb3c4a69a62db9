/*
 * Checks two features on a headless touch device: long-press gestures made from injected touches,
 * and the helper that swaps a pad's button layout by platform. The constructor writes the controls
 * and the scene, starts the game and then collects gesture events in a list that the gesture tests
 * read. The layout tests attach virtual pads and look at which maps the mapping player holds for
 * each. Injected touches take effect as frames run.
 */
#include "tests/support/PortingTest.h"

#include "engine/input/InputMapping.h"
#include "engine/input/InputMappingData.h"
#include "engine/platform/HeadlessPlatform.h"
#include "porting/core/JoystickLayoutHelper.h"
#include "porting/core/input/InputEvents.h"

namespace
{

using Engine::ControllerType;
using Engine::DeviceEvent;
using Engine::TouchPhase;
using Engine::Vector2;
using namespace Kestrum::InputSystem;

/// A touch game whose input mapping has two pad layouts of category 0, the first loaded by default.
class GesturesAndLayouts : public PortingTest
{
protected:
    GesturesAndLayouts()
    {
        WriteContent("input/Controls.json", R"({"type": "InputMappingData",
            "actions": [{"id": 0, "name": "InteractionA"}],
            "maps": [{"controllerType": "Joystick", "bindings": [{"action": "InteractionA", "padButton": "South"}]},
                     {"controllerType": "Joystick", "layoutId": 1, "loadByDefault": false,
                      "bindings": [{"action": "InteractionA", "padButton": "East"}]}]})");
        WriteGameScene("Main", R"({"name": "Input", "components": [
            {"type": "InputManager", "data": "input/Controls.json"}]})");
        Start();
        TakeWarnings();
        // Subscribed after the start, so the list holds only what the test itself causes.
        presses = InputEvents::OnLongPress.Subscribe([this](const LongPressEventData& data) { seen.push_back(data); });
    }

    // The finger is the same in each call, so that a Began, its Moved and its Ended belong to one
    // touch.
    void Touch(TouchPhase phase, Vector2 position)
    {
        Device().Inject({.kind = DeviceEvent::Kind::Touch, .position = position, .finger = 1, .phase = phase});
    }

    static Engine::MappingPlayer& Player() { return *Engine::InputMapping::GetPlayer(0); }

    // Packs each map into one number, ten times the layout plus 1 if enabled: 1 is layout 0
    // enabled, 10 is layout 1 disabled, 11 is layout 1 enabled.
    static std::vector<int> Layouts(int pad)
    {
        std::vector<int> found;
        for (const Engine::ControllerMap* map : Player().MapsFor(ControllerType::Joystick, pad))
            found.push_back(map->layoutId * 10 + (map->enabled ? 1 : 0));
        return found;
    }

    // Builds a helper with a single rule, which allows only layout 1 on the given platform.
    Engine::Ref<Kestrum::JoystickLayoutHelper> AddHelper(std::string_view platform)
    {
        return AddJson(std::string(R"({"name": "Layouts", "components": [{"type": "JoystickLayoutHelper",
            "mapCategories": [0], "rules": [{"platforms": [")") +
                       std::string(platform) + R"("], "allowedLayouts": [1]}]}]})")
            ->GetComponent<Kestrum::JoystickLayoutHelper>();
    }

    std::vector<LongPressEventData> seen;
    // Declared after the list, so it is destroyed first: its callback writes to that list.
    Engine::Subscription presses;
};

TEST_F(GesturesAndLayouts, ATouchHeldStillPressesWhileHeldAndTapsOnRelease)
{
    Touch(TouchPhase::Began, {100, 100});
    // The press comes at one second: nothing after 0.9 s, one event after 1.1 s, while the finger
    // is still down.
    RunFor(0.9f);
    EXPECT_TRUE(seen.empty());
    RunFor(0.2f);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].type, Kestrum::LongPressEventType::Press);
    EXPECT_GE(seen[0].duration, 1);
    // Ends 4 pixels from where it began, which still counts as held still. The tap reports this
    // end position.
    Touch(TouchPhase::Ended, {104, 100});
    RunFrame();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].type, Kestrum::LongPressEventType::Tap);
    EXPECT_GE(seen[1].duration, 1.1f - frameTime);
    EXPECT_EQ(seen[1].end.screenPosition, Vector2(104, 100));
}

TEST_F(GesturesAndLayouts, AShortOrDriftingTouchRaisesNothing)
{
    Touch(TouchPhase::Began, {100, 100});
    RunFor(0.5f);
    Touch(TouchPhase::Ended, {100, 100});
    RunFrame();
    Touch(TouchPhase::Began, {100, 100});
    RunFor(0.5f);
    // Moves 16 pixels halfway to the press time. The touch then lasts 1.5 s in all, so it is the
    // drift that silences it, whereas the first touch was merely too short.
    Touch(TouchPhase::Moved, {116, 100});
    RunFor(1);
    Touch(TouchPhase::Ended, {116, 100});
    RunFrame();
    EXPECT_TRUE(seen.empty());
}

TEST_F(GesturesAndLayouts, TheLayoutHelperKeepsOnlyThePlatformsLayouts_EnabledAsTheOldMapWas)
{
    const int first = Device().AttachVirtualPad();
    RunFrame();
    EXPECT_THAT(Layouts(first), testing::ElementsAre(1)) << "layout 0, enabled";

    AddHelper("PLATFORM_SWITCH");
    EXPECT_THAT(Layouts(first), testing::ElementsAre(1)) << "no rule for this platform";

    // Disabled before the helper arrives, to show that the replacement takes over the state of the
    // map it replaces.
    Player().SetMapsEnabled(ControllerType::Joystick, 0, false);
    const auto helper = AddHelper("PLATFORM_ANDROID");
    EXPECT_THAT(Layouts(first), testing::ElementsAre(10)) << "layout 1 in place of 0, disabled as 0 was";

    const int second = Device().AttachVirtualPad();
    RunFrame();
    EXPECT_THAT(Layouts(second), testing::ElementsAre(11)) << "a pad that connects later";
    // Only layout 1 binds East, so action 0 can read as pressed only through the swapped map.
    Device().SetVirtualPadButton(second, Engine::PadButton::East, true);
    RunFrame();
    EXPECT_TRUE(Player().GetButton(0));

    // Puts layout 0 back beside layout 1. The helper has to drop the one and leave the other,
    // without loading a second copy.
    Player().LoadMap(*Engine::InputMapping::Data(), ControllerType::Joystick, second, 0, 0, true);
    helper->ChangeLayout(*Engine::InputMapping::GetController(ControllerType::Joystick, second));
    EXPECT_THAT(Layouts(second), testing::ElementsAre(11)) << "the disallowed map goes; the allowed one stays";

    // No map has layout 5. The held layout 1 is dropped with nothing to replace it, so East, still
    // down on the pad, no longer reaches the action.
    helper->rules[0].allowedLayouts = {5};
    helper->ChangeLayout(*Engine::InputMapping::GetController(ControllerType::Joystick, second));
    EXPECT_TRUE(Layouts(second).empty()) << "a layout that the data lacks leaves the pad with nothing held";
    EXPECT_FALSE(Player().GetButton(0));
    EXPECT_THAT(TakeWarnings(), testing::ElementsAre(testing::HasSubstr("no pad map of category 0 and layout 5")));
}

} // namespace
