/*
 * Opens a dropdown's list by tapping, then chooses an option, dismisses the list or changes the
 * options from code, and checks the caption, the value and the events raised. The fixture builds
 * the dropdown with an inactive template, from which the list and its items are made when it
 * opens. Items are found by names made of their index and text, such as "Item 0: English". Value
 * changes gather in one list that is not emptied during a test, so an expectation on it covers the
 * whole test so far.
 */
#include "engine/assets/Assets.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiText.h"
#include "tests/engine/ui/UiInputTest.h"

using namespace Engine;

namespace
{

class DropdownList : public UiInputTest
{
public:
    /// A dropdown of three languages at the bottom left, whose list opens above it, one 30-pixel item a row; and a
    /// button to the right that the list's blocker covers.
    void StartWithDropdown()
    {
        StartUi();
        AddCanvas("Options", At("Language", {100, 100, 200, 30},
                                R"({"type": "Dropdown", "template": "./Template",
                        "captionText": "./Caption", "itemText": "Template/Content/Item/ItemLabel",
                        "options": [{"text": "English"}, {"text": "Deutsch"}, {"text": "Fran\u00e7ais"}]})",
                                R"(, "children": [
                  {"name": "Caption", "components": [{"type": "RectTransform"}, {"type": "UiText"}]},
                  {"name": "Template", "components": [{"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1],
                                                       "pivot": [0.5, 0], "sizeDelta": [0, 90]}, {"type": "Image"}],
                   "children": [{"name": "Content", "components": [{"type": "RectTransform", "anchorMin": [0, 1],
                                    "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 30]}],
                                 "children": [{"name": "Item", "components": [
                                     {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1],
                                      "pivot": [0.5, 1], "sizeDelta": [0, 30]}, {"type": "Image"}, {"type": "Toggle"}],
                                   "children": [{"name": "ItemLabel", "components": [{"type": "RectTransform"},
                                                                                     {"type": "UiText"}]}]}]}]}])") +
                                 "," + At("Apply", {400, 100, 100, 30}, R"({"type": "Button"})"));
        RunFrame();
        dropdown = Find<Dropdown>("Language");
        dropdown->onValueChanged.AddListener([this](int value) { values.push_back(value); });
    }

    /// The centre of the list's item for an option, by its place above the dropdown.
    static Vector2 ItemCenter(int index) { return {200, 130 + 90 - 15 - 30.f * index}; }

    std::string Caption() { return Find<UiText>("Language/Caption")->text; }

    Ref<Dropdown> dropdown;
    std::vector<int> values;
};

} // namespace

TEST_F(DropdownList, ATapShowsTheOptionsAndATapOnOneChoosesItAndClosesTheList)
{
    StartWithDropdown();
    EXPECT_EQ(Caption(), "English");
    EXPECT_FALSE(Find("Language/Template")->ActiveSelf()) << "the template itself never shows";

    Tap(CenterOf("Language"));
    ASSERT_TRUE(dropdown->IsExpanded());
    // The accented letter is written as an escape in both places but decoded differently: in the
    // raw JSON string the JSON parser turns it into the letter, here the compiler does. Both give
    // the same text, so the names match.
    EXPECT_EQ(Find<UiText>("Item 2: Fran\u00e7ais/ItemLabel")->text, "Fran\u00e7ais");
    EXPECT_EQ(Selected(), Find("Item 0: English")) << "the chosen option is selected, for the pad";
    // The list is 90 high and stands on the dropdown's top edge at 130, so its top is at 220. The
    // first item is centred 15 below that, at 205, and the third at 205 - 2 * 30 = 145.
    EXPECT_NEAR(CenterOf("Item 2: Fran\u00e7ais").y, ItemCenter(2).y, 0.5f);

    Tap(ItemCenter(2));
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(dropdown->Value(), 2);
    EXPECT_EQ(Caption(), "Fran\u00e7ais");
    EXPECT_EQ(values, (std::vector<int>{2}));
    // The dropdown counts as closed at once, while the list object lives on until its fade ends;
    // looking for it right after the tap could still find it.
    RunFor(0.5f);
    EXPECT_FALSE(GameObject::Find("Dropdown List")) << "the list is gone once it has faded";
}

TEST_F(DropdownList, ATapBesideTheListClosesItWithoutReachingWhatLiesUnder)
{
    StartWithDropdown();
    int applied = 0;
    Find<Button>("Apply")->onClick.AddListener([&] { ++applied; });
    Tap(CenterOf("Language"));
    // The button lies outside the list, yet the blocker takes this tap: it closes the list, and
    // neither a click nor a value change follows.
    Tap(CenterOf("Apply"));
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(applied, 0);
    EXPECT_TRUE(values.empty());

    RunFrame();
    Tap(CenterOf("Apply"));
    EXPECT_EQ(applied, 1) << "once the list has gone, taps reach the screen again";
}

TEST_F(DropdownList, AValueSetWithoutNotifyShowsInTheCaptionAndStaysWithinTheOptions)
{
    StartWithDropdown();
    dropdown->SetValueWithoutNotify(1);
    EXPECT_EQ(Caption(), "Deutsch");
    // There are three options, so 7 is held to the last index, 2, and the event carries that held
    // value rather than 7. The list having 2 alone also shows that the silent call before it
    // raised nothing.
    dropdown->SetValue(7);
    EXPECT_EQ(dropdown->Value(), 2);
    EXPECT_EQ(values, (std::vector<int>{2}));

    // The value was 2, which the two new options do not reach; after clearing and refilling, the
    // caption shows the first of them.
    dropdown->ClearOptions();
    dropdown->AddOptions(std::vector<std::string>{"On", "Off"});
    EXPECT_EQ(Caption(), "On");
}

TEST_F(DropdownList, ADropdownWithoutATemplateWarnsAndStaysClosed)
{
    StartWithDropdown();
    // Without a template there is nothing to make a list from, so the tap leaves the dropdown
    // closed and logs a warning that starts with the object's name.
    dropdown->templateRect = {};
    Tap(CenterOf("Language"));
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_THAT(TakeWarnings(),
                testing::Contains(testing::HasSubstr("Language: the dropdown cannot show its options")));
}

TEST_F(DropdownList, AnOptionsImageShowsInTheCaptionAndItsItem)
{
    WriteContent("art/flag.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"></svg>)");
    StartWithDropdown();
    const Ref<Image> caption = Find("Language")->AddComponent<Image>();
    dropdown->captionImage = caption;
    dropdown->ClearOptions();
    dropdown->AddOptions(
        std::vector<Dropdown::OptionData>{{"Plain", {}}, {"Flag", Assets::Load<Sprite>("art/flag.svg")}});
    EXPECT_FALSE(caption->Enabled()) << "no image, none shown";
    dropdown->SetValue(1);
    EXPECT_TRUE(caption->Enabled());
    // The comparison works because loading the same path again gives the same sprite.
    EXPECT_EQ(caption->sprite, Assets::Load<Sprite>("art/flag.svg"));

    // This names the image inside the template; the items made from it show their option's sprite
    // in their own copy. It is set before the tap, as the items are made when the list opens.
    dropdown->itemImage = Find<Image>("Language/Template/Content/Item");
    Tap(CenterOf("Language"));
    EXPECT_EQ(Find<Image>("Item 1: Flag")->sprite, Assets::Load<Sprite>("art/flag.svg"));
    EXPECT_FALSE(Find<Image>("Item 0: Plain")->Enabled());
}
