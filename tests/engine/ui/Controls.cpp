/*
 * Drives toggles, a toggle group, sliders and a button with taps, swipes and key presses, then
 * checks their values, the events they raise and what shows on screen. The start helpers build a
 * canvas from JSON, run a frame, find the components by name and attach listeners that append to
 * two lists. A test acts and then takes a list, which empties it, so the next check sees just what
 * came after. A scene has to be started before anything is looked up.
 */
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "tests/engine/ui/UiInputTest.h"

using namespace Engine;

namespace
{

class Controls : public UiInputTest
{
public:
    /// Toggles side by side, each with a check mark, in a group that keeps one on.
    void StartWithToggles(std::string_view groupFields = "")
    {
        StartUi();
        AddCanvas("Options",
                  fmt::format(R"({{"name": "Choice", "components": [{{"type": "ToggleGroup"{}}}]}},)", groupFields) +
                      ToggleAt("Subtitles", 100, R"(, "isOn": false)") + "," + ToggleAt("Left", 400, "") + "," +
                      ToggleAt("Right", 700, R"(, "isOn": false)"));
        RunFrame();
        // The listeners are attached after the first frame, so what the scene raises while it
        // loads is not recorded. The name is captured as a pointer, which stays valid because it
        // points at a string literal.
        for (const char* name : {"Subtitles", "Left", "Right"})
            Find<Toggle>(name)->onValueChanged.AddListener(
                [this, name](bool on) { changes.push_back(fmt::format("{} {}", name, on)); });
    }

    static std::string ToggleAt(std::string_view name, float x, std::string_view fields)
    {
        const std::string group = name == "Subtitles" ? "" : R"(, "group": "Choice")";
        return At(name, {x, 100, 100, 100},
                  fmt::format(R"({{"type": "Toggle", "graphic": "./Check"{}{}}})", group, fields),
                  R"(, "children": [{"name": "Check", "components": [{"type": "RectTransform"}, {"type": "Image"}]}])");
    }

    /// A slider 400 pixels long from x 100, with a fill and a handle in their tracks.
    void StartWithSlider(std::string_view fields)
    {
        StartUi();
        // With the default range of 0 to 1, a pointer at x stands for the value (x - 100) / 400;
        // the expected numbers of the drag test rest on this.
        AddCanvas("Options", At("Music", {100, 100, 400, 40},
                                fmt::format(R"({{"type": "Slider",
                                    "fillRect": "Fill", "handleRect": "Handle"{}}})",
                                            fields),
                                R"(, "children": [
                  {"name": "FillArea", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
                                                       "sizeDelta": [0, 0]}],
                   "children": [{"name": "Fill", "components": [{"type": "RectTransform", "sizeDelta": [0, 0]},
                                                                {"type": "Image"}]}]},
                  {"name": "HandleArea", "components": [{"type": "RectTransform", "anchorMin": [0, 0],
                                                         "anchorMax": [1, 1], "sizeDelta": [0, 0]}],
                   "children": [{"name": "Handle", "components": [{"type": "RectTransform", "sizeDelta": [20, 0]},
                                                                  {"type": "Image"}]}]}])"));
        RunFrame();
        slider = Find<Slider>("Music");
        slider->onValueChanged.AddListener([this](float value) { values.push_back(value); });
    }

    std::vector<std::string> TakeChanges() { return std::exchange(changes, {}); }
    std::vector<float> TakeValues() { return std::exchange(values, {}); }

    std::vector<std::string> changes;
    Ref<Slider> slider;
    std::vector<float> values;
};

} // namespace

TEST_F(Controls, ATapFlipsAToggleOnceAndShowsItsCheck)
{
    StartWithToggles();
    const Ref<Toggle> subtitles = Find<Toggle>("Subtitles");
    EXPECT_EQ(Find<Graphic>("Subtitles/Check")->TintColor().a, 0) << "off at the start, at once";

    Tap(CenterOf("Subtitles"));
    EXPECT_TRUE(subtitles->IsOn());
    EXPECT_EQ(TakeChanges(), (std::vector<std::string>{"Subtitles true"}));
    // The value has flipped by the end of the tap, but the check fades in; 0.2 seconds bring its
    // alpha to exactly 1.
    RunFor(0.2f);
    EXPECT_EQ(Find<Graphic>("Subtitles/Check")->TintColor().a, 1);

    Press(KeyCode::Return);
    EXPECT_FALSE(subtitles->IsOn()) << "a submit flips the selected toggle";
    EXPECT_EQ(TakeChanges(), (std::vector<std::string>{"Subtitles false"}));
}

TEST_F(Controls, SettingAToggleWithoutNotifyRaisesNothingButShows)
{
    StartWithToggles();
    const Ref<Toggle> subtitles = Find<Toggle>("Subtitles");
    subtitles->SetIsOnWithoutNotify(true);
    RunFor(0.2f);
    EXPECT_TRUE(subtitles->IsOn());
    EXPECT_EQ(Find<Graphic>("Subtitles/Check")->TintColor().a, 1);
    // This setter would notify if the value differed, so the empty list covers both calls: the
    // silent one above and this one, which changes nothing.
    subtitles->SetIsOn(true);
    EXPECT_TRUE(TakeChanges().empty()) << "setting the value it has is no change";
}

TEST_F(Controls, AGroupKeepsOneToggleOn)
{
    StartWithToggles();
    const Ref<ToggleGroup> group = Find<ToggleGroup>("Choice");
    EXPECT_EQ(group->GetFirstActiveToggle(), Find<Toggle>("Left"));

    Tap(CenterOf("Right"));
    // The order matters: Left's event comes first, so when Right reports, the other is already
    // off.
    EXPECT_EQ(TakeChanges(), (std::vector<std::string>{"Left false", "Right true"}));
    Tap(CenterOf("Right"));
    EXPECT_TRUE(Find<Toggle>("Right")->IsOn()) << "the last one on stays on";
    EXPECT_TRUE(TakeChanges().empty());

    group->allowSwitchOff = true;
    Tap(CenterOf("Right"));
    EXPECT_FALSE(group->AnyTogglesOn());
    EXPECT_EQ(TakeChanges(), (std::vector<std::string>{"Right false"}));
}

TEST_F(Controls, ADragMovesASliderAndItsFillAndHandleFollow)
{
    StartWithSlider("");
    // The press gives (200 - 100) / 400 = 0.25 and the release (400 - 100) / 400 = 0.75. What is
    // raised between them depends on the steps of the swipe, so just the first and last values are
    // checked.
    Swipe({200, 120}, {400, 120});
    EXPECT_NEAR(slider->Value(), 0.75f, 1e-3f);
    const std::vector<float> values = TakeValues();
    ASSERT_FALSE(values.empty());
    EXPECT_NEAR(values.front(), 0.25f, 1e-3f) << "a press jumps to the pointer";
    EXPECT_NEAR(values.back(), 0.75f, 1e-3f);

    const Rect fill = Find<RectTransform>("Fill")->ScreenRect();
    EXPECT_NEAR(fill.x, 100, 0.5f);
    EXPECT_NEAR(fill.XMax(), 400, 0.5f);
    EXPECT_NEAR(CenterOf("Handle").x, 400, 0.5f);

    // Taken by the handle off its centre, it moves with the pointer and does not jump.
    Swipe({405, 120}, {305, 120});
    // The handle is 20 wide and centred at 400, so a press at 405 lands on it, 5 off its centre.
    // That offset is kept: released at 305, the centre is at 300 and (300 - 100) / 400 = 0.5. A
    // jump to the pointer would give 0.5125, outside the tolerance.
    EXPECT_NEAR(slider->Value(), 0.5f, 1e-3f);

    Swipe({300, 120}, {900, 120});
    EXPECT_EQ(slider->Value(), 1) << "held within its bounds";
}

TEST_F(Controls, TheKeyboardStepsASliderAlongItsAxis)
{
    struct Case
    {
        std::string_view fields;
        KeyCode key;
        float expected;
    };
    // A key moves the value by a tenth of the range, 0.5 + 0.1 = 0.6, but by 1 with whole numbers,
    // so 2 becomes 3 although a tenth of 0 to 4 is 0.4. RightToLeft makes the right key step down,
    // and a value at its bound stays there.
    const Case cases[] = {
        {R"(, "value": 0.5)", KeyCode::RightArrow, 0.6f},
        {R"(, "value": 0.5)", KeyCode::LeftArrow, 0.4f},
        {R"(, "value": 0.5, "direction": "RightToLeft")", KeyCode::RightArrow, 0.4f},
        {R"(, "maxValue": 4, "wholeNumbers": true, "value": 2)", KeyCode::RightArrow, 3},
        {R"(, "value": 1)", KeyCode::RightArrow, 1},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.fields);
        StartWithSlider(each.fields);
        Events()->SetSelectedGameObject(slider->GetGameObject());
        Press(each.key);
        EXPECT_NEAR(slider->Value(), each.expected, 1e-4f);
        // Each case starts a scene of its own, so this one ends before the next begins.
        Stop();
    }
}

TEST_F(Controls, ASliderSetWithoutNotifyRaisesNothingAndKeepsWithinItsBounds)
{
    StartWithSlider(R"(, "minValue": 2, "maxValue": 10, "wholeNumbers": true)");
    // 6.4 rounds to 6, and (6 - 2) / (10 - 2) = 0.5 puts the handle at 100 + 0.5 * 400 = 300.
    slider->SetValueWithoutNotify(6.4f);
    EXPECT_EQ(slider->Value(), 6);
    EXPECT_NEAR(slider->NormalizedValue(), 0.5f, 1e-4f);
    EXPECT_NEAR(CenterOf("Handle").x, 300, 0.5f);
    EXPECT_TRUE(TakeValues().empty());

    // Lowering the maximum below the value pulls it from 6 to 4, and this change does notify.
    slider->SetMaxValue(4);
    EXPECT_EQ(slider->Value(), 4);
    EXPECT_EQ(TakeValues(), (std::vector<float>{4}));

    // Both bounds are now 4, where (4 - 4) / (4 - 4) has no value; the result is 0 instead.
    slider->SetMinValue(4);
    EXPECT_EQ(slider->NormalizedValue(), 0) << "equal bounds divide by nothing";
}

TEST_F(Controls, ASubmittedButtonShowsPressedForItsFadeInRealTime)
{
    StartUi();
    AddCanvas("Menu", At("Resume", {100, 100, 200, 50}, R"({"type": "Button"})"));
    RunFrame();
    const Ref<Button> resume = Find<Button>("Resume");
    int clicks = 0;
    resume->onClick.AddListener([&] { ++clicks; });
    Events()->SetSelectedGameObject(resume->GetGameObject());
    // The fade to the selected colour has to end before the key is pressed, as the checks below
    // compare against that colour. From here on the scale is 0, so a fade on scaled time would not
    // move at all.
    RunFor(0.2f);
    Time::SetScale(0);

    Press(KeyCode::KeypadEnter);
    EXPECT_EQ(clicks, 1);
    RunFor(0.05f);
    EXPECT_LT(resume->targetGraphic->TintColor().r, resume->colors.selectedColor.r) << "on its way to pressed";
    RunFor(0.3f);
    EXPECT_EQ(resume->targetGraphic->TintColor(), resume->colors.selectedColor) << "paused, it still comes back";
}
