/*
 * Checks the option controls that step through values: one for the text language and one for the
 * screen resolution. An axis trigger reaches a control, which acts if it is selected, stores the
 * new option, and updates its label. The resolution control also listens to the screen manager and
 * blocks its row when full screen is limited to the native size. The stepping rule is tested by
 * itself first, without a running game.
 */
#include "tests/support/PortingTest.h"

#include "engine/platform/HeadlessPlatform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiText.h"
#include "framework/core/EventManager.h"
#include "framework/interface/Menu.h"
#include "framework/interface/PlayerMenus.h"
#include "framework/save/Options.h"
#include "porting/core/ScreenManager.h"
#include "porting/core/input/InputEvents.h"
#include "porting/ui/ResolutionCycle.h"
#include "porting/ui/TextLanguageCycle.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace Kestrum
{
namespace
{

using InputSystem::AxisAction;
using InputSystem::InputEvents;

// The count includes the original at 0, so with 4 languages the steps run over 1 to 3. From 3 a
// step forward wraps to 1, and from 1 a step back wraps to 3. The original can be left, to 1 or to
// 3, but never reached. With a count of 2 there is one choice, so both directions stay at 1.
TEST(TextLanguageSteps, RunOverLanguagesOneToTheLastAndNeverChooseTheOriginal)
{
    struct Case
    {
        int current, step, count, next;
    };
    for (const Case& c : {Case{3, 1, 4, 1}, Case{1, -1, 4, 3}, Case{1, 1, 4, 2}, Case{2, -1, 4, 1}, Case{0, 1, 4, 1},
                          Case{0, -1, 4, 3}, Case{1, 1, 2, 1}, Case{1, -1, 2, 1}})
        EXPECT_EQ(TextLanguageCycle::NextLanguage(c.current, c.step, c.count), c.next)
            << c.current << " by " << c.step << " of " << c.count;
}

class CycleButtons : public PortingTest
{
protected:
    // Positions in this list are the language numbers used below: 1 is English and 3 is Deutsch.
    CycleButtons()
    {
        PatchManager("SettingsManager", R"({"movementMethod": "None"})");
        PatchManager("SpeechManager", R"({"languages": ["Original", "English", "Français", "Deutsch"]})");
    }

    // Selection goes through the current event system, so one is added unless the game already has
    // it. The label path starts at the control itself, which is why the label is its child.
    Ref<TextLanguageCycle> AddLanguageControl()
    {
        if (!Engine::EventSystem::Current())
            AddJson(R"({"name": "EventSystem", "components": [{"type": "EventSystem"}]})");
        const Ref<GameObject> control = AddJson(R"({"name": "Language", "components": [{"type": "RectTransform"},
            {"type": "Image"}, {"type": "Button"}, {"type": "TextLanguageCycle", "_label": "./Label"}],
          "children": [{"name": "Label", "components": [{"type": "RectTransform"}, {"type": "UiText"}]}]})");
        return control->GetComponent<TextLanguageCycle>();
    }
    // An empty reference clears the selection.
    static void Select(const Ref<Component>& control)
    {
        Engine::EventSystem::Current()->SetSelectedGameObject(control ? control->GetGameObject() : nullptr);
    }
};

TEST_F(CycleButtons, OnlyTheSelectedControlStepsAndOnlyByTheHorizontalAxis)
{
    Start();
    // Set before the control exists, so the first label check shows that the control reads the
    // current language when it is added.
    Ovix::Options::SetLanguage(1);
    const Ref<TextLanguageCycle> language = AddLanguageControl();
    EXPECT_EQ(language->_label->text, "English");
    std::vector<int> changes;
    // The callback writes into the list above, which is declared first and so outlives the
    // subscription.
    const Subscription heard = Ovix::EventManager::OnChangeLanguage.Subscribe([&](int to) { changes.push_back(to); });

    InputEvents::Emit::OnAxisTrigger(AxisAction::UIHorizontal, 1, 0);
    EXPECT_THAT(changes, testing::IsEmpty()) << "not selected";

    Select(language);
    ASSERT_TRUE(language->IsSelected());
    InputEvents::Emit::OnAxisTrigger(AxisAction::UIVertical, 1, 0);
    // A value of 0 after 1 is the release of the axis. Acting on it as well would turn one press
    // into two events.
    InputEvents::Emit::OnAxisTrigger(AxisAction::UIHorizontal, 0, 1);
    EXPECT_THAT(changes, testing::IsEmpty()) << "a vertical trigger and a release change nothing";

    // From English, 1, a step back skips the original and wraps to 3. The step forward that
    // follows wraps from 3 to 1, so the listener hears 3 and then 1.
    InputEvents::Emit::OnAxisTrigger(AxisAction::UIHorizontal, -1, 0);
    EXPECT_EQ(Ovix::Options::GetLanguage(), 3);
    EXPECT_EQ(language->_label->text, "Deutsch");
    InputEvents::Emit::OnAxisTrigger(AxisAction::UIHorizontal, 1, 0);
    EXPECT_THAT(changes, testing::ElementsAre(3, 1));
    EXPECT_EQ(language->_label->text, "English");

    Select({});
    EXPECT_FALSE(language->IsSelected());
    InputEvents::Emit::OnAxisTrigger(AxisAction::UIHorizontal, 1, 0);
    EXPECT_THAT(changes, testing::ElementsAre(3, 1));
}

TEST_F(CycleButtons, AControlDestroyedWhileSelectedHearsTheAxisNoMore)
{
    Start();
    Ovix::Options::SetLanguage(1);
    const Ref<TextLanguageCycle> language = AddLanguageControl();
    Select(language);
    // The control is destroyed without being deselected first, so it must end its own
    // subscription. If it did not, the trigger below would still reach it. No subscriber may be
    // left at all.
    Engine::DestroyImmediate(language->GetGameObject());
    InputEvents::Emit::OnAxisTrigger(AxisAction::UIHorizontal, 1, 0);
    EXPECT_EQ(Ovix::Options::GetLanguage(), 1);
    EXPECT_FALSE(InputEvents::OnAxisTrigger.HasSubscribers());
}

TEST_F(CycleButtons, WithOneLanguageTheLanguageControlChangesNothing_AndTheResolutionShowsAsWidthByHeight)
{
    // Patches the languages again before Start, so that this test runs with the original alone.
    PatchManager("SpeechManager", R"({"languages": ["Original"]})");
    Start();
    Ovix::Options::SetLanguage(0);
    const Ref<TextLanguageCycle> language = AddLanguageControl();
    // Calls the steps directly, with no selection or axis involved. With the original alone there
    // is no language 1 to step to, so the language stays at 0 in both directions.
    language->OnNextValue();
    language->OnPreviousValue();
    EXPECT_EQ(Ovix::Options::GetLanguage(), 0);
    EXPECT_EQ(language->_label->text, "Original");

    const Ref<GameObject> control = AddJson(R"({"name": "Resolution", "components": [{"type": "RectTransform"},
        {"type": "ResolutionCycle", "_label": "./Label"}],
      "children": [{"name": "Label", "components": [{"type": "RectTransform"}, {"type": "UiText"}]}]})");
    const Ref<ResolutionCycle> resolution = control->GetComponent<ResolutionCycle>();
    const ResolutionInfo current = ScreenManager::CurrentResolutionInfo();
    EXPECT_EQ(resolution->_label->text, fmt::format("{} x {}", current.width, current.height));
    // Raised by hand: the label follows the size carried by the notification, not just the one
    // read when the control was added.
    ScreenManager::OnChangeResolution(800, 600);
    EXPECT_EQ(resolution->_label->text, "800 x 600");
}

TEST_F(CycleButtons, WhileTheGameRunsFullScreenAtItsNativeSizeTheResolutionControlCannotBeUsed_AndAnOffMenuIsLeftAlone)
{
    // The CanvasGroup sits on the row, the parent of the control, so the control blocks its whole
    // row, label included.
    WriteContent("ui/Options.json", R"({"name": "OptionsCanvas", "components": [{"type": "RectTransform"},
        {"type": "Canvas"}],
      "children": [{"name": "Row", "components": [{"type": "RectTransform"}, {"type": "CanvasGroup"}],
        "children": [{"name": "Resolution", "components": [{"type": "RectTransform"}, {"type": "Image"},
          {"type": "Button"}, {"type": "ResolutionCycle", "_label": "./Label"}],
          "children": [{"name": "Label", "components": [{"type": "RectTransform"}, {"type": "UiText"}]}]}]}]})");
    PatchManager("MenuManager", R"({"menus": [{"type": "Menu", "title": "Options", "menuSource": "EngineUiPrefab",
        "canvas": "ui/Options.json"}]})");
    // Without this setting, full screen alone would be no reason for the control to be blocked.
    PatchSettings(R"({"_screen": {"_nativeOnlyFullscreen": true}})");
    Start();
    const std::shared_ptr<Ovix::Menu> options = Ovix::PlayerMenus::GetMenuWithName("Options");
    // Looks the group up again at each call, so every check reads its present state.
    const auto group = [&] {
        return options->RuntimeCanvas()->GetTransform()->Find("Row")->GetComponent<Engine::CanvasGroup>();
    };
    options->TurnOn(false);
    RunFrames(2);
    EXPECT_TRUE(group()->interactable) << "in a window";
    ScreenManager::OnChangeFullscreen(true);
    EXPECT_FALSE(group()->interactable);

    options->TurnOff(false);
    RunFrame();
    // Leaving full screen would normally free the row, but a control whose menu is off ignores the
    // notification, and the row stays blocked.
    ScreenManager::OnChangeFullscreen(false);
    EXPECT_FALSE(group()->interactable) << "left alone while its menu is off";
    options->TurnOn(false);
    // The same notification is raised again now that the menu is on, and this time it frees the
    // row.
    ScreenManager::OnChangeFullscreen(false);
    EXPECT_TRUE(group()->interactable);
}

} // namespace
} // namespace Kestrum
