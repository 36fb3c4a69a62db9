/*
 * Drives buttons and a logging component with injected touches, mouse moves and wheel turns, and
 * checks which events arrive, in what order, and what state the button ends in. Most tests start
 * from the same small menu, whose button adds to a click counter and whose panel writes its events
 * down as strings. Injected touches and wheel events take effect in the next frame, so a RunFrame
 * stands between the input and the expectation. Positions are screen pixels from the bottom left,
 * and the tests rely on the exact rectangles given to the canvases.
 */
#include "engine/animation/Animator.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/StandaloneInputModule.h"
#include "tests/engine/ui/UiInputTest.h"

using namespace Engine;

namespace
{

/// Writes down the pointer events that reach its object, by name.
class EventLog : public Component,
                 public PointerEnterHandler,
                 public PointerExitHandler,
                 public PointerDownHandler,
                 public PointerUpHandler,
                 public PointerClickHandler,
                 public BeginDragHandler,
                 public DragHandler,
                 public EndDragHandler,
                 public DropHandler,
                 public ScrollHandler
{
public:
    // Kept in order of arrival, so comparing the whole list checks the order and the absence of
    // extra events at once.
    std::vector<std::string> events;

    void OnPointerEnter(PointerEventData&) override { events.push_back("enter"); }
    void OnPointerExit(PointerEventData&) override { events.push_back("exit"); }
    void OnPointerDown(PointerEventData&) override { events.push_back("down"); }
    void OnPointerUp(PointerEventData&) override { events.push_back("up"); }
    // The count goes into the name, so a second quick click reads click2 and differs from two
    // single ones.
    void OnPointerClick(PointerEventData& data) override { events.push_back(fmt::format("click{}", data.clickCount)); }
    void OnBeginDrag(PointerEventData&) override { events.push_back("begin"); }
    void OnDrag(PointerEventData&) override { events.push_back("drag"); }
    void OnEndDrag(PointerEventData&) override { events.push_back("end"); }
    void OnDrop(PointerEventData&) override { events.push_back("drop"); }
    void OnScroll(PointerEventData& data) override { events.push_back(fmt::format("scroll{}", data.scrollDelta.y)); }

    // No fields are described, so content gives the type name and nothing else.
    static void Describe(TypeBuilder<EventLog>&) {}
};
// Registration is what lets the JSON of the tests create the component from its type name.
ENGINE_REGISTER(EventLog);

/// A cursor that the game moves itself, pressed by a button of its own, as a pad player's is.
class SimulatedCursor : public BaseInput
{
public:
    Vector2 position{};
    bool pressed = false;
    bool released = false;

    Vector2 MousePosition() const override { return position; }
    Vector2 MouseScrollDelta() const override { return {}; }
    bool MousePresent() const override { return true; }
    bool GetMouseButton(int button) const override { return button == 0 && pressed; }
    // Reports a fresh press for as long as pressed is set, not just for the first frame, so a test
    // sets it for one frame and then clears it.
    bool GetMouseButtonDown(int button) const override { return button == 0 && pressed; }
    bool GetMouseButtonUp(int button) const override { return button == 0 && released; }
    int TouchCount() const override { return 0; }
};

class PointerEvents : public UiInputTest
{
public:
    /// A button at the bottom left and a logging panel beside it.
    void StartWithButton()
    {
        StartUi();
        // Play covers 100 to 300 across and 100 to 150 up, Panel 400 to 600 and 100 to 300. So
        // (150, 120) is on the button, (450, 150) on the panel and (350, 120) in the gap between
        // them.
        AddCanvas("Menu", At("Play", {100, 100, 200, 50}, R"({"type": "Button"})") + "," +
                              At("Panel", {400, 100, 200, 200}, R"({"type": "EventLog"})"));
        RunFrame();
        play = Find<Button>("Play");
        play->onClick.AddListener([this] { ++clicks; });
    }

    // Hands over the events so far and leaves the log empty, so the next expectation sees only
    // what came after this call.
    std::vector<std::string> TakeLog() { return std::exchange(Find<EventLog>("Panel")->events, {}); }

    Ref<Button> play;
    int clicks = 0;
};

} // namespace

TEST_F(PointerEvents, ATapOnAButtonClicksItOnceAndATapBesideItDoesNothing)
{
    StartWithButton();
    Tap({150, 120});
    EXPECT_EQ(clicks, 1);
    // The touch has ended, and these idle frames would show a second click if its end were handled
    // again.
    RunFrames(3);
    EXPECT_EQ(clicks, 1) << "an ended touch is seen once";

    Tap({350, 120});
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(Selected()) << "a tap on nothing that can be selected clears the selection";
}

TEST_F(PointerEvents, AFingerGetsEnterDownUpClickAndExitAndIsOverTheUiWhileDown)
{
    StartWithButton();
    Touch(TouchPhase::Began, {450, 150});
    RunFrame();
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"enter", "down"}));
    // The finger is known by its id, here 1. Id 2 has touched nothing and must not be reported as
    // over the UI.
    EXPECT_TRUE(Events()->IsPointerOverGameObject(1));
    EXPECT_FALSE(Events()->IsPointerOverGameObject(2));

    Touch(TouchPhase::Ended, {450, 150});
    RunFrame();
    // Lifting the finger ends the hover too, since a touch has no position once it is gone; hence
    // an exit that follows the click although the finger never moved off the panel.
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"up", "click1", "exit"}));
    EXPECT_FALSE(Events()->IsPointerOverGameObject(1));
}

TEST_F(PointerEvents, TheMouseHighlightsPressesAndSelectsAButtonAndClicksWhereItWasPressed)
{
    StartWithButton();
    const Ref<Graphic> image = play->targetGraphic;
    ASSERT_TRUE(image) << "a selectable tints its own graphic by default";

    MouseTo({150, 120});
    EXPECT_EQ(play->CurrentSelectionState(), Selectable::SelectionState::Highlighted);
    // Half a second gives a gradual tint time to reach its final colour before the exact
    // comparison.
    RunFor(0.5f);
    EXPECT_EQ(image->TintColor(), play->colors.highlightedColor);

    MouseButton(true, {150, 120});
    EXPECT_EQ(play->CurrentSelectionState(), Selectable::SelectionState::Pressed);
    // The button is selected by the press itself, before the release. That is why it shows as
    // Selected afterwards and not as Highlighted, although the mouse is still over it.
    EXPECT_EQ(Selected(), play->GetGameObject());
    MouseButton(false, {150, 120});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(play->CurrentSelectionState(), Selectable::SelectionState::Selected);

    // Pressed on the button and let go beside it: no click.
    MouseButton(true, {150, 120});
    MouseTo({350, 120});
    MouseButton(false, {350, 120});
    EXPECT_EQ(clicks, 1);

    // The right button presses nothing.
    MouseTo({150, 120});
    MouseButton(true, {150, 120}, 1);
    MouseButton(false, {150, 120}, 1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerEvents, QuickClicksInARowAreCountedAndScrollingReachesWhatIsUnderThePointer)
{
    StartWithButton();
    MouseTo({450, 150});
    // Both clicks land on the same spot with hardly any time between them, so they count as one
    // row. The pointer does not leave the panel, which is why the log has a single enter.
    for (int i = 0; i < 2; ++i)
    {
        MouseButton(true, {450, 150});
        MouseButton(false, {450, 150});
    }
    // The event carries no position, so the scroll goes to the panel the mouse was last moved
    // over. The y of 2 becomes scroll2 in the log.
    Device().Inject({.kind = DeviceEvent::Kind::Wheel, .delta = {0, 2}});
    RunFrame();
    EXPECT_EQ(TakeLog(),
              (std::vector<std::string>{"enter", "down", "up", "click1", "down", "up", "click2", "scroll2"}));
}

TEST_F(PointerEvents, ADragBeginsPastTheThresholdEndsWhereItIsLetGoAndDropsThere)
{
    StartWithButton();
    // Target lies on a canvas of its own, from 700 to 800 across, so the drag starts on one canvas
    // and ends on another.
    AddCanvas("Over", At("Target", {700, 100, 100, 100}, R"({"type": "EventLog"})"));
    RunFrame();

    Touch(TouchPhase::Began, {450, 150});
    RunFrame();
    Touch(TouchPhase::Moved, {455, 150});
    RunFrame();
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"enter", "down"})) << "5 pixels is within the threshold";

    // This one move both leaves the panel and passes the threshold, so exit comes before begin.
    // The panel goes on receiving the drag events while the pointer is over Target, which gets
    // only the enter, the drop and the exit.
    Touch(TouchPhase::Moved, {750, 150});
    RunFrame();
    Touch(TouchPhase::Ended, {750, 150});
    RunFrame();
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"exit", "begin", "drag", "up", "end"})) << "a drag makes no click";
    EXPECT_EQ(Find<EventLog>("Target")->events, (std::vector<std::string>{"enter", "drop", "exit"}));
}

TEST_F(PointerEvents, AButtonThatIsNotInteractableOrNotActiveTakesNoClick)
{
    StartWithButton();
    // The last argument is pasted into the Canvas component's JSON. Here it closes that component
    // and opens a CanvasGroup, whose closing brace comes from AddCanvas.
    AddCanvas("Group", At("Grouped", {100, 300, 200, 50}, R"({"type": "Button"})"),
              R"(}, {"type": "CanvasGroup", "interactable": false)");
    RunFrame();
    int groupedClicks = 0;
    Find<Button>("Grouped")->onClick.AddListener([&] { ++groupedClicks; });

    // The two buttons are blocked in different ways: Play by its own flag, Grouped by the group on
    // its canvas. Both must show Disabled and ignore a tap.
    play->SetInteractable(false);
    RunFrame();
    EXPECT_EQ(play->CurrentSelectionState(), Selectable::SelectionState::Disabled);
    Tap({150, 120});
    Tap({150, 320});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(groupedClicks, 0);
    EXPECT_EQ(Find<Button>("Grouped")->CurrentSelectionState(), Selectable::SelectionState::Disabled);

    play->SetInteractable(true);
    // This is a plain field with no setter to pass the news on, so a frame has to run before the
    // button's state follows.
    Find<CanvasGroup>("Group")->interactable = true;
    RunFrame();
    EXPECT_EQ(Find<Button>("Grouped")->CurrentSelectionState(), Selectable::SelectionState::Normal)
        << "a canvas group's change shows within a frame";
    Tap({150, 320});
    EXPECT_EQ(groupedClicks, 1);

    // Play was made interactable again above, so it is the inactive object alone that keeps the
    // tap from counting.
    play->GetGameObject()->SetActive(false);
    Tap({150, 120});
    EXPECT_EQ(clicks, 0);
}

TEST_F(PointerEvents, TheCanvasInFrontTakesTheTap)
{
    StartWithButton();
    // Ok has exactly the rectangle of Play, so the sorting order decides which of them is hit. The
    // tap must not fall through to the button behind.
    AddCanvas("Popup", At("Ok", {100, 100, 200, 50}, R"({"type": "Button"})"), R"(, "sortingOrder": 5)");
    RunFrame();
    int okClicks = 0;
    Find<Button>("Ok")->onClick.AddListener([&] { ++okClicks; });

    Tap({150, 120});
    EXPECT_EQ(okClicks, 1);
    EXPECT_EQ(clicks, 0);
}

TEST_F(PointerEvents, AnEventTriggerCallsWhatIsListedForEachKindOfEvent)
{
    StartWithButton();
    const Ref<EventTrigger> trigger = play->GetGameObject()->AddComponent<EventTrigger>();
    std::vector<std::string> seen;
    // The listener receives the base type. The cast is unchecked and holds because a PointerDown
    // entry is called with pointer data; it would be wrong for an event that carries another kind.
    trigger->EntryFor(EventTrigger::EventType::PointerDown).callback.AddListener([&](BaseEventData* data) {
        seen.push_back(static_cast<PointerEventData*>(data)->position == Vector2(150, 120) ? "down here" : "down");
    });
    trigger->EntryFor(EventTrigger::EventType::PointerEnter).callback.AddListener([&] { seen.push_back("enter"); });
    Tap({150, 120});
    // Enter comes first although its listener was added last: the order is that of the events, not
    // of the entries.
    EXPECT_EQ(seen, (std::vector<std::string>{"enter", "down here"}));
    EXPECT_EQ(clicks, 1) << "the button beside it still clicks";
}

TEST_F(PointerEvents, AGameThatMovesItsOwnCursorDrivesTheUiThroughAnInputOverride)
{
    StartWithButton();
    const auto cursor = std::make_shared<SimulatedCursor>();
    // From here the module reads position and buttons from the cursor object, which the test keeps
    // a share of so that it can change the values between frames.
    Find<StandaloneInputModule>("EventSystem")->inputOverride = cursor;
    cursor->position = {150, 120};
    RunFrame();
    EXPECT_EQ(play->CurrentSelectionState(), Selectable::SelectionState::Highlighted);
    cursor->pressed = true;
    RunFrame();
    // The release has to be a frame of its own, with the button no longer held, for the press and
    // the release to make one click.
    cursor->pressed = false;
    cursor->released = true;
    RunFrame();
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerEvents, ListenersAddedAgainAfterRemovingAllFireOnceAndTheDesignersCallsStay)
{
    StartUi();
    AddCanvas("Menu", At("Save", {0, 0, 100, 100},
                         R"({"type": "Button", "onClick": {"calls": [{"target": "Confirm", "method": "Press"}]}})") +
                          "," + At("Confirm", {0, 200, 100, 100}, R"({"type": "Button"})"));
    RunFrame();
    const Ref<Button> save = Find<Button>("Save");
    int saved = 0;
    int confirmed = 0;
    Find<Button>("Confirm")->onClick.AddListener([&] { ++confirmed; });
    // Binds twice, as a menu does that is opened again. Without the removal the tap would add 2 to
    // saved. The call listed in the JSON is not a listener added by code, so it outlives the
    // removal and still presses Confirm.
    for (int binding = 0; binding < 2; ++binding)
    {
        save->onClick.RemoveAllListeners();
        save->onClick.AddListener([&] { ++saved; });
    }
    Tap({50, 50});
    EXPECT_EQ(saved, 1);
    EXPECT_EQ(confirmed, 1);
}
TEST_F(PointerEvents, AClickInContentCallsTheMethodThatTheDesignerNamed)
{
    StartUi();
    AddCanvas("Menu", At("Quit", {0, 0, 100, 100},
                         R"({"type": "Button", "onClick": {"calls": [{"target": "Confirm", "method": "Press"}]}})") +
                          "," + At("Confirm", {0, 200, 100, 100}, R"({"type": "Button"})"));
    RunFrame();
    int confirmed = 0;
    Find<Button>("Confirm")->onClick.AddListener([&] { ++confirmed; });
    // The tap lands on Quit, whose only action is the call in its JSON; Confirm starts 200 pixels
    // up and is reached through its Press method alone.
    Tap({50, 50});
    EXPECT_EQ(confirmed, 1);
}

TEST_F(PointerEvents, ASpriteSwapShowsTheSpriteOfEachState)
{
    const std::string square = R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"><rect width="4" )"
                               R"(height="4" fill="#ffffff"/></svg>)";
    // The three files hold the same picture, since the test tells the sprites apart by name and
    // not by looks.
    for (const char* name : {"art/hover.svg", "art/down.svg", "art/off.svg"})
        WriteContent(name, square);
    StartUi();
    AddCanvas("Menu", At("Swap", {100, 100, 200, 50}, R"({"type": "Button", "transition": "SpriteSwap",
                          "spriteState": {"highlightedSprite": "art/hover.svg", "pressedSprite": "art/down.svg",
                                          "disabledSprite": "art/off.svg"}})"));
    RunFrame();
    const Ref<Button> swap = Find<Button>("Swap");
    // Reads the override and not the image's own sprite; with no override the button is in its
    // normal look, reported as (own).
    const auto shown = [&] {
        const Ref<Sprite> sprite = swap->GetImage()->overrideSprite;
        return sprite ? sprite->Name() : std::string("(own)");
    };
    EXPECT_EQ(shown(), "(own)");
    MouseTo({150, 120});
    EXPECT_THAT(shown(), testing::HasSubstr("hover"));
    MouseButton(true, {150, 120});
    EXPECT_THAT(shown(), testing::HasSubstr("down"));
    // No frame runs between this call and the check, so the swap must happen inside the setter.
    // The mouse button is still down, which shows that Disabled wins over Pressed.
    swap->SetInteractable(false);
    EXPECT_THAT(shown(), testing::HasSubstr("off"));
}

TEST_F(PointerEvents, AClickThatDestroysItsMenuEndsThePressSafely)
{
    StartWithButton();
    // Runs after the counting listener and destroys the button while its own click is being
    // delivered. The destruction is immediate, so the input code has to finish the press without
    // the object, and play must not be used afterwards.
    play->onClick.AddListener([] { DestroyImmediate(GameObject::Find("Menu")); });
    Tap({150, 120});
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(Selected());
    Tap({150, 120});
    MouseTo({150, 120});
    EXPECT_FALSE(Events()->IsPointerOverGameObject());
}

TEST_F(PointerEvents, AnAnimationTransitionSetsTheTriggerOfEachState)
{
    std::string parameters;
    std::string states;
    std::string transitions;
    for (const char* state : {"Normal", "Highlighted", "Pressed", "Selected", "Disabled"})
    {
        // Worked out before parameters grows, as it is empty only in the first pass. The three
        // lists gain one item a pass, so one separator serves them all.
        const char* comma = parameters.empty() ? "" : ", ";
        parameters += fmt::format(R"({}{{"name": "{}", "type": "Trigger"}})", comma, state);
        states += fmt::format(R"({}{{"name": "{}"}})", comma, state);
        // Each transition names only its target, with a condition on the trigger of the same name.
        // The duration of 0 makes the change immediate, so no blend is left running when the state
        // is checked.
        transitions +=
            fmt::format(R"({}{{"to": "{}", "duration": 0, "conditions": [{{"parameter": "{}", "mode": "If"}}]}})",
                        comma, state, state);
    }
    WriteContent("animators/Button.json",
                 fmt::format(R"({{"type": "AnimatorController", "parameters": [{}], "layers": [{{"name": "Base",
                                  "defaultState": "Normal", "states": [{}], "transitions": [{}]}}]}})",
                             parameters, states, transitions));
    StartUi();
    AddCanvas("Menu", At("Animated", {100, 100, 200, 50}, R"({"type": "Button", "transition": "Animation"},
                         {"type": "Animator", "controller": "animators/Button.json"})"));
    RunFrame();
    const Ref<Animator> animator = Find<Animator>("Animated");
    const auto inState = [&](const char* state) { return animator->GetCurrentAnimatorStateInfo(0).IsName(state); };

    MouseTo({150, 120});
    // Gives the animator an update in which to act on the trigger that the button's change of
    // state has set.
    RunFrame();
    EXPECT_TRUE(inState("Highlighted"));
    MouseButton(true, {150, 120});
    RunFrame();
    EXPECT_TRUE(inState("Pressed"));
    MouseButton(false, {150, 120});
    RunFrame();
    EXPECT_TRUE(inState("Selected"));
}
