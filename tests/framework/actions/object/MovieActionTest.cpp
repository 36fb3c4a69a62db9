/*
 * Plays a short generated video through ActionMovie, either on a VideoPlayer in the scene or as a
 * full-screen movie with an object of its own. Some tests call the action directly and read its
 * return value, where 0 lets the list go on and a negative value means it is still waiting. Others
 * run it inside a Cutscene to see whether the list is held, skipped or moved on. Durations are
 * checked by counting frames against the two-second clip.
 */
#include "framework/actionlists/Cutscene.h"
#include "framework/actions/object/ActionMovie.h"
#include "framework/core/StateHandler.h"
#include "tests/framework/actions/ActionCalls.h"
#include "tests/support/GameTest.h"
#include "tests/support/TestVideo.h"

#include "engine/platform/HeadlessPlatform.h"
#include "engine/render/VideoPlayer.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

using namespace Ovix;
using Engine::Ref;
using Engine::VideoPlayer;
using testing::ElementsAre;
using testing::HasSubstr;

namespace
{

class MovieAction : public GameTest
{
public:
    void SetUp() override
    {
        GameTest::SetUp();
        // Four frames at two a second: two seconds long.
        WriteContent(
            "video/Intro.ogv",
            TestVideo({Engine::Color::red, Engine::Color::green, Engine::Color::blue, Engine::Color::white}, 2));
        // With playOnAwake off, the video stays still until an action plays it.
        WriteGameScene("Main", R"({"name": "Screen", "components": [
            {"type": "VideoPlayer", "clip": "video/Intro.ogv", "renderMode": "APIOnly", "playOnAwake": false}]})");
        Start();
        Warnings();
        screen = Find<VideoPlayer>("Screen");
    }

    void PressEscape()
    {
        Device().Inject({.kind = Engine::DeviceEvent::Kind::Key, .key = Engine::KeyCode::Escape, .down = true});
        RunFrame();
        // The release is queued after the frame, so it is delivered in the next frame the caller
        // runs.
        Device().Inject({.kind = Engine::DeviceEvent::Kind::Key, .key = Engine::KeyCode::Escape, .down = false});
    }

    /// A stage of its own with a screen like "Screen" and a list of these actions, which it starts.
    Ref<Cutscene> RunBeside(std::string_view actions)
    {
        // Doubled braces come out of fmt as single ones; the lone {} receives the actions.
        AddJson(fmt::format(R"({{"name": "Stage", "children": [
            {{"name": "Screen", "components": [{{"type": "VideoPlayer", "clip": "video/Intro.ogv",
                "renderMode": "APIOnly", "playOnAwake": false}}]}},
            {{"name": "List", "components": [{{"type": "Cutscene", "actions": {}}}]}}]}})",
                            actions));
        // From here the test watches the stage's player, since the one in the main scene shares
        // its name and is not the one the list plays.
        screen = Find<VideoPlayer>("Stage/Screen");
        const Ref<Cutscene> list = Find<Cutscene>("Stage/List");
        list->Interact();
        return list;
    }

    /// Frames until the list ends, at most `limit`.
    int FramesToEnd(const Ref<Cutscene>& list, int limit = 600)
    {
        // The limit keeps a list that never ends from hanging the test; reaching it returns 600 by
        // default, far from the expected length.
        int frames = 0;
        while (list->AreActionsRunning() && frames < limit)
        {
            RunFrame();
            ++frames;
        }
        return frames;
    }

    Ref<VideoPlayer> screen;
};

} // namespace

TEST_F(MovieAction, PlayingAVideoPlayerWithWaitHoldsTheListUntilItEnds)
{
    const Ref<Cutscene> list = RunBeside(R"([{"type": "ActionMovie", "movieClipType": "VideoPlayer",
        "videoPlayer": "Screen", "willWait": true}])");
    RunFrames(2);
    EXPECT_TRUE(screen->IsPlaying());
    EXPECT_TRUE(list->AreActionsRunning());
    const int frames = FramesToEnd(list);
    // The two frames run before counting belong to the playing time too, hence the + 2. Four
    // pictures at two a second make 2 seconds.
    EXPECT_NEAR(float(frames + 2) * frameTime, 2, 0.1f);
    EXPECT_FALSE(screen->IsPlaying());
}

TEST_F(MovieAction, PrepareOnlyPausesAndStopsActOnThePlayerAndGoOn)
{
    EXPECT_EQ(ActionCalls::Run(ActionMovie::CreateNew_Prepare(screen)), 0);
    // Preparing is given one frame to complete, and it must not start playback.
    RunFrame();
    EXPECT_TRUE(screen->IsPrepared());
    EXPECT_FALSE(screen->IsPlaying());

    EXPECT_EQ(ActionCalls::Run(ActionMovie::CreateNew_Play(screen, false)), 0);
    RunFor(0.5f);
    EXPECT_TRUE(screen->IsPlaying());
    // With true the video is paused and stays loaded; with false it is stopped fully, losing its
    // preparation and going back to time 0.
    ActionCalls::Run(ActionMovie::CreateNew_Stop(screen, true));
    EXPECT_TRUE(screen->IsPaused());
    ActionCalls::Run(ActionMovie::CreateNew_Stop(screen, false));
    EXPECT_FALSE(screen->IsPrepared());
    EXPECT_EQ(screen->Time(), 0);
}

TEST_F(MovieAction, ALoopingVideoCannotBeWaitedForAndAMissingPlayerIsReported)
{
    // A looping video has no end to wait for, so the action plays it, warns and returns 0 even
    // though waiting was asked for.
    screen->isLooping = true;
    EXPECT_EQ(ActionCalls::Run(ActionMovie::CreateNew_Play(screen, true)), 0);
    EXPECT_TRUE(screen->IsPlaying());
    EXPECT_THAT(Warnings(), ElementsAre(HasSubstr("Cannot wait for Screen to finish because it is looping!")));

    EXPECT_EQ(ActionCalls::Run(ActionMovie::CreateNew_Play({}, true)), 0);
    EXPECT_THAT(Warnings(), ElementsAre(HasSubstr("Cannot play video - no Video Player found!")));
}

TEST_F(MovieAction, SkippingStopsAVideoUnlessItLoops)
{
    for (const bool looping : {false, true})
    {
        screen->isLooping = looping;
        const auto action = ActionMovie::CreateNew_Play(screen, true);
        ActionCalls::Run(action);
        RunFor(0.5f);
        action->Skip();
        EXPECT_EQ(screen->IsPlaying(), looping) << "looping " << looping;
        // Stopping here gives the second pass a fresh start, because the looping video is still
        // playing after its skip.
        screen->Stop();
    }
}

TEST_F(MovieAction, ItsSkipKeyStopsTheVideoAndEndsTheWaitButNotTheCutscene)
{
    // The second action plays the video again when run, and would stop it when skipped by an ended cutscene.
    const Ref<Cutscene> list = RunBeside(R"([{"type": "ActionMovie", "movieClipType": "VideoPlayer",
        "videoPlayer": "Screen", "willWait": true, "canSkip": true, "skipKey": "EndCutscene"},
        {"type": "ActionMovie", "movieClipType": "VideoPlayer", "videoPlayer": "Screen"}])");
    // Puts the playback time near 0.5, so that a restart a couple of frames ago can be told from
    // continued playback.
    RunFor(0.5f);
    const double before = screen->Time();
    PressEscape();
    RunFrames(2);
    EXPECT_FALSE(list->AreActionsRunning());
    EXPECT_TRUE(screen->IsPlaying()) << "the list went on to its next action rather than ending";
    EXPECT_LT(screen->Time(), before) << "from the start again, after the skip stopped it";
}

TEST_F(MovieAction, AVideoThatPausesWithTheGameResumesWithIt)
{
    // The last argument ties the video to the game's pause.
    const auto action = ActionMovie::CreateNew_Play(screen, true, true);
    ActionCalls::Run(action);
    RunFor(0.5f);
    GetStateHandler()->SetEnforcePauseMode(true);
    // This second must not count as playing time: 0.5 before the pause and 0.4 after it give about
    // 0.9, where a video that kept running would be near 1.9.
    RunFor(1);
    EXPECT_TRUE(screen->IsPaused());
    EXPECT_LT(action->Run(), 0) << "still waiting";
    GetStateHandler()->SetEnforcePauseMode(false);
    RunFrame();
    EXPECT_TRUE(screen->IsPlaying());
    RunFor(0.4f);
    EXPECT_NEAR(screen->Time(), 0.9, 0.1);
}

TEST_F(MovieAction, AFullScreenMovieCoversTheWindowAndHoldsTheListUntilItEndsOrIsSkipped)
{
    // The JSON has no willWait, yet the full-screen movie holds the list by itself.
    const Ref<Cutscene> list =
        RunList(R"([{"type": "ActionMovie", "movieClipType": "FullScreen", "filePath": "video/Intro.ogv"}])");
    RunFrames(2);
    const Ref<VideoPlayer> movie = Find<VideoPlayer>("FullScreenMovie");
    EXPECT_EQ(movie->renderMode, Engine::VideoRenderMode::Window);
    EXPECT_TRUE(movie->IsPlaying());
    const int frames = FramesToEnd(list);
    EXPECT_NEAR(float(frames + 2) * frameTime, 2, 0.1f);
    // One more frame lets the movie's object be removed after the list has ended.
    RunFrame();
    EXPECT_FALSE(Engine::GameObject::Find("FullScreenMovie")) << "the movie's object is gone with it";

    const Ref<Cutscene> skippable = RunList(
        R"([{"type": "ActionMovie", "movieClipType": "FullScreen", "filePath": "video/Intro.ogv", "canSkip": true}])",
        "Skippable");
    RunFor(0.5f);
    // No skipKey is named in this action, and Escape still ends the movie.
    PressEscape();
    RunFrame();
    EXPECT_FALSE(skippable->AreActionsRunning());

    // A path that climbs out of the content folder is refused: the list goes on instead of waiting
    // for a movie that never starts. The refusal shows up as an error about the path and a warning
    // from the action.
    const Ref<Cutscene> missing =
        RunList(R"([{"type": "ActionMovie", "movieClipType": "FullScreen", "filePath": "../outside.ogv"}])", "Missing");
    RunFrame();
    EXPECT_FALSE(missing->AreActionsRunning());
    EXPECT_THAT(Warnings(), testing::Contains(HasSubstr("Cannot play the movie \"../outside.ogv\"")));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("../outside.ogv: the path leaves the content folder")));
}
