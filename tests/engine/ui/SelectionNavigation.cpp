/*
 * Moves the selection with pad, arrow keys and direct calls through a running event system, and
 * checks which object ends up selected. The tests build their canvases from JSON, set a starting
 * selection, inject device events and run frames before they look at the result. All but the last
 * share one column of three buttons and vary only the fields spliced into each button.
 * SelectionLog sits beside a Button on the same object, so it counts the events that reach that
 * object.
 */
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventHandlers.h"
#include "tests/engine/ui/UiInputTest.h"

using namespace Engine;

namespace
{

/// Counts the selection events, submits and cancels that reach its object.
class SelectionLog : public Component, public SelectHandler, public DeselectHandler, public CancelHandler
{
public:
    // The counts are never reset, so a test compares totals since the object was made.
    int selected = 0;
    int deselected = 0;
    int canceled = 0;

    void OnSelect(BaseEventData&) override { ++selected; }
    void OnDeselect(BaseEventData&) override { ++deselected; }
    void OnCancel(BaseEventData&) override { ++canceled; }

    // Empty, as the component has no fields for JSON to set.
    static void Describe(TypeBuilder<SelectionLog>&) {}
};
// Lets the JSON below name the component by its type.
ENGINE_REGISTER(SelectionLog);

class SelectionNavigation : public UiInputTest
{
public:
    /// A column of three buttons, Top over Middle over Bottom, with these fields each.
    void StartWithColumn(std::string_view top, std::string_view middle, std::string_view bottom)
    {
        StartUi();
        // Each string lands right after the button's type, so it must be empty or begin by
        // continuing or closing that JSON object. The rectangles count from the bottom left, which
        // puts y 500 at the top of the column and y 100 at its foot.
        AddCanvas("Menu", At("Top", {100, 500, 200, 50}, fmt::format(R"({{"type": "Button"{}}})", top)) + "," +
                              At("Middle", {100, 300, 200, 50}, fmt::format(R"({{"type": "Button"{}}})", middle)) +
                              "," +
                              At("Bottom", {100, 100, 200, 50}, fmt::format(R"({{"type": "Button"{}}})", bottom)));
        RunFrame();
    }

    // The placeholder name lets a failed comparison print something readable where there is no
    // object to ask for a name.
    std::string SelectedName() { return Selected() ? Selected()->Name() : "(none)"; }
};

} // namespace

TEST_F(SelectionNavigation, ThePadMovesTheSelectionAlongExplicitLinksAndSubmitsIt)
{
    // Top leads down to Bottom, past Middle; Bottom leads up to Middle; nothing leads on from Middle.
    StartWithColumn(R"(, "navigation": {"mode": "Explicit", "selectOnDown": "Bottom"})",
                    R"(, "navigation": {"mode": "Explicit"})",
                    R"(, "navigation": {"mode": "Explicit", "selectOnUp": "Middle"})");
    // PressPad sends its buttons under the id that this call announces.
    PlugInPad();
    Events()->SetSelectedGameObject(Find("Menu/Top"));
    int clicks = 0;
    Find<Button>("Bottom")->onClick.AddListener([&] { ++clicks; });

    PressPad(PadButton::DPadDown);
    EXPECT_EQ(SelectedName(), "Bottom");
    EXPECT_EQ(Find<Button>("Bottom")->CurrentSelectionState(), Selectable::SelectionState::Selected);
    EXPECT_EQ(Find<Button>("Top")->CurrentSelectionState(), Selectable::SelectionState::Normal);

    // The submit reaches onClick with no pointer involved.
    PressPad(PadButton::South);
    EXPECT_EQ(clicks, 1);

    PressPad(PadButton::DPadUp);
    EXPECT_EQ(SelectedName(), "Middle");
    PressPad(PadButton::DPadUp);
    // Middle is explicit with no links at all, so neither up nor left may move on from it.
    PressPad(PadButton::DPadLeft);
    EXPECT_EQ(SelectedName(), "Middle") << "an explicit link that is not set leads nowhere";
}

TEST_F(SelectionNavigation, AutomaticNavigationFindsTheNearestSelectableThatWay)
{
    StartWithColumn("", "", "");
    // Right is on a canvas of its own, so the search has to cross canvases. Its center is (700,
    // 345) and Middle's is (200, 325), almost level.
    AddCanvas("Side", At("Right", {600, 320, 200, 50}, R"({"type": "Button"})"));
    RunFrame();
    Events()->SetSelectedGameObject(Find("Menu/Top"));

    Press(KeyCode::DownArrow);
    EXPECT_EQ(SelectedName(), "Middle");
    Press(KeyCode::RightArrow);
    EXPECT_EQ(SelectedName(), "Right");
    Press(KeyCode::RightArrow);
    EXPECT_EQ(SelectedName(), "Right");
    // Seen from Right, Middle lies 20 pixels off the level, Top 180 and Bottom 220.
    Press(KeyCode::LeftArrow);
    EXPECT_EQ(SelectedName(), "Middle");

    // Bottom is the only button below Middle, so with it out of play the step down has no target.
    Find<Button>("Bottom")->SetInteractable(false);
    Press(KeyCode::DownArrow);
    EXPECT_EQ(SelectedName(), "Middle") << "a selectable that is not interactable is passed over";
}

TEST_F(SelectionNavigation, VerticalNavigationWithWrapAroundComesRoundAndLeavesLeftAndRightAlone)
{
    const std::string wrap = R"(, "navigation": {"mode": "Vertical", "wrapAround": true})";
    StartWithColumn(wrap, wrap, wrap);
    Events()->SetSelectedGameObject(Find("Menu/Middle"));

    Press(KeyCode::DownArrow);
    EXPECT_EQ(SelectedName(), "Bottom");
    // Nothing lies below Bottom, so the step wraps to the far end of the column.
    Press(KeyCode::DownArrow);
    EXPECT_EQ(SelectedName(), "Top");
    Press(KeyCode::UpArrow);
    EXPECT_EQ(SelectedName(), "Bottom");
    Press(KeyCode::RightArrow);
    EXPECT_EQ(SelectedName(), "Bottom");
}

TEST_F(SelectionNavigation, AHeldKeyMovesOnceThenRepeatsAfterTheDelayInRealTime)
{
    StartWithColumn("", "", "");
    Events()->SetSelectedGameObject(Find("Menu/Top"));
    // Scaled time stands still from here on, so a repeat can only come from unscaled time.
    Time::SetScale(0);

    KeyDown(KeyCode::DownArrow);
    RunFrame();
    EXPECT_EQ(SelectedName(), "Middle");
    // 0.4 s falls short of the half-second delay; the further 0.2 s makes 0.6 s and passes it.
    RunFor(0.4f);
    EXPECT_EQ(SelectedName(), "Middle");
    RunFor(0.2f);
    EXPECT_EQ(SelectedName(), "Bottom") << "the repeat comes after half a second, with the game paused";
    // The release gets a frame of its own, so that the held key is up before the next presses.
    KeyUp(KeyCode::DownArrow);
    RunFrame();

    Press(KeyCode::UpArrow);
    Press(KeyCode::UpArrow);
    EXPECT_EQ(SelectedName(), "Top") << "each fresh press moves at once";
}

TEST_F(SelectionNavigation, ASelectionChangeTellsBothObjectsAndCancelReachesTheSelection)
{
    // The string closes the Button and opens a second component, whose closing brace comes from
    // the column's own format.
    StartWithColumn(R"(}, {"type": "SelectionLog")", R"(}, {"type": "SelectionLog")", "");
    const Ref<SelectionLog> top = Find<SelectionLog>("Top");
    const Ref<SelectionLog> middle = Find<SelectionLog>("Middle");

    Events()->SetSelectedGameObject(Find("Menu/Top"));
    Events()->SetSelectedGameObject(Find("Menu/Top"));
    EXPECT_EQ(top->selected, 1) << "selecting the selection again changes nothing";
    Events()->SetSelectedGameObject(Find("Menu/Middle"));
    EXPECT_EQ(top->deselected, 1);
    EXPECT_EQ(middle->selected, 1);

    Press(KeyCode::Escape);
    EXPECT_EQ(middle->canceled, 1);

    // No frame runs before the checks, so the selection is given up, and the deselect event sent,
    // within this call.
    Find<Button>("Middle")->SetInteractable(false);
    EXPECT_FALSE(Selected()) << "a selection that is no longer interactable is given up";
    EXPECT_EQ(middle->deselected, 1);
}

TEST_F(SelectionNavigation, TheFirstSelectedObjectIsSelectedWhenTheEventSystemFirstRuns)
{
    // The event system is part of the scene here, because the one StartUi makes names no first
    // selection.
    WriteScene("Main", R"({"name": "Menu", "components": [{"type": "RectTransform"}, {"type": "Canvas"}],
                           "children": [{"name": "Start", "components": [{"type": "RectTransform"}, {"type": "Button"}]}]},
                          {"name": "Events", "components": [{"type": "EventSystem", "firstSelectedGameObject": "Start"},
                                                            {"type": "StandaloneInputModule"}]})");
    Start();
    EXPECT_EQ(Selected(), Find("Menu/Start"));
}
