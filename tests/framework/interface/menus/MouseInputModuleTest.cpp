/*
 * Drives the menus' input module with injected key and touch events and counts the clicks that
 * reach one button. A test picks an input method, places the simulated cursor or a finger on the
 * button, and sends presses and releases one frame at a time. What is checked is that one press
 * gives one click, whichever of the possible routes it takes, and when pointer input is switched
 * off.
 */
#include "framework/interface/OptionalMouseInputModule.h"

#include "engine/platform/HeadlessPlatform.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/SettingsManager.h"
#include "framework/core/VaraZirizev.h"
#include "framework/interface/PlayerInput.h"
#include "tests/support/GameTest.h"

using namespace Ovix;

namespace
{

/// A button on an overlay canvas, and the menus' input module on the event system.
class MouseInputModuleTest : public GameTest
{
public:
    void StartWith(InputMethod method)
    {
        PatchManager("SettingsManager", R"({"movementMethod": "None"})");
        Start();
        // Set before the module's object is created, so the module never runs under another input
        // method.
        GetSettings()->inputMethod = method;
        AddJson(R"({"name": "EventSystem", "components": [{"type": "EventSystem"},
                                                          {"type": "OptionalMouseInputModule"}]})");
        // With anchors and pivot in the bottom left corner, the button covers 100 to 300 across
        // and 100 to 200 up. The point onButton is its centre.
        AddJson(R"({"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"},
                                                     {"type": "GraphicRaycaster"}],
            "children": [{"name": "Ok", "components": [{"type": "RectTransform", "anchorMin": [0, 0],
                "anchorMax": [0, 0], "pivot": [0, 0], "anchoredPosition": [100, 100], "sizeDelta": [200, 100]},
                {"type": "Image"}, {"type": "Button"}]}]})");
        RunFrame();
        Find<Engine::Button>("Ok")->onClick.AddListener([this] { ++clicks; });
        module = Find<OptionalMouseInputModule>("EventSystem");
    }

    void Touch(Engine::TouchPhase phase, Engine::Vector2 position, std::int64_t finger = 1)
    {
        Device().Inject(
            {.kind = Engine::DeviceEvent::Kind::Touch, .position = position, .finger = finger, .phase = phase});
        // A frame follows each event, so a press and its release are never seen in the same frame.
        RunFrame();
    }
    void Key(Engine::KeyCode key, bool down)
    {
        Device().Inject({.kind = Engine::DeviceEvent::Kind::Key, .key = key, .down = down});
        RunFrame();
    }

    const Engine::Vector2 onButton{200, 150};
    Ref<OptionalMouseInputModule> module;
    int clicks = 0;
};

TEST_F(MouseInputModuleTest, APadClicksWhatTheFrameworksCursorIsOverUntilKeysDriveTheMenus)
{
    StartWith(InputMethod::KeyboardOrController);
    const Ref<PlayerInput> playerInput = VaraZirizev::GetPlayerInput();
    playerInput->SetSimulatedCursorPosition(onButton);
    RunFrame();
    // Nothing has been selected, so the click can only come from the cursor resting on the button.
    Key(Engine::KeyCode::Space, true);
    Key(Engine::KeyCode::Space, false);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(module->AllowMouseInput());

    // From here the keys steer the menus themselves. Pointer input goes off, and the same press
    // over the same button leaves the count at 1.
    playerInput->canKeyboardControlMenusDuringGameplay = true;
    RunFrame();
    EXPECT_TRUE(module->CanDirectlyControlMenus());
    EXPECT_FALSE(module->AllowMouseInput());
    Key(Engine::KeyCode::Space, true);
    Key(Engine::KeyCode::Space, false);
    EXPECT_EQ(clicks, 1);
}

TEST_F(MouseInputModuleTest, APressThatIsBothSubmitAndInteractionClicksTheSelectedButtonUnderTheCursorOnce)
{
    StartWith(InputMethod::KeyboardOrController);
    VaraZirizev::GetPlayerInput()->SetSimulatedCursorPosition(onButton);
    // Selecting the button opens a second route to it: Return submits the selected object and also
    // presses whatever is under the cursor.
    Engine::EventSystem::Current()->SetSelectedGameObject(GameObject::Find("Ok"));
    RunFrame();
    Key(Engine::KeyCode::Return, true);
    Key(Engine::KeyCode::Return, false);
    // One more frame, so that a late pointer click would still be counted.
    RunFrame();
    EXPECT_EQ(clicks, 1) << "the submit, and not the pointer's click as well";

    // Not selected, the button under the cursor takes the press as a click.
    Engine::EventSystem::Current()->SetSelectedGameObject({});
    Key(Engine::KeyCode::Return, true);
    Key(Engine::KeyCode::Return, false);
    EXPECT_EQ(clicks, 2);
}

TEST_F(MouseInputModuleTest, OnATouchScreenOneTapClicksOnceAndASecondFingerHoldsTheButtonAsItWas)
{
    StartWith(InputMethod::TouchScreen);
    // This is the setting that turned pointer input off for the keyboard. Here it must have no
    // such effect.
    VaraZirizev::GetPlayerInput()->canKeyboardControlMenusDuringGameplay = true;
    Touch(Engine::TouchPhase::Began, onButton);
    Touch(Engine::TouchPhase::Ended, onButton);
    RunFrame();
    EXPECT_EQ(clicks, 1);
    // Pointer input is never switched off on a touch screen.
    EXPECT_TRUE(module->AllowMouseInput());

    Touch(Engine::TouchPhase::Began, onButton, 1);
    // The second finger lands off the button while the first still holds it. Lifting the first
    // then gives no click, so the count stays at 1.
    Touch(Engine::TouchPhase::Began, {600, 600}, 2);
    Touch(Engine::TouchPhase::Ended, onButton, 1);
    EXPECT_EQ(clicks, 1);
}

} // namespace
