/*
 * Checks the main camera's fades, crossfades and forced overlays by their timers and by the colour
 * at the centre of the screen. StartOnRedAndBlue attaches the red view and draws a frame, so a red
 * centre means uncovered, black means the fade picture, and a mixture means a fade or crossfade
 * under way. Several tests follow one effect with another, since a picture or timer left by the
 * first would spoil the second.
 */
#include "engine/core/Enum.h"
#include "framework/core/StateHandler.h"
#include "framework/save/LoadingGame.h"
#include "tests/framework/camera/CameraGame.h"

using namespace Ovix;
using Engine::Color;
using Engine::Ref;

namespace
{

/// A red view on the left and a blue one far to the right.
class CameraFades : public CameraGame
{
public:
    void StartOnRedAndBlue()
    {
        // Each view is only four units wide, so with the squares 100 units apart none sees
        // another's colour. The third view, at 50, has nothing in front of it.
        StartOn(GameCamera("RedView", 0) + ", " + GameCamera("BlueView", 100) + ", " + GameCamera("Third", 50) + ", " +
                Square("Red", "red", 0) + ", " + Square("Blue", "blue", 100));
        mainCamera->SetGameCamera(Camera("RedView"));
        RunFrame();
    }
};

} // namespace

TEST_F(CameraFades, ACrossfadeShowsBothViewsHalfWayAndEndsOnTheNewOneWithNothingLeft)
{
    StartOnRedAndBlue();
    EXPECT_THAT(CentrePixel(), ColourNear(Color::red, 0.02f));

    mainCamera->Crossfade(1, Camera("BlueView"));
    RunFrame();
    EXPECT_TRUE(mainCamera->isCrossfading);
    EXPECT_EQ(mainCamera->attachedCamera(), Camera("BlueView"));
    // One frame of the crossfade has already run, so it is taken off to land on exactly 0.5
    // seconds, where red and blue each count for half.
    RunFor(0.5f - frameTime);
    EXPECT_THAT(CentrePixel(), ColourNear((Color{0.5f, 0, 0.5f, 1}), 0.06f)) << "half of each";

    RunFor(0.6f);
    EXPECT_THAT(CentrePixel(), ColourNear(Color::blue, 0.02f));
    EXPECT_FALSE(mainCamera->isCrossfading);
    EXPECT_FALSE(mainCamera->crossfadeTexture);
}

TEST_F(CameraFades, ASecondCrossfadeBegunAsTheFirstEndsStillSwitchesItsCamera)
{
    StartOnRedAndBlue();
    mainCamera->Crossfade(0.5f, Camera("BlueView"));
    RunFrame();
    // Stops when at most one frame of the first crossfade remains, so its ending and the start of
    // the second fall together.
    RunUntil([&] { return mainCamera->fadeTimer <= frameTime; });

    mainCamera->Crossfade(0.5f, Camera("Third"));
    RunFrame();
    EXPECT_EQ(mainCamera->attachedCamera(), Camera("Third"));
    EXPECT_TRUE(mainCamera->isCrossfading);
}

TEST_F(CameraFades, AnInstantCrossfadeLeavesNoFrozenPictureForTheNextFadeOut)
{
    StartOnRedAndBlue();
    // With no duration there is no later frame of fading in which the captured picture could be
    // released, so it has to go within this one. Left behind, it would be drawn by the fade-out
    // below in place of black.
    mainCamera->Crossfade(0, Camera("BlueView"));
    RunFrame();
    EXPECT_FALSE(mainCamera->isCrossfading);
    EXPECT_FALSE(mainCamera->crossfadeTexture);

    mainCamera->FadeOut(0);
    RunFrame();
    EXPECT_THAT(CentrePixel(), ColourNear(Color::black, 0.02f)) << "the fade picture, not the red view";
}

TEST_F(CameraFades, FadesCoverAndUncoverAtOnceOrOverTime)
{
    StartOnRedAndBlue();
    mainCamera->FadeOut(0);
    EXPECT_FLOAT_EQ(mainCamera->GetFadeAlpha(), 1);
    RunFrame();
    EXPECT_THAT(CentrePixel(), ColourNear(Color::black, 0.02f));

    mainCamera->SetFadeTexture(Engine::Assets::Load<Engine::Texture>("art/blue.svg"));
    mainCamera->FadeIn(0);
    EXPECT_FLOAT_EQ(mainCamera->GetFadeAlpha(), 0);
    EXPECT_FALSE(mainCamera->tempFadeTexture) << "an instant fade-in releases the temporary picture";

    // After half of this one-second fade the cover is about 0.5. The fade-in then has only that
    // half to remove, so its timer starts near 2 * 0.5 = 1 and not at 2.
    mainCamera->FadeOut(1, false);
    RunFor(0.5f);
    mainCamera->FadeIn(2, false);
    EXPECT_NEAR(mainCamera->fadeTimer, 1, 0.05f) << "a fade-in from half cover takes half its time";
    EXPECT_TRUE(mainCamera->isFading());
    RunFor(1.05f);
    EXPECT_FLOAT_EQ(mainCamera->GetFadeAlpha(), 0);
    EXPECT_FALSE(mainCamera->isFading());
}

TEST_F(CameraFades, APauseHoldsHidesCancelsOrRunsOnAFadeAsItsBehaviourSays)
{
    struct Case
    {
        CameraFadePauseBehaviour behaviour;
        float alphaAfterPause;
        bool drawn;
    };
    for (const Case test :
         {Case{CameraFadePauseBehaviour::Hold, 0.5f, true}, Case{CameraFadePauseBehaviour::Hide, 0.5f, false},
          Case{CameraFadePauseBehaviour::Cancel, 0, false}, Case{CameraFadePauseBehaviour::Continue, 1, true}})
    {
        SCOPED_TRACE(Engine::EnumName(test.behaviour));
        StartOnRedAndBlue();
        // A straight curve makes the cover equal the share of time passed, so half a second gives
        // 0.5. Another 0.6 seconds under pause would carry it past the end, which is why a
        // continuing fade is expected at 1.
        const AnimationCurve straight{{{0, 0, 1, 1}, {1, 1, 1, 1}}};
        mainCamera->FadeOut(1, true, test.behaviour, &straight);
        RunFor(0.5f);
        Pause(true);
        RunFor(0.6f);
        EXPECT_NEAR(mainCamera->GetFadeAlpha(), test.alphaAfterPause, 0.05f);
        const Color centre = CentrePixel();
        // Half covered by black, the red channel is about 0.5; uncovered it is 1. The limit of 0.9
        // tells them apart, and separates Hold from Hide, whose cover is the same.
        EXPECT_EQ(centre.r < 0.9f, test.drawn) << "the red view is covered only when the fade is drawn";
        // Resuming sets the clock's scale back to 1 before the next round starts its own game.
        Pause(false);
        Stop();
    }
}

TEST_F(CameraFades, ABlackOutCoversTheNextFourLateFramesAndHoldsAFadeMeanwhile)
{
    // The setting is patched before the start so that the managers load with it.
    PatchManager("SettingsManager", R"({"blackOutWhenInitialising": true})");
    StartOnRedAndBlue();
    mainCamera->OnAfterChangeScene(LoadingGame::InNewScene);
    mainCamera->FadeOut(1);
    for (int frame = 0; frame < 4; ++frame)
    {
        EXPECT_EQ(GetStateHandler()->GetGameState(), GameState::Cutscene);
        RunFrame();
    }
    EXPECT_FALSE(mainCamera->IsShowingForcedOverlay());
    // The timer stands at 1 while the overlay is up. On the fourth frame the overlay ends and the
    // fade takes its first step, leaving 1 - frameTime.
    EXPECT_FLOAT_EQ(mainCamera->fadeTimer, 1 - frameTime) << "the fade waits for the overlay, and moves once it ends";
    EXPECT_EQ(GetStateHandler()->GetGameState(), GameState::Normal);
}

TEST_F(CameraFades, AForcedOverlayCountsDownWhileTheCameraSystemIsOff)
{
    StartOnRedAndBlue();
    // The overlay holds the game in a cutscene, so if its count stopped along with the camera
    // system, play would never resume.
    GetStateHandler()->SetCameraSystem(false);
    mainCamera->ForceOverlayForFrames(4);
    EXPECT_EQ(GetStateHandler()->GetGameState(), GameState::Cutscene);
    RunFrames(4);
    EXPECT_EQ(GetStateHandler()->GetGameState(), GameState::Normal);
}

TEST_F(CameraFades, ACrossfadeCancelledByAPauseLetsGoOfItsPictureAfterThatFramesDraw)
{
    StartOnRedAndBlue();
    mainCamera->Crossfade(1, Camera("BlueView"));
    RunFrame();
    // The pause comes one frame into a one-second crossfade, when the captured red view is still
    // in use. Cancelling has to clear the flag, the picture and the cover together.
    Pause(true);
    RunFrame();
    EXPECT_FALSE(mainCamera->isCrossfading);
    EXPECT_FALSE(mainCamera->crossfadeTexture);
    EXPECT_FLOAT_EQ(mainCamera->GetFadeAlpha(), 0);
    Pause(false);

    mainCamera->FadeOut(0);
    RunFrame();
    EXPECT_THAT(CentrePixel(), ColourNear(Color::black, 0.02f)) << "the fade picture, not the frozen red view";
}
