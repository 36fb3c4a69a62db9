/*
 * Plays a generated clip whose frames are flat colours, so the colour seen tells which frame is
 * showing. StartWith writes the clip and starts the scene, a player is added, and the tests then
 * step the clock and read either the player's own texture or the screen. At two frames a second a
 * colour lasts half a second and the whole clip two seconds.
 */
#include "engine/assets/Assets.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/VideoPlayer.h"
#include "tests/engine/render/RenderTest.h"
#include "tests/support/TestVideo.h"

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace
{

/// "video/Colours.ogv": red, green, blue and white, two frames a second.
class VideoPlayback : public RenderTest
{
public:
    // Writes the clip before anything starts, so a player added later finds it.
    void StartWith(std::string_view objects = "")
    {
        WriteContent("video/Colours.ogv", TestVideo({Color::red, Color::green, Color::blue, Color::white}, 2));
        StartDrawing(objects);
    }

    // Call StartWith first, as the clip is written there. The fields are further JSON for the
    // player, with a comma only when there are some; doubled braces stand for single ones in the
    // format string.
    Ref<VideoPlayer> AddPlayer(std::string_view fields)
    {
        AddJson(fmt::format(
            R"({{"name": "Screen", "components": [{{"type": "VideoPlayer", "clip": "video/Colours.ogv"{}{}}}]}})",
            fields.empty() ? "" : ", ", fields));
        return Find<VideoPlayer>("Screen");
    }

    // Samples the middle of the 32 by 16 picture. The tests call it only after the frame in which
    // the player prepares.
    static Color Shown(const VideoPlayer& player) { return player.GetTexture()->GetPixel(16, 8); }
};

// The tolerance is wide because Theora is lossy and shifts colours a little. Alpha is not
// compared.
MATCHER_P(IsColour, expected, fmt::format("looks like {}", expected.ToHex()))
{
    constexpr float tolerance = 0.08f;
    return std::abs(arg.r - expected.r) <= tolerance && std::abs(arg.g - expected.g) <= tolerance &&
           std::abs(arg.b - expected.b) <= tolerance;
}

} // namespace

TEST_F(VideoPlayback, APlayerPreparesAtTheNextFrameAndShowsEachFrameInTurnToTheEnd)
{
    StartWith();
    const Ref<VideoPlayer> player = AddPlayer(R"("renderMode": "APIOnly")");
    // Both events write to one list, so the last check covers their order and that each came once.
    std::vector<std::string> heard;
    const Subscription prepared =
        player->prepareCompleted.Subscribe([&](Ref<VideoPlayer>) { heard.push_back("prepared"); });
    const Subscription ended = player->loopPointReached.Subscribe([&](Ref<VideoPlayer>) { heard.push_back("end"); });
    EXPECT_TRUE(player->IsPlaying()) << "plays on awake, while it prepares";
    EXPECT_FALSE(player->IsPrepared());

    RunFrame();
    ASSERT_TRUE(player->IsPrepared());
    EXPECT_EQ(player->FrameCount(), 4);
    EXPECT_DOUBLE_EQ(player->FrameRate(), 2);
    EXPECT_DOUBLE_EQ(player->Length(), 2);
    EXPECT_EQ(player->GetTexture()->Size(), Vector2Int(32, 16));
    EXPECT_THAT(Shown(*player), IsColour(Color::red));

    // 0.6 seconds falls in the second frame, which lasts from 0.5 to 1. Another 0.5 reaches the
    // third, and the second after that runs past the end at 2.
    RunFor(0.6f);
    EXPECT_EQ(player->Frame(), 1);
    EXPECT_THAT(Shown(*player), IsColour(Color::green));
    RunFor(0.5f);
    EXPECT_THAT(Shown(*player), IsColour(Color::blue));
    RunFor(1);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_THAT(Shown(*player), IsColour(Color::white)) << "the last frame stays";
    EXPECT_THAT(heard, ElementsAre("prepared", "end"));
}

TEST_F(VideoPlayback, ALoopingVideoGoesRoundOnTheUnscaledClockAndSeeksBackWhenPaused)
{
    StartWith();
    const Ref<VideoPlayer> player = AddPlayer(R"("renderMode": "APIOnly", "isLooping": true)");
    int ends = 0;
    const Subscription ended = player->loopPointReached.Subscribe([&] { ++ends; });
    // Stops scaled time, so the video can only advance by the unscaled clock.
    Time::SetScale(0);
    RunFrame();
    // 2.6 seconds is one round of 2 and 0.6 of the next: one end heard, and frame 1 showing.
    RunFor(2.6f);
    Time::SetScale(1);
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(player->Frame(), 1);
    EXPECT_THAT(Shown(*player), IsColour(Color::green));

    player->Pause();
    // The seeks show their picture at once, with no frame run in between: frame 3 is white, and
    // 0.1 seconds goes back into frame 0, red.
    player->SetFrame(3);
    EXPECT_THAT(Shown(*player), IsColour(Color::white));
    player->SetTime(0.1);
    EXPECT_THAT(Shown(*player), IsColour(Color::red)) << "back to the start";
    // The clock runs on for a second, but a paused player must keep its position.
    RunFor(1);
    EXPECT_TRUE(player->IsPaused());
    EXPECT_DOUBLE_EQ(player->Time(), 0.1);

    player->Stop();
    EXPECT_FALSE(player->IsPrepared());
    EXPECT_EQ(player->Time(), 0);
}

TEST_F(VideoPlayback, TheCameraPlanesShowTheVideoInFrontOfOrBehindTheScene)
{
    // The card covers x 100 to 200, so pixel 150 lies on it and pixel 50 beside it. Comparing the
    // two tells whether the video is in front of the scene or behind it.
    StartWith(SpriteObject("Card", R"("sprite": "art/blue.svg")", R"("position": [0.5, 0, 0])"));
    const Ref<VideoPlayer> player = AddPlayer(R"("renderMode": "CameraNearPlane")");
    RunFrame();
    // The 2:1 picture fills the width of the square screen, from 50 to 150 pixels up.
    EXPECT_THAT(PixelAt(50, 100), LooksLike(Color::red));
    EXPECT_THAT(PixelAt(150, 100), LooksLike(Color::red)) << "over the card";
    EXPECT_THAT(PixelAt(100, 170), LooksLike(Color::black)) << "fitted within the camera";

    player->renderMode = VideoRenderMode::CameraFarPlane;
    EXPECT_THAT(PixelAt(50, 100), LooksLike(Color::red));
    EXPECT_THAT(PixelAt(150, 100), LooksLike(Color::blue)) << "behind the card";

    // With the video fully transparent, the black background shows where the card is not.
    player->targetCameraAlpha = 0;
    EXPECT_THAT(PixelAt(50, 100), LooksLike(Color::black));
}

TEST_F(VideoPlayback, AMaterialOverrideShowsTheVideoOnItsRenderer)
{
    StartWith(SpriteObject("Screen", R"("sprite": "art/white.svg")"));
    // No renderer is named here, so the video has to find the one on its own object and replace
    // its white picture.
    Find("Screen")->AddComponent<VideoPlayer>([&](VideoPlayer& added) {
        added.clip = Assets::Load<VideoClip>("video/Colours.ogv");
        added.renderMode = VideoRenderMode::MaterialOverride;
    });
    RunFrame();
    EXPECT_THAT(PixelAt(100, 100), LooksLike(Color::red));
    RunFor(0.6f);
    EXPECT_THAT(PixelAt(100, 100), LooksLike(Color::green));
}

TEST_F(VideoPlayback, ADamagedOrMissingVideoWarnsOnceAndEndsPlaying)
{
    WriteContent("video/Broken.ogv", "not a video at all");
    StartWith();
    AddJson(R"({"name": "Screen", "components": [{"type": "VideoPlayer", "clip": "video/Broken.ogv"}]})");
    const Ref<VideoPlayer> player = Find<VideoPlayer>("Screen");
    // Three frames give a repeated warning the time to appear, while the check below allows just
    // one.
    RunFrames(3);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_FALSE(player->IsPrepared());
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("video/Broken.ogv: no Theora video stream")));

    // Without a clip, Play leads to a different warning at the next frame, one that names the
    // object since there is no file to name.
    player->clip = {};
    player->Play();
    RunFrame();
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("Screen: VideoPlayer: no clip to play")));
}
