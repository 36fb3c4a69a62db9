/*
 * Shows the message box and the wait box through real menus and checks what they report when a
 * showing ends. The fixture writes both canvases as JSON content and sets up the menus over them.
 * SetUp then starts the game and fetches each box from its menu. The tests call the static Show
 * and Hide, click buttons or let time run, and read the box's own fields. Callbacks add a line to
 * `closes`, so comparing that list checks the reason, the button and the number of reports at
 * once.
 */
#include "tests/support/PortingTest.h"

#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiText.h"
#include "framework/core/StateHandler.h"
#include "framework/interface/Menu.h"
#include "framework/interface/PlayerMenus.h"
#include "framework/save/SaveSystem.h"
#include "porting/ui/MessageBox.h"
#include "porting/ui/WaitBox.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace Kestrum
{
namespace
{

using testing::ElementsAre;
using Args = DialogBoxBase::OnClosedArgs;
using Reason = DialogBoxBase::ClosureReason;
using Role = DialogBoxBase::ButtonRole;

/// A box's button: a plate and its caption.
std::string BoxButton(std::string_view name)
{
    // Doubled braces are fmt's escape for literal ones, so the one open place is the name. The
    // button starts inactive: finding it active later means that the showing switched it on.
    return fmt::format(
        R"({{"name": "{}", "active": false, "components": [{{"type": "RectTransform"}}, {{"type": "Image"}},
        {{"type": "Button"}}], "children": [{{"name": "Caption", "components": [{{"type": "RectTransform"}},
        {{"type": "UiText"}}]}}]}})",
        name);
}

// The constructor lays down content and manager settings, and SetUp starts the game afterwards; a
// test body therefore begins with a running game and with both boxes found.
class DialogBoxes : public PortingTest
{
protected:
    DialogBoxes()
    {
        PatchManager("SettingsManager", R"({"movementMethod": "None"})");
        // The "./" paths start at the object that holds the MessageBox, and "." is that object
        // itself, whose image takes the colour of the message type. The three open places receive
        // the button JSON as it stands: fmt does not parse inserted arguments again, so their
        // single braces survive.
        WriteContent("ui/MessageBox.json",
                     fmt::format(R"({{"name": "MessageBoxCanvas", "components": [{{"type": "RectTransform"}},
            {{"type": "Canvas"}}, {{"type": "CanvasGroup"}}],
          "children": [{{"name": "Box", "components": [{{"type": "RectTransform"}}, {{"type": "Image"}},
            {{"type": "MessageBox", "_title": "./Title", "_text": "./Text", "_base": ".", "_buttonPositive": "./Positive",
              "_buttonNegative": "./Negative", "_buttonNeutral": "./Neutral"}}],
            "children": [{{"name": "Title", "components": [{{"type": "RectTransform"}}, {{"type": "UiText"}}]}},
                         {{"name": "Text", "components": [{{"type": "RectTransform"}}, {{"type": "UiText"}}]}},
                         {}, {}, {}]}}]}})",
                                 BoxButton("Positive"), BoxButton("Negative"), BoxButton("Neutral")));
        // One button is enough here, and it is bound as the neutral one. The bar is a filled image
        // because the sweep test reads its fill amount and fill origin.
        WriteContent("ui/WaitBox.json", fmt::format(R"({{"name": "WaitBoxCanvas", "components": [
            {{"type": "RectTransform"}}, {{"type": "Canvas"}}, {{"type": "CanvasGroup"}}],
          "children": [{{"name": "Box", "components": [{{"type": "RectTransform"}},
            {{"type": "WaitBox", "_title": "./Title", "_progress": "./Bar", "_buttonNeutral": "./Close"}}],
            "children": [{{"name": "Title", "components": [{{"type": "RectTransform"}}, {{"type": "UiText"}}]}},
                         {{"name": "Bar", "components": [{{"type": "RectTransform"}},
                           {{"type": "Image", "imageType": "Filled"}}]}}, {}]}}]}})",
                                                    BoxButton("Close")));
        // Waits of 0.6 s in the tests outlast the message box's fade of 0.4. That menu also pauses
        // the game while it is enabled, which the wait box's menu does not. The manual Pause menu
        // lets a test pause the game before a box appears.
        PatchManager("MenuManager", R"({"menus": [
            {"type": "Menu", "title": "MessageBox", "menuSource": "EngineUiPrefab", "canvas": "ui/MessageBox.json",
             "uiTransitionType": "CanvasGroupFade", "fadeSpeed": 0.4, "pauseWhenEnabled": true},
            {"type": "Menu", "title": "WaitBox", "menuSource": "EngineUiPrefab", "canvas": "ui/WaitBox.json",
             "uiTransitionType": "CanvasGroupFade", "fadeSpeed": 0.2},
            {"type": "Menu", "title": "Pause", "appearType": "Manual", "pauseWhenEnabled": true}]})");
    }

    void SetUp() override
    {
        // The menus have to exist before the boxes can be fetched from them, so the start comes
        // first. A fatal failure in SetUp keeps the test body from running, which is why the tests
        // use `box` and `wait` without checking them.
        Start();
        box = DialogBoxBase::GetInstance<MessageBox>(Menu("MessageBox"));
        wait = DialogBoxBase::GetInstance<WaitBox>(Menu("WaitBox"));
        ASSERT_TRUE(box && wait);
    }
    // The game ends before the notes go, since boxes still open report their close as it tears them down.
    void TearDown() override { Stop(); }

    static std::shared_ptr<Ovix::Menu> Menu(std::string_view name) { return Ovix::PlayerMenus::GetMenuWithName(name); }

    /// Notes each close that a box reports.
    MessageBox::OnClosedCallback Note(std::string name)
    {
        // An entry reads name, reason, button id, role and index. A close without a button gives
        // -1, Other and -1, as in "now TimeoutExpired -1 Other -1". The name is captured by value
        // because the callback runs after Note has returned, while `this` must still be alive
        // whenever a box closes.
        return [this, name](const Args& args) {
            closes.push_back(fmt::format("{} {} {} {} {}", name, Engine::EnumName(args.reason), args.button.id,
                                         Engine::EnumName(args.button.role), args.button.index));
        };
    }

    // Raises the button's event directly, without any pointer input. Whether a player could press
    // the button is checked separately through Interactable.
    static void Click(const Ref<Engine::Button>& button) { button->onClick.Invoke(); }
    static std::string Caption(const Ref<Engine::Button>& button)
    {
        // Passing true includes inactive children, so a caption can be read whether or not its
        // button is showing.
        return button->GetGameObject()->GetComponentInChildren<Engine::UiText>(true)->text;
    }

    Ref<MessageBox> box;
    Ref<WaitBox> wait;
    // Filled by Note and by the tests' own callbacks. A test with several showings clears it
    // between them, or else expects the earlier entries too.
    std::vector<std::string> closes;
};

TEST_F(DialogBoxes, AYesNoCancelBoxNamesItsButtonsAndReportsThePressedOneOnce)
{
    // The last two arguments are the minimum time before the buttons wake and the timeout. Here 0
    // wakes them at once and -1 leaves the box waiting for a press.
    ASSERT_TRUE(MessageBox::Show("", "Sail tonight?", MessageBox::MBButtons::YesNoCancel, MessageBox::MBType::Warning,
                                 Note("ask"), 0, -1));
    EXPECT_EQ(box->_text->text, "Sail tonight?") << "a text without a title still shows";
    EXPECT_EQ(box->_title->text, "");
    ASSERT_TRUE(box->Buttons());
    std::vector<std::string> listed;
    for (const DialogBoxBase::ButtonDef& def : *box->Buttons())
        listed.push_back(fmt::format("{} {} {}", def.id, Engine::EnumName(def.role), Caption(def.button)));
    // Ids belong to the answer and not to the position: Yes is 2, No is 3, Cancel is 1. A report
    // carries both, so Cancel, third in this list, is reported below with id 1 and index 2.
    EXPECT_THAT(listed, ElementsAre("2 Positive Yes", "3 Negative No", "1 Neutral Cancel"));
    EXPECT_EQ(box->_base->color, box->_colorWarning);
    EXPECT_TRUE(box->_buttonNeutral->GetGameObject()->ActiveSelf());
    RunFrame();
    EXPECT_TRUE(box->_buttonNeutral->Interactable()) << "a minimum time of 0 enables them at once";

    // The second click reaches a box that has already reported, and must not add another entry.
    Click(box->_buttonNeutral);
    Click(box->_buttonNeutral);
    EXPECT_THAT(closes, ElementsAre("ask ButtonPressed 1 Neutral 2"));
    RunFor(0.6f);
    EXPECT_TRUE(Menu("MessageBox")->IsOff());
}

TEST_F(DialogBoxes, TheTimesDecideWhenTheButtonsWakeAndWhenTheBoxClosesByItself)
{
    // A timeout of 0 with a minimum of 0: enabled, then closed at once.
    ASSERT_TRUE(
        MessageBox::Show("T", "x", MessageBox::MBButtons::Ok, MessageBox::MBType::Information, Note("now"), 0, 0));
    // No frame has run since Show, so the callback fired within that call.
    EXPECT_THAT(closes, ElementsAre("now TimeoutExpired -1 Other -1"));
    EXPECT_TRUE(box->_buttonPositive->Interactable());

    closes.clear();
    // Taken before Show, so the span measured from here cannot be shorter than the one the box
    // measures for itself.
    const float shown = Engine::Time::RealTime();
    float closedAfter = -1;
    // The callback writes to locals by reference, so the box has to close before this test ends;
    // its timeout of 1.5 s sees to that.
    ASSERT_TRUE(MessageBox::Show(
        "T", "x", MessageBox::MBButtons::Ok, MessageBox::MBType::Error,
        [&](const Args& args) {
            closedAfter = args.timeElapsedSec;
            closes.push_back(std::string(Engine::EnumName(args.reason)));
        },
        0.5f, 1.5f));
    RunFrame();
    EXPECT_FALSE(box->_buttonPositive->Interactable()) << "held back for the minimum time";
    // With a minimum of 0.5 s and a timeout of 1.5 s, this point lies just past 0.6 s: the buttons
    // are awake and the box is still open. Another second brings it to about 1.6 s, past the
    // timeout.
    RunFor(0.6f);
    EXPECT_TRUE(box->_buttonPositive->Interactable());
    EXPECT_TRUE(closes.empty());
    RunFor(1.0f);
    EXPECT_THAT(closes, ElementsAre("TimeoutExpired"));
    // The close comes on the first frame past the limit, hence the tolerance. The check after it
    // allows a millisecond for rounding.
    EXPECT_NEAR(closedAfter, 1.5f, 0.05f);
    EXPECT_LE(closedAfter, Engine::Time::RealTime() - shown + 0.001f);

    closes.clear();
    // A timeout no longer than the minimum: the buttons never wake.
    ASSERT_TRUE(
        MessageBox::Show("T", "x", MessageBox::MBButtons::Ok, MessageBox::MBType::Error, Note("late"), 1, 0.5f));
    // 0.7 s is past the timeout of 0.5 s but short of the minimum of 1 s, so the buttons stay off
    // even after the close.
    RunFor(0.7f);
    EXPECT_THAT(closes, ElementsAre("late TimeoutExpired -1 Other -1"));
    EXPECT_FALSE(box->_buttonPositive->Interactable());
}

TEST_F(DialogBoxes, ANewShowingInterruptsThePendingOneAndDismissingReportsOnce)
{
    ASSERT_TRUE(MessageBox::Show("A", "a", MessageBox::MBButtons::Ok, MessageBox::MBType::Information, Note("first")));
    ASSERT_TRUE(
        MessageBox::Show("B", "b", MessageBox::MBButtons::OkCancel, MessageBox::MBType::Information, Note("second")));
    // The first box's callback has already run inside the second Show, before any frame.
    EXPECT_THAT(closes, ElementsAre("first Interrupted -1 Other -1"));
    EXPECT_EQ(box->_title->text, "B");
    EXPECT_TRUE(Menu("MessageBox")->IsOn() || Menu("MessageBox")->IsFadingIn());

    // The first call dismisses the second box; the other finds nothing pending and reports
    // nothing.
    MessageBox::Hide();
    MessageBox::Hide();
    EXPECT_THAT(closes, ElementsAre("first Interrupted -1 Other -1", "second Dismissed -1 Other -1"));
}

TEST_F(DialogBoxes, ABoxClosedWhileItFadesInGoesOffAndLeavesNoDeadButtons)
{
    ASSERT_TRUE(MessageBox::Show("T", "x", MessageBox::MBButtons::Ok, MessageBox::MBType::Information, Note("b")));
    // Two frames are far shorter than the fade. The assertion after them makes sure that Hide
    // really meets a menu on its way in.
    RunFrames(2);
    ASSERT_TRUE(Menu("MessageBox")->IsFadingIn());
    MessageBox::Hide();
    RunFor(0.6f);
    EXPECT_TRUE(Menu("MessageBox")->IsOff()) << "turned off although it was not fully on";
    EXPECT_FALSE(GetStateHandler()->IsPaused());
}

TEST_F(DialogBoxes, WhilePausedAYesCallbackThatShowsAnOkBoxHasEachCallbackFireOnceAndTheMenuEndsOff)
{
    // Pauses the game first, so the box has to fade and wake its buttons while play stands still.
    Menu("Pause")->TurnOn(false);
    RunFrames(2);
    ASSERT_TRUE(GetStateHandler()->IsPaused());
    ASSERT_TRUE(MessageBox::Show(
        "Leave", "Leave the harbour?", MessageBox::MBButtons::YesNo, MessageBox::MBType::Warning,
        [&](const Args& args) {
            // This runs while the first box is closing. The rest of that close must not hide or
            // reset the box shown here, and the first callback must not fire again.
            closes.push_back(fmt::format("question {}", args.button.id));
            MessageBox::Show("Bye", "Fair winds.", MessageBox::MBButtons::Ok, MessageBox::MBType::Information,
                             Note("farewell"), 0, -1);
        },
        0, -1));
    RunFor(0.6f);
    Click(box->_buttonPositive);
    EXPECT_THAT(closes, ElementsAre("question 2"));
    EXPECT_EQ(box->_title->text, "Bye") << "the box shown by the callback stands";
    ASSERT_TRUE(box->IsShowing());
    // Long enough for a fade in either direction: had the first close still been turning the menu
    // off, it would be off by now.
    RunFor(0.6f);
    EXPECT_TRUE(Menu("MessageBox")->IsOn());
    EXPECT_EQ(Caption(box->_buttonPositive), "Ok");
    EXPECT_TRUE(box->_buttonPositive->Interactable());

    Click(box->_buttonPositive);
    EXPECT_THAT(closes, ElementsAre("question 2", "farewell ButtonPressed 0 Positive 0"));
    RunFor(0.6f);
    EXPECT_TRUE(Menu("MessageBox")->IsOff());
    EXPECT_FALSE(box->IsShowing());
}

TEST_F(DialogBoxes, ALoadWhileABoxIsUpLeavesNoBoxAndNoPauseBehind)
{
    // Saved before the box appears, so the state loaded later holds neither box nor pause. The
    // wait is there because the save need not exist when the call returns.
    Ovix::SaveSystem::SaveGame(0, 1, true);
    ASSERT_TRUE(RunUntil([] { return Ovix::SaveSystem::DoesSaveExist(1); }, 5));
    ASSERT_TRUE(
        MessageBox::Show("T", "x", MessageBox::MBButtons::YesNo, MessageBox::MBType::Information, Note("b"), 0, -1));
    RunFor(0.6f);
    // Without this the later check for no pause would prove nothing.
    ASSERT_TRUE(GetStateHandler()->IsPaused());
    Ovix::SaveSystem::LoadGame(1);
    RunFor(2);
    EXPECT_TRUE(Menu("MessageBox")->IsOff());
    EXPECT_FALSE(GetStateHandler()->IsPaused());
    EXPECT_THAT(closes, ElementsAre("b Interrupted -1 Other -1"));
    EXPECT_FALSE(box->IsShowing());
}

TEST_F(DialogBoxes, SwitchingTheCanvasOffInterruptsThePendingBox)
{
    ASSERT_TRUE(WaitBox::Show("Loading", Note("wait")));
    EXPECT_EQ(Caption(wait->_buttonNeutral), "Close");
    RunFrame();
    EXPECT_TRUE(wait->IsProgressRunning());
    // The report and the stop of the progress both happen within this call, as no frame follows
    // it.
    wait->SetEnabled(false);
    EXPECT_THAT(closes, ElementsAre("wait Interrupted -1 Other -1"));
    EXPECT_FALSE(wait->IsProgressRunning());
}

TEST_F(DialogBoxes, TheWaitBarSweepsOutAndBackAndALongFrameTurnsItOnlyOnce)
{
    ASSERT_TRUE(WaitBox::Show("Loading", Note("wait")));
    const Ref<Engine::Image> bar = wait->_progress;
    RunFrame();
    EXPECT_EQ(bar->fillOrigin, 0);
    EXPECT_GT(bar->fillAmount, 0);
    // At 0.9 sweeps a second the bar is full after about 1.1 s and then shrinks towards the right.
    RunFor(1.0f);
    EXPECT_EQ(bar->fillOrigin, 0);
    // About 1.2 s at 0.9 sweeps a second makes 1.08, just over one full bar, so the origin has
    // turned to 1.
    RunFor(0.2f);
    EXPECT_EQ(bar->fillOrigin, 1);
    EXPECT_LT(bar->fillAmount, 1);

    // A long frame carries the bar well past an end: it turns once and comes back, instead of flickering there.
    wait->_progressSpeed = 3;
    ASSERT_TRUE(WaitBox::Show("Loading", Note("again")));
    RunFrames(5);
    // 0.4 s at 3 sweeps a second is 1.2 bars, enough to pass the full end from wherever the first
    // five frames left it.
    RunFrame(0.4f);
    const int origin = bar->fillOrigin;
    EXPECT_EQ(origin, 1) << "past the full end";
    for (int i = 0; i < 5; ++i)
    {
        // If an amount still beyond the end caused a turn on each frame, the origin would jump
        // between 1 and 0 here.
        RunFrame();
        EXPECT_EQ(bar->fillOrigin, origin) << "frame " << i;
    }
}

} // namespace
} // namespace Kestrum
