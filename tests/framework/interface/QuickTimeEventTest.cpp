/*
 * Plays quick time events frame by frame and checks how they end. Each test patches the settings,
 * calls Start(), starts a challenge, feeds it input and reads its state once frames have run. Keys
 * go in as device events, while stick positions are answered through the axis delegate of the
 * player input. One test leaves the challenges aside and checks active inputs: which of them run
 * their list, and how their enabled flags are saved and loaded as text.
 */
#include "engine/platform/HeadlessPlatform.h"
#include "framework/core/SettingsManager.h"
#include "framework/core/VaraZirizev.h"
#include "framework/interface/ActiveInput.h"
#include "framework/interface/PlayerInput.h"
#include "framework/interface/PlayerQTE.h"
#include "tests/support/GameTest.h"

#include <cmath>
#include <optional>

using namespace Ovix;
using Engine::DeviceEvent;
using Engine::KeyCode;

namespace
{

class QuickTimeEventTest : public GameTest
{
protected:
    void SetUp() override { PatchManager("SettingsManager", R"({"movementMethod": "None"})"); }

    Ref<PlayerQTE> Challenge() { return VaraZirizev::GetPlayerQTE(); }

    void Key(KeyCode key, bool down) { Device().Inject({.kind = DeviceEvent::Kind::Key, .key = key, .down = down}); }

    /// Presses the key for `held` frames, then lets it go for one.
    void Press(KeyCode key, int held)
    {
        Key(key, true);
        RunFrames(held);
        // The release gets a frame of its own, so that a following Press() is a new press and not
        // a longer hold. A press thus takes `held` + 1 frames.
        Key(key, false);
        RunFrame();
    }
};

/// Answers the named axes from a stick position that the test sets.
class StickTest : public QuickTimeEventTest
{
protected:
    Vector2 stick{0, 0};
    std::optional<Subscription> axes;

    // Call after Start(). The handler reads `stick` at each query, so a test just assigns a new
    // position and runs a frame. Other axis names get 0.
    void Hold()
    {
        axes = VaraZirizev::GetPlayerInput()->InputGetAxisDelegate.Subscribe([this](std::string_view name) {
            return name == "Horizontal" ? stick.x : name == "Vertical" ? stick.y : 0.f;
        });
    }

    /// Turns the stick clockwise (or back) by that many degrees, in steps of 30, one frame a step.
    void Turn(float degrees, float& angle)
    {
        // `angle` carries on between calls and must match where the stick stands. Degrees that are
        // no multiple of 30 are overshot: 100 turns by 120.
        const float step = degrees > 0 ? 30.f : -30.f;
        for (float done = 0; std::abs(done) < std::abs(degrees); done += step)
        {
            angle += step;
            const float radians = angle * 3.14159265f / 180;
            // Angle 0 is straight up and 90 is fully right, hence sine for x and cosine for y; a
            // growing angle turns clockwise.
            stick = {std::sin(radians), std::cos(radians)};
            RunFrame();
        }
    }
};

} // namespace

TEST_F(QuickTimeEventTest, FivePressesHeldForThreeFramesEachWinAMash_AlsoWhenAWrongKeyLoses)
{
    for (const bool wrongKeyFails : {false, true})
    {
        Start();
        Challenge()->StartButtonMashQTE("InteractionA", 3, 5, false, 0, {}, wrongKeyFails);
        for (int i = 0; i < 5; ++i)
            Press(KeyCode::Space, 3);
        EXPECT_EQ(Challenge()->GetState(), QTEState::Win) << wrongKeyFails;
        EXPECT_FALSE(Challenge()->QTEIsActive());
        EXPECT_FLOAT_EQ(Challenge()->GetProgress(), 1);
        Stop();
    }
}

TEST_F(QuickTimeEventTest, FourPressesLoseAtTheDeadline_AndAnotherKeyLosesAtOnceWhenWrongKeysFail)
{
    Start();
    Challenge()->StartButtonMashQTE("InteractionA", 3, 5, false, 0, {}, true);
    for (int i = 0; i < 4; ++i)
        Press(KeyCode::Space, 3);
    EXPECT_EQ(Challenge()->GetState(), QTEState::None);
    EXPECT_FLOAT_EQ(Challenge()->GetProgress(), 0.8f);
    // More than half of the three seconds is left, so the loss below comes from the deadline and
    // not from the presses.
    EXPECT_GT(Challenge()->GetRemainingTimeFactor(), 0.5f);
    RunFor(3);
    EXPECT_EQ(Challenge()->GetState(), QTEState::Lose);
    EXPECT_FLOAT_EQ(Challenge()->GetRemainingTimeFactor(), 1) << "no challenge runs";

    Challenge()->StartButtonMashQTE("InteractionA", 3, 5, false, 0, {}, true);
    Press(KeyCode::B, 1);
    EXPECT_EQ(Challenge()->GetState(), QTEState::Lose);
}

TEST_F(QuickTimeEventTest, MashingOnceASecondNeverWinsWhenPressesCoolDownInHalfASecond)
{
    Start();
    Challenge()->StartButtonMashQTE("InteractionA", 8, 5, true, 0.5f, {}, false);
    // Seven rounds of about a second stay within the eight allowed, so the challenge is still
    // undecided. Progress never builds beyond one press of five, which is 0.2.
    for (int i = 0; i < 7; ++i)
    {
        Press(KeyCode::Space, 1);
        RunFor(0.95f);
    }
    EXPECT_EQ(Challenge()->GetState(), QTEState::None);
    EXPECT_LE(Challenge()->GetProgress(), 0.2f);
}

TEST_F(QuickTimeEventTest, AHoldIsCutToTheDuration_SoHoldingThroughoutCannotWin)
{
    Start();
    // The five seconds asked for are cut to the one second of the challenge. The key goes down
    // only after the start, so time runs out first.
    Challenge()->StartHoldKeyQTE("InteractionA", 1, 5, {}, false);
    Key(KeyCode::Space, true);
    RunFor(1.2f);
    EXPECT_EQ(Challenge()->GetState(), QTEState::Lose);

    // Let go for a frame, so that the next hold begins with a fresh press.
    Key(KeyCode::Space, false);
    RunFrame();
    Challenge()->StartHoldKeyQTE("InteractionA", 2, 0.5f, {}, false);
    Key(KeyCode::Space, true);
    RunFor(0.6f);
    EXPECT_EQ(Challenge()->GetState(), QTEState::Win);
}

TEST_F(QuickTimeEventTest, AStartWithoutTimeOrInputIsIgnored)
{
    Start();
    // No time, no input name, and no turns to make. No frame runs before the check, so a challenge
    // that did start would still be active.
    Challenge()->StartSinglePressQTE("InteractionA", 0);
    Challenge()->StartSinglePressQTE("", 2);
    Challenge()->StartThumbstickRotationQTE("Horizontal", "Vertical", 2, 0, true);
    EXPECT_FALSE(Challenge()->QTEIsActive());
}

TEST_F(StickTest, TurningBackLosesAClockwiseRotation_ButLettingGoStartsItAgainFromNothing)
{
    Start();
    Hold();
    float angle = 0;
    stick = {0, 1};
    RunFrame();
    Challenge()->StartThumbstickRotationQTE("Horizontal", "Vertical", 10, 1, true, {}, true);
    Turn(180, angle);
    // Centring the stick drops the 180 degrees made so far. Were they kept, standing at 90
    // afterwards would count as turning back and lose.
    stick = {0, 0};
    RunFrame();
    angle = 0;
    stick = {0, 1};
    RunFrame();
    Turn(90, angle);
    EXPECT_EQ(Challenge()->GetState(), QTEState::None) << "the furthest turn went with the release";

    Turn(-90, angle);
    EXPECT_EQ(Challenge()->GetState(), QTEState::Lose);

    Challenge()->StartThumbstickRotationQTE("Horizontal", "Vertical", 10, 1, true, {}, true);
    // One full turn is asked for; 420 degrees leaves two steps to spare.
    Turn(420, angle);
    EXPECT_EQ(Challenge()->GetState(), QTEState::Win);
}

TEST_F(QuickTimeEventTest, AnActiveInputRunsItsListInItsOwnStateOnly_AndItsStateIsSavedAsText)
{
    WriteContent("lists/Pause.json", R"({"type": "ActionListAsset", "actions": [
        {"type": "ActionComment", "commentText": "paused", "ovixLogType": "AsWarning"}]})");
    // Both inputs listen to the same button, but the second belongs to another state and starts
    // disabled, so a single warning is expected.
    PatchManager("SettingsManager", R"({"movementMethod": "None", "activeInputs": [
        {"ID": 1, "inputName": "InteractionB", "actionListAsset": "lists/Pause.json"},
        {"ID": 2, "inputName": "InteractionB", "gameState": "Cutscene", "enabledOnStart": false}]})");
    Start();
    bool pressed = false;
    const Subscription down = VaraZirizev::GetPlayerInput()->InputGetButtonDownDelegate.Subscribe(
        [&pressed](std::string_view name) { return pressed && name == "InteractionB"; });
    pressed = true;
    RunFrame();
    pressed = false;
    RunFrame();
    EXPECT_THAT(TakeWarnings(), testing::ElementsAre(testing::HasSubstr("paused")));

    std::vector<ActiveInput>& inputs = GetSettings()->activeInputs;
    EXPECT_EQ(ActiveInput::CreateSaveData(inputs), "1:1|2:0");
    ActiveInput::LoadSaveData("1:0|2:1");
    EXPECT_FALSE(inputs[0].IsEnabled());
    EXPECT_TRUE(inputs[1].IsEnabled());
    // Input 2 is switched off by "x", ID 9 matches no input and is passed over, and 1:1 switches
    // input 1 on. "bad" ends the reading, so the last 1:0 has no effect.
    ActiveInput::LoadSaveData("2:x|9:1|1:1|bad|1:0");
    EXPECT_FALSE(inputs[1].IsEnabled()) << "an unreadable number counts 0";
    EXPECT_TRUE(inputs[0].IsEnabled()) << "reading stops at the record without two fields";

    ActiveInput unnamed;
    unnamed.SetIsEnabled(true);
    EXPECT_FALSE(unnamed.IsEnabled());
    EXPECT_THAT(TakeWarnings(), testing::ElementsAre(testing::HasSubstr("Active input 0 has no input name!")));
    // Given the IDs in use, a new input takes the first free one: 3 fills the gap between 2 and 4.
    EXPECT_EQ(ActiveInput({1, 2, 4}).ID, 3);
}

TEST_F(QuickTimeEventTest, ASinglePressWinsOnItsButton_AndAnotherKeyLosesOnlyWhenWrongKeysFail)
{
    Start();
    Challenge()->StartSinglePressQTE("InteractionA", 2, {}, true);
    Press(KeyCode::Space, 1);
    EXPECT_EQ(Challenge()->GetState(), QTEState::Win);

    Challenge()->StartSinglePressQTE("InteractionA", 2, {}, false);
    Press(KeyCode::B, 1);
    EXPECT_EQ(Challenge()->GetState(), QTEState::None);
    // The challenge before is still undecided here; a new start takes its place.
    Challenge()->StartSinglePressQTE("InteractionA", 2, {}, true);
    Press(KeyCode::B, 1);
    EXPECT_EQ(Challenge()->GetState(), QTEState::Lose);
}

TEST_F(StickTest, AnAxisWinsPastItsThreshold_AndLosesTheOtherWayWhenWrongInputFails)
{
    struct Case
    {
        float threshold;
        float push;
        QTEState expected;
    };
    // The sign of the threshold gives the winning direction. A push of 0.4 falls short of 0.5 and
    // decides nothing, and with a threshold of 0 even a full push does neither.
    const Case cases[] = {
        {0.5f, 0.6f, QTEState::Win},   {0.5f, -0.6f, QTEState::Lose}, {0.5f, 0.4f, QTEState::None},
        {-0.5f, -0.6f, QTEState::Win}, {-0.5f, 0.6f, QTEState::Lose}, {0, 1, QTEState::None},
    };
    Start();
    Hold();
    for (const Case& test : cases)
    {
        // Centre the stick for a frame first, so that the push of the previous case doesn't reach
        // the new challenge.
        stick = {0, 0};
        RunFrame();
        Challenge()->StartSingleAxisQTE("Horizontal", 2, test.threshold, {}, true);
        stick = {test.push, 0};
        RunFrame();
        EXPECT_EQ(Challenge()->GetState(), test.expected) << test.threshold << " pushed to " << test.push;
        Challenge()->SkipQTE();
    }
}
