/*
 * Checks the bridge between the porting layer's input and the Ovix framework: named buttons and
 * axes, the switch between touch and cursor play, and the hiding of the cursor. Actions set on a
 * scripted module are merged by KSInput in a frame and then read back through the framework's own
 * PlayerInput. Changes of controller are raised directly as events, and their effect is read at
 * once from the settings and cursor managers. The bridge is in place by the end of the fixture's
 * constructor.
 */
#include "tests/support/PortingTest.h"

#include "framework/core/EventManager.h"
#include "framework/core/SettingsManager.h"
#include "framework/core/StateHandler.h"
#include "framework/core/VaraZirizev.h"
#include "framework/interface/CursorManager.h"
#include "framework/interface/PlayerInput.h"
#include "framework/save/LoadingGame.h"
#include "porting/core/input/InputEvents.h"
#include "porting/core/input/KSInput.h"
#include "porting/core/input/KSInputOvixIntegration.h"
#include "porting/core/utils/OvixCursor.h"
#include "tests/porting/input/ScriptedModule.h"

namespace
{

using namespace Kestrum::InputSystem;
using Ovix::InputMethod;
using Ovix::VaraZirizev;
namespace OvixCursor = Kestrum::Utils::OvixCursor;

/// The porting layer in a game scene, with a module whose actions the test sets.
class InputBridge : public PortingTest
{
protected:
    InputBridge()
    {
        PatchSettings(R"({"_input": {"_ovixCursorParkPoint": [10, 20]}})");
        WriteGameScene("Main");
        Start();
        TakeWarnings();
        // Registered after the start, followed by a few frames so that the game has settled before
        // a test sets its first action.
        module = std::make_shared<ScriptedModule>();
        KSInput::RegisterInputModule(module);
        RunFrames(6);
    }

    // These look the managers up anew on each call, so a test holds no reference over a change.
    static Engine::Ref<Ovix::PlayerInput> Player() { return VaraZirizev::GetPlayerInput(); }
    static InputMethod Method() { return VaraZirizev::GetSettingsManager()->inputMethod; }
    static bool CursorAllowed() { return VaraZirizev::GetCursorManager()->allowMainCursor; }

    std::shared_ptr<ScriptedModule> module;
};

TEST_F(InputBridge, TheFrameworksNamedInputReadsTheActionsByExactName)
{
    module->Hold(ButtonAction::InteractionA_Mouse, true);
    module->Hold(ButtonAction::FlashHotSpots, true);
    RunFrame();
    EXPECT_TRUE(Player()->InputGetButton("InteractionA")) << "the mouse's InteractionA counts as InteractionA";
    EXPECT_TRUE(Player()->InputGetButtonDown("InteractionA"));
    EXPECT_TRUE(Player()->InputGetButton("FlashHotSpots"));
    EXPECT_FALSE(Player()->InputGetButton("FlashHotspots")) << "another case is another name";
    // Run is no action of the porting layer, so the name reads as not pressed and raises no error.
    EXPECT_FALSE(Player()->InputGetButton("Run")) << "names outside the actions are not pressed";
    module->Hold(ButtonAction::InteractionA_Mouse, false);
    RunFrame();
    EXPECT_TRUE(Player()->InputGetButtonUp("InteractionA"));

    module->Set(AxisAction::CursorHorizontal, 0.5f);
    module->Set(AxisAction::UIVertical, -1);
    RunFrame();
    // The cursor axes are answered only during gameplay, so the state is asserted before each half
    // of the check.
    ASSERT_TRUE(GetStateHandler()->IsInGameplay());
    EXPECT_FLOAT_EQ(Player()->InputGetAxis("CursorHorizontal"), 0.5f);
    // A running pause of one second takes the game out of gameplay. The module still supplies 0.5
    // for the cursor, but the framework now reads 0.
    RunList(R"([{"type": "ActionPause", "timeToPause": 1}])");
    RunFrame();
    ASSERT_FALSE(GetStateHandler()->IsInGameplay());
    EXPECT_EQ(Player()->InputGetAxis("CursorHorizontal"), 0) << "no cursor outside gameplay";
    EXPECT_EQ(Player()->InputGetAxis("UIVertical"), -1) << "the menus' axes read on";
}

TEST_F(InputBridge, AChangeOfSceneThatRaisesOnlyItsAfterEventStillInstallsTheAnswers)
{
    module->Hold(ButtonAction::FlashHotSpots, true);
    RunFrame();
    // Takes the bridge's answers out. The module still holds the button, yet the framework no
    // longer sees it.
    KSInputOvixIntegration::RestoreOvixInput();
    EXPECT_FALSE(Player()->InputGetButton("FlashHotSpots")) << "the game's own table lacks it";
    // Only the after event is raised, with no before event ahead of it, and that alone must bring
    // the answers back.
    Ovix::EventManager::OnAfterChangeScene(Ovix::LoadingGame::JustSwitchingPlayer);
    EXPECT_TRUE(Player()->InputGetButton("FlashHotSpots"));
    // A scene start follows the scene change and must not add the answers a second time, or the
    // single removal below would leave one set behind.
    Ovix::EventManager::OnStartScene();
    KSInputOvixIntegration::RestoreOvixInput();
    EXPECT_FALSE(Player()->InputGetButton("FlashHotSpots")) << "installed once, so one removal clears it";
}

TEST_F(InputBridge, KeysAndPadsSwitchToCursorPlay_AndAnyDisconnectionOrMouseBackToTouch)
{
    ASSERT_EQ(Method(), InputMethod::TouchScreen);
    // A position away from the park point of (10, 20), so that parking shows as a change.
    Player()->SetSimulatedCursorPosition({300, 200});
    struct Case
    {
        ControllerType type;
        bool connected;
        InputMethod method;
    };
    // The cases build on each other, each beginning in the state the last one left. Every case
    // that expects touch follows one that set cursor play, so it tests a real switch and not a
    // state that was there already.
    for (const Case c : {Case{ControllerType::Keyboard, true, InputMethod::KeyboardOrController},
                         Case{ControllerType::Joystick, true, InputMethod::KeyboardOrController},
                         Case{ControllerType::Joystick, false, InputMethod::TouchScreen},
                         Case{ControllerType::Joystick, true, InputMethod::KeyboardOrController},
                         Case{ControllerType::Mouse, true, InputMethod::TouchScreen},
                         Case{ControllerType::Joystick, true, InputMethod::KeyboardOrController},
                         Case{ControllerType::Custom, true, InputMethod::TouchScreen}})
    {
        InputEvents::Emit::OnControllerTypeChanged(c.type, c.connected);
        EXPECT_EQ(Method(), c.method) << static_cast<int>(c.type) << " " << c.connected;
        const bool pad = c.method == InputMethod::KeyboardOrController;
        EXPECT_EQ(CursorAllowed(), pad);
        // Dragging inventory items goes with touch and the main cursor with pads and keys, so the
        // two flags are always opposite here.
        EXPECT_EQ(VaraZirizev::GetSettingsManager()->inventoryDragDrop, !pad);
    }

    // The last case ended in touch, so cursor play is switched on again before parking is tried.
    InputEvents::Emit::OnControllerTypeChanged(ControllerType::Joystick, true);
    OvixCursor::ParkSimulatedCursorIfNeeded(false);
    EXPECT_NE(Player()->GetMousePosition(), Engine::Vector2(10, 20)) << "no pause menu is on";
    OvixCursor::ParkSimulatedCursorIfNeeded(true);
    EXPECT_EQ(Player()->GetMousePosition(), Engine::Vector2(10, 20));
}

TEST_F(InputBridge, TheCursorStaysHiddenWhileAnyHideRequestIsHeld)
{
    InputEvents::Emit::OnControllerTypeChanged(ControllerType::Keyboard, true);
    ASSERT_TRUE(CursorAllowed());
    // The requests are told apart by address. Both values are 0, so a mix-up by value would show.
    const int first = 0;
    const int second = 0;
    EXPECT_TRUE(OvixCursor::CursorHideRequest::Add(&first, true));
    // The same owner again is refused and not counted, so one removal is enough to end its
    // request.
    EXPECT_FALSE(OvixCursor::CursorHideRequest::Add(&first, true));
    EXPECT_TRUE(OvixCursor::CursorHideRequest::Add(&second, false));
    EXPECT_EQ(OvixCursor::CursorHideRequest::Count(), 2);
    EXPECT_FALSE(CursorAllowed());
    EXPECT_TRUE(OvixCursor::CursorHideRequest::Remove(&first, true));
    // The second request still holds, so the first removal must not bring the cursor back.
    EXPECT_FALSE(CursorAllowed());
    EXPECT_TRUE(OvixCursor::CursorHideRequest::Remove(&second, true));
    EXPECT_TRUE(CursorAllowed());
    EXPECT_FALSE(OvixCursor::CursorHideRequest::Remove(&second, true));
}

} // namespace
