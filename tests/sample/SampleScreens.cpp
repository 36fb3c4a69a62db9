#include "tests/support/PortingTest.h"

#include "engine/platform/HeadlessPlatform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiText.h"
#include "framework/core/StateHandler.h"
#include "framework/core/VaraZirizev.h"
#include "framework/interface/Menu.h"
#include "framework/interface/PlayerMenus.h"
#include "framework/interface/menus/MenuButton.h"
#include "framework/save/Options.h"
#include "framework/save/SaveSystem.h"
#include "tests/sample/SampleContent.h"

#include <gmock/gmock.h>

namespace
{

using Ovix::GameState;

/// The sample from its title scene, played by keys, by pad and by touch.
class SampleScreens : public PortingTest
{
public:
    void StartAtTitle()
    {
        CopyContent("sample");
        PatchContent("game.json", R"({"scenes": ["MainMenu", "Harbour", "Lighthouse"]})");
        Start();
        ASSERT_TRUE(RunUntil([] { return Menu("Title") && Menu("Title")->IsOn() && !Menu("Title")->IsFading(); }))
            << "the title screen comes up";
    }

    static std::shared_ptr<Ovix::Menu> Menu(std::string_view title)
    {
        return Ovix::PlayerMenus::GetMenuWithName(title);
    }
    static GameState State() { return Ovix::VaraZirizev::GetStateHandler()->GetGameState(); }
    static std::string SceneName() { return Engine::Scenes::Active()->Name(); }

    static Engine::Ref<Engine::Button> ButtonOf(std::string_view menu, std::string_view element)
    {
        const auto button = std::dynamic_pointer_cast<Ovix::MenuButton>(Menu(menu)->GetElementWithName(element));
        return button ? button->uiButton : Engine::Ref<Engine::Button>{};
    }
    /// The text that the selected control, or its label, shows; "" with nothing selected.
    static std::string SelectedText()
    {
        const Engine::Ref<Engine::EventSystem> events = Engine::EventSystem::Current();
        const Engine::Ref<Engine::GameObject> selected = events ? events->CurrentSelectedGameObject() : nullptr;
        if (!selected)
            return {};
        const Engine::Ref<Engine::UiText> label = selected->GetComponentInChildren<Engine::UiText>(true);
        return label ? label->text : selected->Name();
    }
    static std::string LabelOf(std::string_view menu, std::string_view element)
    {
        const Engine::Ref<Engine::Button> button = ButtonOf(menu, element);
        return button ? button->GetGameObject()->GetComponentInChildren<Engine::UiText>(true)->text : "(none)";
    }

    void Key(Engine::KeyCode key)
    {
        for (const bool down : {true, false})
        {
            Device().Inject({.kind = Engine::DeviceEvent::Kind::Key, .key = key, .down = down});
            RunFrame();
        }
        RunFrames(2);
    }
    void Pad(Engine::PadButton button)
    {
        for (const bool down : {true, false})
        {
            Device().SetVirtualPadButton(pad, button, down);
            RunFrame();
        }
        RunFrames(2);
    }
    /// Presses down until the named control is selected; false after a round of `limit` presses.
    bool MoveTo(std::string_view text, const std::function<void()>& press, int limit = 8)
    {
        for (int i = 0; i < limit && SelectedText() != text; ++i)
            press();
        return SelectedText() == text;
    }
    /// Waits out the fades of a change of screen.
    void Settle() { RunFor(1.2f); }

    void Touch(Engine::Vector2 screen) { TapScreen(*this, screen); }
    void TapButton(std::string_view menu, std::string_view element)
    {
        const Engine::Ref<Engine::Button> button = ButtonOf(menu, element);
        ASSERT_TRUE(button) << menu << "/" << element;
        Touch(button->GetGameObject()->GetComponent<Engine::RectTransform>()->ScreenRect().Center());
    }

    int pad = -1;
};

TEST_F(SampleScreens, TheLanguageChosenByKeysChangesTheLabelsAndSurvivesARestart)
{
    StartAtTitle();
    EXPECT_EQ(Ovix::Options::GetLanguage(), 1) << "English, from the device's language";
    EXPECT_EQ(LabelOf("Title", "NewGameButton"), "New game");

    Key(Engine::KeyCode::DownArrow);
    ASSERT_TRUE(MoveTo("Options", [&] { Key(Engine::KeyCode::DownArrow); }));
    Key(Engine::KeyCode::Return);
    Settle();
    ASSERT_TRUE(Menu("Options")->IsOn());
    EXPECT_EQ(SelectedText(), "English") << "the language control is chosen first";

    Key(Engine::KeyCode::RightArrow);
    EXPECT_EQ(SelectedText(), "Français");
    EXPECT_EQ(Ovix::Options::GetLanguage(), 2);
    EXPECT_EQ(LabelOf("Options", "BackButton"), "Retour");

    Restart();
    ASSERT_TRUE(RunUntil([] { return Menu("Title") && Menu("Title")->IsOn(); }));
    EXPECT_EQ(Ovix::Options::GetLanguage(), 2);
    RunFrames(2);
    EXPECT_EQ(LabelOf("Title", "NewGameButton"), "Nouvelle partie");
}

} // namespace
