/*
 * Plays an arrow prompt with injected touches in a headless game and checks when it holds back
 * hotspots, when its arrows answer and how it fades. The fixture writes the content and starts the
 * game first, then links the door and the left arrow to lists that add to shared counters, so a
 * counter tells whether a tap reached its target. A test must call StartWith before it uses the
 * prompt reference, which is empty until then. Fades advance as the tests run frames, so the
 * checks sit at chosen moments of a fade.
 */
#include "framework/interface/ArrowPrompt.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/render/Capture.h"
#include "framework/actionlists/Cutscene.h"
#include "framework/actionlists/Interaction.h"
#include "framework/core/VaraZirizev.h"
#include "framework/gameplay/Button.h"
#include "framework/gameplay/Hotspot.h"
#include "framework/interface/PlayerInput.h"
#include "tests/framework/actionlists/TestActions.h"
#include "tests/support/GameTest.h"

using namespace Ovix;
using Engine::DeviceEvent;
using Engine::KeyCode;
using Engine::TouchPhase;

namespace
{

constexpr std::string_view whiteSquare = R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8">
<rect width="8" height="8" fill="#ffffff"/></svg>)";
constexpr std::string_view redSquare = R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8">
<rect width="8" height="8" fill="#ff0000"/></svg>)";

/// A touch-screen game with a door hotspot in the middle of the screen and a prompt of a left and a right arrow,
/// each of which runs a list that counts its runs.
class ArrowPromptTest : public GameTest
{
protected:
    // The fields are spliced into the ArrowPrompt component right after its type and a comma, so
    // they must be JSON members without the braces, and at least one of them.
    void StartWith(std::string_view promptFields = R"("leftArrow": {"isPresent": true, "texture": "art/arrow.svg"},
                                                       "rightArrow": {"isPresent": true, "texture": "art/arrow.svg"})")
    {
        WriteContent("art/arrow.svg", whiteSquare);
        WriteContent("art/red.svg", redSquare);
        PatchManager("SettingsManager", R"({"inputMethod": "TouchScreen", "movementMethod": "None",
                                            "doubleTapHotspots": false})");
        PatchManager("CursorManager", R"({"allowMainCursor": true,
                                          "pointerIcon": {"texture": "art/red.svg", "size": 0.02}})");
        WriteGameScene("Main", std::string(R"(
            {"name": "View", "tag": "MainCamera", "position": [0, 0, -10],
             "components": [{"type": "Camera", "backgroundColor": "#0000ff"}, {"type": "MainCamera"}]},
            {"name": "Door", "components": [{"type": "BoxCollider2D", "size": [4, 4]}, {"type": "Hotspot"}]},
            {"name": "Prompt", "components": [{"type": "ArrowPrompt", )") +
                                   std::string(promptFields) + "}]}");
        Start();
        TakeWarnings();
        RunFrames(6);

        const Ref<Hotspot> door = Find<Hotspot>("Door");
        // The counting actions share a pointer with the fixture, which the scene's JSON has no way
        // to carry, so the door's button and its list are built here in code, once the scene's
        // objects exist.
        const Ref<Ovix::Interaction> use = Add<Ovix::Interaction>("UseDoor");
        use->actions = {std::make_shared<TestActions::Count>(doorRuns)};
        auto button = std::make_shared<Button>();
        button->interaction = use;
        door->useButtons = {button};
        door->provideUseInteraction = true;

        prompt = Find<ArrowPrompt>("Prompt");
        const Ref<Cutscene> left = Add<Cutscene>("GoLeft");
        left->actions = {std::make_shared<TestActions::Count>(leftRuns)};
        prompt->leftArrow.linkedCutscene = left;
    }

    /// A finger pressed and lifted in one poll, at a point of the screen counted from its bottom left.
    void Tap(Vector2 at)
    {
        // Both phases are queued before the one frame below, so the game meets the press and the
        // lift together.
        for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended})
            Device().Inject({.kind = DeviceEvent::Kind::Touch, .position = at, .finger = 1, .phase = phase});
        RunFrame();
    }

    // The middle of a 1280 by 720 screen, where the camera shows the world's origin and with it
    // the door.
    void TapDoor() { Tap({640, 360}); }
    /// The left arrow sits a tenth of the width in from the left edge, half way up.
    void TapLeftArrow() { Tap({128, 360}); }

    Ref<ArrowPrompt> prompt;
    std::shared_ptr<int> doorRuns = std::make_shared<int>(0);
    std::shared_ptr<int> leftRuns = std::make_shared<int>(0);
};

} // namespace

TEST_F(ArrowPromptTest, WhileOnItKeepsTapsFromHotspots_AndAfterFadingInATapOnAnArrowRunsItsListOnce)
{
    StartWith();
    prompt->TurnOn();
    EXPECT_EQ(VaraZirizev::GetPlayerInput()->activeArrows, prompt);
    TapDoor();
    EXPECT_EQ(*doorRuns, 0) << "hotspots are off while the prompt is on";
    TapLeftArrow();
    EXPECT_EQ(*leftRuns, 0) << "still fading in";

    // Half a second is enough for the whole fade-in. IsOn is asserted because the tap that follows
    // proves nothing about the arrow unless the fade has ended.
    RunFor(0.5f);
    ASSERT_TRUE(prompt->IsOn());
    EXPECT_FLOAT_EQ(prompt->Alpha(), 1);
    TapLeftArrow();
    EXPECT_EQ(*leftRuns, 1);
    EXPECT_EQ(prompt->DirectionToAnimate(), Ovix_Direction::Left);
    // The prompt gives up its place in the player input as soon as an arrow is chosen, while its
    // alpha reaches zero later, at the end of the fade-out.
    EXPECT_FALSE(VaraZirizev::GetPlayerInput()->activeArrows);
    prompt->DoRight();
    RunFor(0.5f);
    EXPECT_EQ(*leftRuns, 1) << "a second choice during the fade-out is ignored";
    EXPECT_FLOAT_EQ(prompt->Alpha(), 0);
    EXPECT_GT(prompt->ArrowSize(), 0.05f) << "the chosen arrow grew as it faded";

    TapDoor();
    EXPECT_EQ(*doorRuns, 1) << "hotspots work again";
}

TEST_F(ArrowPromptTest, TurningOnAgainDuringTheFadeOutStillEndsOn)
{
    StartWith();
    prompt->TurnOn();
    RunFor(0.5f);
    prompt->DoLeft();
    // Two frames leave the fade-out begun but far from done. If it kept running beside the new
    // fade-in, it could still switch the prompt off at its end, so the checks wait for 0.6 s,
    // longer than a fade needs.
    RunFrames(2);
    prompt->TurnOn();
    RunFor(0.6f);
    EXPECT_TRUE(prompt->IsOn()) << "one fade at a time";
    EXPECT_FLOAT_EQ(prompt->Alpha(), 1);
}

TEST_F(ArrowPromptTest, APromptWithoutArrowsDoesNotTurnOn_AndTurningOffHidesItAtOnce)
{
    // The one arrow named here is absent and the others keep their defaults, so the prompt has
    // nothing to show.
    StartWith(R"("upArrow": {"isPresent": false})");
    prompt->TurnOn();
    EXPECT_FALSE(VaraZirizev::GetPlayerInput()->activeArrows);
    RunFor(0.5f);
    EXPECT_FALSE(prompt->IsOn());

    // Changing the flag in the running game is enough, as TurnOn looks at the arrows when it is
    // called.
    prompt->rightArrow.isPresent = true;
    prompt->TurnOn();
    RunFor(0.5f);
    ASSERT_TRUE(prompt->IsOn());
    prompt->TurnOff();
    // No frame runs between TurnOff and these checks, so a prompt that faded out instead of
    // vanishing would fail them.
    EXPECT_FALSE(prompt->IsOn());
    EXPECT_FLOAT_EQ(prompt->Alpha(), 0);
    EXPECT_FALSE(VaraZirizev::GetPlayerInput()->activeArrows);
}

TEST_F(ArrowPromptTest, FadingArrowsLeaveTheCursorDrawnAfterThemOpaque)
{
    StartWith();
    prompt->TurnOn();
    // The two bounds pin the alpha to the middle of the fade; the pixel checks below would mean
    // nothing with the arrows fully clear or fully opaque.
    RunFor(0.2f);
    ASSERT_GT(prompt->Alpha(), 0.2f);
    ASSERT_LT(prompt->Alpha(), 0.8f);
    Device().Inject({.kind = DeviceEvent::Kind::PointerMoved, .position = {1, 1}});
    RunFrame();
    Device().Inject({.kind = DeviceEvent::Kind::PointerMoved, .position = {900, 500}});
    RunFrame();
    const Engine::CapturedImage frame = Engine::Capture::Frame();
    // The pointer's height of 500 counts from the bottom and the capture's rows from the top,
    // hence row 720 - 500 = 220. A faded red cursor would let the blue background through, so both
    // channels are checked. A white arrow over blue keeps full blue at any alpha, so red alone
    // shows how far it has faded.
    EXPECT_GT(frame.At(900, 220).r, 0.95f);
    EXPECT_LT(frame.At(900, 220).b, 0.05f) << "the cursor does not fade with the arrows";
    EXPECT_GT(frame.At(128, 360).r, 0.2f) << "the arrow is drawn, half faded";
    EXPECT_LT(frame.At(128, 360).r, 0.8f);
}
