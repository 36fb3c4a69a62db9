/*
 * Runs camera and fade tracks on a director and reads the outcome from the main camera: its
 * position, its timeline fields, rendered pixels and the switch events. StartWith writes the
 * timeline before the scene starts, attaches Left and empties the event log; PlayTo then advances
 * in fixed quarter-second frames, so clip weights at a given time can be worked out by hand.
 * Several tests look again after a pause, a stop or the natural end, when the timeline must let go
 * of the camera.
 */
#include "engine/timeline/Director.h"
#include "framework/core/EventManager.h"
#include "tests/framework/camera/CameraGame.h"

using namespace Ovix;
using Engine::Color;
using Engine::Ref;
using testing::ElementsAre;

namespace
{

/// Two game cameras, "Left" at x = 0 and "Right" at x = 10, and a director whose references name them "A" and "B".
/// Frames are a quarter second long.
class CameraTracks : public CameraGame
{
public:
    static constexpr float frame = 0.25f;

    void StartWith(std::string_view tracks)
    {
        WriteContent("timelines/Cut.json", fmt::format(R"({{"type": "TimelineAsset", "tracks": [{}]}})", tracks));
        StartOn(GameCamera("Left", 0) + ", " + GameCamera("Right", 10) + ", " + Square("Mark", "red", 5) + R"(,
            {"name": "Cutscene", "components": [{"type": "Director", "playableAsset": "timelines/Cut.json",
              "playOnAwake": false, "references": [{"name": "A", "value": "Left"}, {"name": "B", "value": "Right"}]}]})");
        mainCamera->SetGameCamera(Camera("Left"));
        director = Find<Engine::Director>("Cutscene");
        // A null camera is written as "-", so a switch from no camera to Left reads "->Left". The
        // subscription is kept in a member so that it lasts for the whole test.
        switches = EventManager::OnSwitchCamera.Subscribe([&](Ref<_Camera> from, Ref<_Camera> to, float) {
            reported.push_back(fmt::format("{}>{}", from ? from->GetGameObject()->Name() : "-",
                                           to ? to->GetGameObject()->Name() : "-"));
        });
        RunFrame(frame);
        reported.clear();
    }

    /// Plays, and runs the frames up to the time given.
    void PlayTo(double time)
    {
        if (director->State() != Engine::PlayState::Playing)
            director->Play();
        // The small margin keeps rounding in the director's time from costing an extra frame. A
        // timeline that ends on the way loses its graph and may never be Playing at the time asked
        // for, so the inner check is what ends the loop then.
        while (director->Time() < time - 1e-6 || director->State() != Engine::PlayState::Playing)
        {
            RunFrame(frame);
            if (!director->IsGraphValid())
                return;
        }
    }

    float ViewX() { return mainCamera->Transform()->Position().x; }

    Ref<Engine::Director> director;
    std::vector<std::string> reported;
    Engine::Subscription switches;
};

} // namespace

TEST_F(CameraTracks, ACrossBlendMovesTheViewFromOneCameraToTheNextAndReportsTheSwitch)
{
    StartWith(R"({"type": "MainCameraTrack", "callCustomEvents": true, "clips": [
        {"start": 0, "duration": 2, "asset": {"type": "MainCameraShot", "gameCamera": "A"}},
        {"start": 1, "duration": 2, "asset": {"type": "MainCameraShot", "gameCamera": "B"}}]})");
    // Right is attached so that a view at x = 0 can come only from the first clip and not from the
    // attached camera.
    mainCamera->SetGameCamera(Camera("Right"));
    reported.clear();
    PlayTo(0.5);
    EXPECT_NEAR(ViewX(), 0, 1e-4f) << "the single clip at weight 1 shows its camera exactly";
    EXPECT_THAT(reported, ElementsAre("->Left"));
    PlayTo(1.5);
    // The clips overlap from 1 to 2, so at 1.5 each weighs one half and the view lies midway
    // between 0 and 10. The red square stands at x = 5, which is why the centre pixel is red.
    EXPECT_NEAR(ViewX(), 5, 1e-3f);
    EXPECT_THAT(CentrePixel(), ColourNear(Color::red, 0.02f));
    EXPECT_THAT(reported, ElementsAre("->Left", "Left>Right")) << "reported from the first blended frame on";
    PlayTo(2.5);
    EXPECT_NEAR(ViewX(), 10, 1e-4f);
    EXPECT_TRUE(mainCamera->timelineOverride);

    director->Stop();
    EXPECT_FALSE(mainCamera->timelineOverride);
    EXPECT_THAT(reported, ElementsAre("->Left", "Left>Right", "->Right")) << "the end reports the attached camera";
}

TEST_F(CameraTracks, ASingleEasingClipBlendsFromTheAttachedViewWithItsShareOfShake)
{
    StartWith(R"({"type": "MainCameraTrack", "callCustomEvents": true, "clips": [
        {"start": 0, "duration": 4, "easeInDuration": 1, "easeOutDuration": 1,
         "asset": {"type": "MainCameraShot", "gameCamera": "B", "shakeIntensity": 1}}]})");
    // Half of the one-second ease in gives weight 0.5, and 0 + 0.5 * 10 = 5.
    PlayTo(0.5);
    EXPECT_EQ(mainCamera->shakeEffect, CameraShakeEffect::TranslateAndRotate);
    EXPECT_NEAR(ViewX(), 5, 0.06f) << "half way from Left's view; a shake of 0.1 moves it by 0.05 at most";
    EXPECT_THAT(reported, ElementsAre("->Left", "Left>Right")) << "at weight 0 no clip counts; easing in, it reaches B";
    RunFrame(frame);
    // At 0.75 the blend is 0 + 0.75 * 10 = 7.5. Starting from the previous view at 5 would give 5
    // + 0.75 * 5 = 8.75 instead.
    EXPECT_NEAR(ViewX(), 7.5f, 0.06f) << "the blend starts from the attached view each frame, not from its own last";
    director->Evaluate();
    EXPECT_NEAR(mainCamera->shakeIntensity, 0.15f, 1e-5f) << "three quarters of the clip's shake, scaled by 0.2";
    // The ease out runs from 3 to 4, so here the weight is one half again.
    PlayTo(3.5);
    EXPECT_NEAR(ViewX(), 5, 0.06f);
    EXPECT_THAT(reported, ElementsAre("->Left", "Left>Right", "Right>Left"))
        << "easing out, the attached camera is the target";
}

TEST_F(CameraTracks, SetsTheCameraAfterRunningOnceTheLastClipIsFullyReached)
{
    StartWith(R"({"type": "MainCameraTrack", "setsCameraAfterRunning": true, "clips": [
        {"start": 0, "duration": 1, "asset": {"type": "MainCameraShot", "gameCamera": "B"}}]})");
    PlayTo(0.25);
    EXPECT_EQ(mainCamera->attachedCamera(), Camera("Right"));
    // The clip ends at 1, so PlayTo returns early, when the graph is gone. The extra frame below
    // then shows that Right stays attached; Left, attached at the start, would put the view at 0.
    PlayTo(2);
    EXPECT_FALSE(director->IsGraphValid());
    EXPECT_FALSE(mainCamera->timelineOverride);
    RunFrame(frame);
    EXPECT_NEAR(ViewX(), 10, 1e-4f) << "after the timeline the main camera stays with the shot's camera";
}

TEST_F(CameraTracks, AFadeClipDrawsItsTextureAtItsWeightAndTheLaterOfTwoWins)
{
    StartWith(R"({"type": "CameraFadeTrack", "clips": [
        {"start": 0, "duration": 2, "asset": {"type": "CameraFadeShot", "overlayTexture": "art/black.svg"}},
        {"start": 1, "duration": 2, "asset": {"type": "CameraFadeShot", "overlayTexture": "art/blue.svg"}}]})");
    mainCamera->SetGameCamera(Camera("Right"));
    PlayTo(0.5);
    EXPECT_TRUE(mainCamera->timelineFadeOverride);
    EXPECT_FLOAT_EQ(mainCamera->timelineFadeWeight, 1);
    // A quarter of the overlap from 1 to 2 has passed, so the second clip weighs 0.25. Its texture
    // and weight are used alone; the black of the first clip is not mixed in.
    PlayTo(1.25);
    EXPECT_EQ(mainCamera->timelineFadeTexture, Engine::Assets::Load<Engine::Texture>("art/blue.svg"));
    EXPECT_FLOAT_EQ(mainCamera->timelineFadeWeight, 0.25f);
    EXPECT_THAT(PixelAt(10, 50), ColourNear(Color{0, 0, 0.25f}, 0.02f)) << "blue at 25 % over the empty view";

    director->Pause();
    EXPECT_FALSE(mainCamera->timelineFadeOverride) << "a paused timeline counts no active clip";
    // Playing on and running one frame brings the fade back, so the pause has not ended the
    // track's hold for good.
    director->Play();
    RunFrame(frame);
    EXPECT_TRUE(mainCamera->timelineFadeOverride);
    director->Stop();
    EXPECT_FALSE(mainCamera->timelineFadeOverride);
}

TEST_F(CameraTracks, AClipNamingNoReferenceCountsAsNoClipWithOneWarning)
{
    // The director's references are named only "A" and "B", so "Nobody" resolves to nothing and
    // the attached camera keeps the view.
    StartWith(R"({"type": "MainCameraTrack", "clips": [
        {"start": 0, "duration": 1, "asset": {"type": "MainCameraShot", "gameCamera": "Nobody"}}]})");
    PlayTo(0.5);
    EXPECT_THAT(TakeWarnings(), testing::Contains(testing::HasSubstr(
                                    "Cutscene: Director.references: MainCameraShot.gameCamera names \"Nobody\"")));
    EXPECT_FALSE(mainCamera->timelineOverride);
}
