/*
 * Plays timelines through a director and records every call that reaches its clips and mixers.
 * Probe classes, registered so that JSON can name them, append short strings to one shared log,
 * and the tests compare that log with the exact order they expect. Mixers also keep copies of
 * their inputs, from which weights and local times are checked. The first frame after a play
 * processes the current time without moving on, so after n frames of a quarter second from 0 the
 * time is (n - 1) / 4.
 */
#include "engine/timeline/Director.h"
#include "engine/assets/Assets.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/timeline/PlayableAsset.h"
#include "engine/timeline/PlayableBehaviour.h"
#include "engine/timeline/TimelineAsset.h"
#include "engine/timeline/TrackAsset.h"
#include "tests/support/EngineTest.h"

#include <fmt/format.h>

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace
{

/// What the probes heard, in order.
std::vector<std::string> heard;
/// Where the object bound to a probe track stood as its mixer ran.
std::vector<float> boundX;

/// A clip that tells what it hears, under its label.
class ProbeBehaviour : public PlayableBehaviour
{
public:
    explicit ProbeBehaviour(std::string label) : label(std::move(label)) {}

    void OnGraphStop(const FrameData&) override { heard.push_back(label + ".stop"); }
    void OnBehaviourPlay(const FrameData&) override { heard.push_back(label + ".play"); }
    void OnBehaviourPause(const FrameData&) override { heard.push_back(label + ".pause"); }
    void ProcessFrame(const FrameData& frame) override
    {
        // The time is rounded to two decimals, so an event can be compared as plain text.
        heard.push_back(fmt::format("{}.frame@{:.2f}", label, frame.time));
    }

private:
    std::string label;
};

class ProbeClip : public PlayableAsset
{
public:
    std::string label;
    /// Written by the track as it makes its mixer.
    std::string fromTrack;

    std::shared_ptr<PlayableBehaviour> CreatePlayable(Director&) override
    {
        // The track's name appears here only if the mixer was made before this clip's playable, so
        // the log proves the order.
        heard.push_back(label + ".create(" + fromTrack + ")");
        return std::make_shared<ProbeBehaviour>(label);
    }

    // Only the label is described as a field; fromTrack is filled in at run time by the track.
    static void Describe(TypeBuilder<ProbeClip>& type) { type.Base<PlayableAsset>().Field("label", &ProbeClip::label); }
};
ENGINE_REGISTER(ProbeClip);

/// A mixer that keeps each frame's inputs.
class ProbeMixer : public PlayableBehaviour
{
public:
    // Not owned. The track sets it right after making the mixer, and ProcessFrame uses it
    // unchecked.
    std::vector<std::vector<PlayableInput>>* frames = nullptr;

    void OnGraphStop(const FrameData&) override { heard.push_back("mixer.stop"); }
    void ProcessFrame(const FrameData& frame) override
    {
        heard.push_back(fmt::format("mixer.frame@{:.2f}{}", frame.time, frame.playing ? "" : " (not playing)"));
        // The inputs are copied, so that a test can read them after the frame is over.
        frames->emplace_back(frame.inputs.begin(), frame.inputs.end());
        // A binding that is empty or no GameObject adds nothing to boundX.
        if (Ref<GameObject> object = frame.binding.As<GameObject>())
            boundX.push_back(object->GetTransform()->Position().x);
    }
};

// Shared by all probe tracks, so its last element belongs to whichever mixer ran last.
std::vector<std::vector<PlayableInput>> mixedFrames;

class ProbeTrack : public TrackAsset
{
public:
    std::shared_ptr<PlayableBehaviour> CreateTrackMixer(Director&, Ref<Object> binding, int inputCount) override
    {
        heard.push_back(fmt::format("mixer.create({} inputs, bound to {})", inputCount,
                                    binding ? binding->Name() : std::string("nothing")));
        // Clips with no asset, or with an asset of another type, fail the cast and are passed
        // over.
        for (TimelineClip& clip : clips)
            if (auto* probe = dynamic_cast<ProbeClip*>(clip.asset.get()))
                probe->fromTrack = name;
        auto mixer = std::make_shared<ProbeMixer>();
        mixer->frames = &mixedFrames;
        return mixer;
    }

    static void Describe(TypeBuilder<ProbeTrack>& type) { type.Base<TrackAsset>(); }
};
ENGINE_REGISTER(ProbeTrack);

} // namespace

/// Frames of a quarter second. "Probe" has one probe track "Row" with clip "a" over 0..1 s and "b" over 0.5..2 s.
class Directors : public EngineTest
{
protected:
    static constexpr float frame = 0.25f;

    void SetUp() override
    {
        // These logs are globals and outlive a test, so each test starts by emptying them.
        heard.clear();
        mixedFrames.clear();
        boundX.clear();
        WriteContent("timelines/Probe.json", R"({"type": "TimelineAsset", "tracks": [{"type": "ProbeTrack",
            "name": "Row", "clips": [
              {"start": 0, "duration": 1, "asset": {"type": "ProbeClip", "label": "a"}},
              {"start": 0.5, "duration": 1.5, "easeOutDuration": 0.5, "asset": {"type": "ProbeClip", "label": "b"}}]}]})");
        WriteContent("timelines/Slide.json", R"({"type": "TimelineAsset", "tracks": [
            {"type": "ProbeTrack", "name": "Watch", "clips": [{"start": 0, "duration": 2,
                                                               "asset": {"type": "ProbeClip", "label": "w"}}]},
            {"type": "PositionTrack", "name": "Move", "clips": [
              {"start": 0, "duration": 2, "asset": {"type": "PositionClip", "to": [-4, 0, 0]}},
              {"start": 3, "duration": 1, "easeInDuration": 1, "asset": {"type": "PositionClip", "from": [0, 0, 0], "to": [0, 0, 0]}}]}]})");
        // The bindings name tracks of both timelines, so one director can play either. Playing at
        // awake is off, so that a test decides when the log begins.
        WriteScene("Main", R"({"name": "Hero"},
            {"name": "Cutscene", "components": [{"type": "Director", "playableAsset": "timelines/Probe.json",
              "playOnAwake": false, "bindings": [{"track": "Row", "object": "Hero"}, {"track": "Move", "object": "Hero"},
              {"track": "Watch", "object": "Hero"}]}]})");
        Start();
        director = Find<Director>("Cutscene");
    }

    // Hides the base's method of the same name, so that a plain count means quarter-second frames
    // in these tests.
    void RunFrames(int count)
    {
        for (int done = 0; done < count; ++done)
            RunFrame(frame);
    }

    /// The weights of the mixer's last frame.
    std::vector<float> Weights() const
    {
        // At least one frame must have been mixed before this is called, since it reads the last
        // element.
        std::vector<float> weights;
        for (const PlayableInput& input : mixedFrames.back())
            weights.push_back(input.weight);
        return weights;
    }

    Ref<Director> director;
};

TEST_F(Directors, BuildsMixersBeforeClipsAndRunsEachFrameInOrderToANaturalEnd)
{
    // The graph is built inside Play, before a frame runs: the mixer first, then the clips in
    // their order.
    director->Play();
    EXPECT_THAT(heard, ElementsAre("mixer.create(2 inputs, bound to Hero)", "a.create(Row)", "b.create(Row)"));
    heard.clear();
    RunFrames(3);
    EXPECT_THAT(heard, ElementsAre("a.play", "a.frame@0.00", "mixer.frame@0.00", "a.frame@0.25", "mixer.frame@0.25",
                                   "b.play", "a.frame@0.50", "b.frame@0.50", "mixer.frame@0.50"));
    heard.clear();
    // Six frames go from 0.75 to 2.00 s, and by the seventh the graph is gone. Clip a is let go at
    // its end, 1.00 s, without another frame, while b, which ends with the timeline, is still
    // processed at 2.00 s.
    RunFrames(7);
    EXPECT_THAT(heard, ElementsAre("a.frame@0.75", "b.frame@0.75", "mixer.frame@0.75", "a.pause", "b.frame@1.00",
                                   "mixer.frame@1.00", "b.frame@1.25", "mixer.frame@1.25", "b.frame@1.50",
                                   "mixer.frame@1.50", "b.frame@1.75", "mixer.frame@1.75", "b.frame@2.00",
                                   "mixer.frame@2.00", "b.pause", "mixer.stop", "a.stop", "b.stop"));
    EXPECT_EQ(director->State(), PlayState::Paused);
    EXPECT_FALSE(director->IsGraphValid());
    // A natural end sets the time back to 0 as well as dropping the graph.
    EXPECT_EQ(director->Time(), 0);
}

TEST_F(Directors, GivesMixersEasedWeightsThatSumToOneWhereClipsOverlap)
{
    director->Play();
    // Pairs of frames to run and weights then expected, at 0, 0.5, 0.75, 1, 1.5 and 1.75 s. The
    // clips overlap from 0.5 to 1 s, so 0.75 s is halfway across; b eases out from 1.5 to 2 s, so
    // at 1.75 s it is at half.
    const std::vector<std::pair<int, std::vector<float>>> cases = {{1, {1, 0}}, {2, {1, 0}}, {1, {0.5f, 0.5f}},
                                                                   {1, {0, 1}}, {2, {0, 1}}, {1, {0, 0.5f}}};
    for (const auto& [frames, weights] : cases)
    {
        RunFrames(frames);
        ASSERT_EQ(Weights().size(), 2u);
        EXPECT_NEAR(Weights()[0], weights[0], 1e-5) << "at " << director->Time();
        EXPECT_NEAR(Weights()[1], weights[1], 1e-5) << "at " << director->Time();
    }
    // At 1.75 s: clip b is 1.25 s in, of its 1.5.
    EXPECT_DOUBLE_EQ(mixedFrames.back()[1].localTime, 1.25);
    EXPECT_DOUBLE_EQ(mixedFrames.back()[1].duration, 1.5);
}

TEST_F(Directors, EndsTheGraphOnAStopASkipAndDestruction)
{
    // Destruction has to come last, since it takes away the director that the other endings use.
    const std::vector<std::function<void()>> endings = {[&] { director->Stop(); }, [&] { director->JumpToEnd(); },
                                                        [&] { DestroyImmediate(director->GetGameObject()); }};
    for (const std::function<void()>& end : endings)
    {
        director->SetTime(0);
        director->Play();
        // Three frames reach 0.5 s, where both clips are playing, so that both have a pause to
        // hear.
        RunFrames(3);
        heard.clear();
        end();
        // Not an exact list, so an ending may also cause other events, and in another order.
        EXPECT_THAT(heard, testing::IsSupersetOf({"a.pause", "b.pause", "mixer.stop", "a.stop", "b.stop"}));
        // After the destruction the reference itself is empty and must not be followed.
        EXPECT_TRUE(!director || !director->IsGraphValid());
    }
}

TEST_F(Directors, PlaysAndEvaluatesFromTheTimeJustSetAlsoAfterAStop)
{
    director->Play();
    RunFrames(2);
    director->Stop();
    director->SetTime(1.5);
    heard.clear();
    // Evaluate builds the graph anew after the stop and processes a single frame. As the director
    // is not playing, b gets its frame without a play event.
    director->Evaluate();
    EXPECT_THAT(heard, ElementsAre("mixer.create(2 inputs, bound to Hero)", "a.create(Row)", "b.create(Row)",
                                   "b.frame@1.50", "mixer.frame@1.50 (not playing)"));
    director->SetTime(0.25);
    director->Play();
    heard.clear();
    // The first frame shows the 0.25 s that was set and not 0.50 s, so no part of the timeline is
    // skipped.
    RunFrame(frame);
    EXPECT_THAT(heard, ElementsAre("a.play", "a.frame@0.25", "mixer.frame@0.25"));
}

TEST_F(Directors, KeepsPlayingWithTimeHeldUnderATimeScaleOfZero)
{
    director->Play();
    // The two frames leave the time at 0.25 s, the value it must hold under a scale of zero.
    RunFrames(2);
    Time::SetScale(0);
    // The mixers go on being processed at the held time, which the last event in the log shows.
    RunFrames(4);
    EXPECT_EQ(director->State(), PlayState::Playing);
    EXPECT_DOUBLE_EQ(director->Time(), 0.25);
    EXPECT_EQ(heard.back(), "mixer.frame@0.25");
    Time::SetScale(1);
    RunFrame(frame);
    EXPECT_DOUBLE_EQ(director->Time(), 0.5);
}

TEST_F(Directors, MovesOnByItsOwnClock)
{
    // Each mode with the time expected after three frames at a scale of zero. Unscaled time moves
    // on in the last two of them, to 0.5 s; the manual clock waits for its caller.
    const std::vector<std::pair<DirectorUpdateMode, double>> cases = {{DirectorUpdateMode::GameTime, 0},
                                                                      {DirectorUpdateMode::UnscaledGameTime, 0.5},
                                                                      {DirectorUpdateMode::Manual, 0}};
    Time::SetScale(0);
    for (const auto& [mode, after] : cases)
    {
        director->Stop();
        director->SetTime(0);
        director->timeUpdateMode = mode;
        director->Play();
        RunFrames(3);
        EXPECT_DOUBLE_EQ(director->Time(), after) << EnumName(mode);
        EXPECT_EQ(director->State(), PlayState::Playing);
    }
    // The scale belongs to the whole engine, not to the director, so it is put back.
    Time::SetScale(1);
}

TEST_F(Directors, PausingLetsTheClipsGoAndProcessesTheMixersAsNotPlaying)
{
    director->Play();
    RunFrames(3);
    heard.clear();
    director->Pause();
    // Two frames run, but the log holds just one processed frame at 0.50 s: a paused director does
    // not repeat it.
    RunFrames(2);
    EXPECT_THAT(heard,
                ElementsAre("a.pause", "b.pause", "a.frame@0.50", "b.frame@0.50", "mixer.frame@0.50 (not playing)"));
    director->Play();
    // Cleared after Play, so the list below holds just what the next frame causes. Both clips are
    // told to play again, and the time goes on from 0.50 s.
    heard.clear();
    RunFrame(frame);
    EXPECT_THAT(heard, ElementsAre("a.play", "b.play", "a.frame@0.50", "b.frame@0.50", "mixer.frame@0.50"));
}

TEST_F(Directors, HoldsOrLoopsAtTheEndByItsWrapMode)
{
    director->extrapolationMode = DirectorWrapMode::Hold;
    director->Play();
    // Twelve frames would reach 2.75 s, so the time has been held at the end of 2 s while the
    // state stays Playing.
    RunFrames(12);
    EXPECT_EQ(director->State(), PlayState::Playing);
    EXPECT_DOUBLE_EQ(director->Time(), 2);
    director->Stop();
    director->SetTime(0);
    director->extrapolationMode = DirectorWrapMode::Loop;
    director->Play();
    // Eight frames reach 1.75 s, and the ninth arrives at 2 s, which wraps to 0. No stop or create
    // is heard, so the same graph goes on.
    RunFrames(8);
    heard.clear();
    RunFrame(frame);
    EXPECT_EQ(director->State(), PlayState::Playing);
    EXPECT_THAT(heard, ElementsAre("b.pause", "a.play", "a.frame@0.00", "mixer.frame@0.00"));
}

TEST_F(Directors, MovesTheBoundObjectOnAPositionTrackBeforeTheOtherTracks)
{
    const Ref<GameObject> hero = Find("Hero");
    hero->GetTransform()->SetPosition({1, 0, 0});
    // The first clip gives no start position, so it slides from where the hero stands, x = 1, to
    // -4. After 1 s of its 2 s that is 1 - 2.5 = -1.5.
    director->Play(Assets::Load<TimelineAsset>("timelines/Slide.json"));
    RunFrame(frame);
    RunFrames(4);
    EXPECT_THAT(hero->GetTransform()->Position(), IsWithin(1e-4f, Vector3(-1.5f, 0, 0)));
    // The watching track is listed before the position track, yet its mixer already sees the moved
    // object.
    EXPECT_FLOAT_EQ(boundX.back(), -1.5f);
    // Goes to 2.5 s, in the gap between the two clips.
    RunFrames(6);
    // The slide ends at its end position and the object stays there; the eased clip then pulls it half way home.
    EXPECT_THAT(hero->GetTransform()->Position(), IsWithin(1e-4f, Vector3(-4, 0, 0)));
    // At 3.5 s the second clip is half eased in over its 1 s, so x lies halfway between -4 and 0.
    RunFrames(4);
    EXPECT_THAT(hero->GetTransform()->Position(), IsWithin(1e-4f, Vector3(-2, 0, 0)));
}

TEST_F(Directors, WarnsOfAClipWithoutAnAssetAndOfABindingForNoTrack)
{
    WriteContent("timelines/Bare.json", R"({"type": "TimelineAsset", "tracks": [{"type": "ProbeTrack", "name": "Row",
        "clips": [{"start": 0, "duration": 1}]}]})");
    director->Play(Assets::Load<TimelineAsset>("timelines/Bare.json"));
    // More than one frame runs, so a warning repeated for each frame would fail the exact list
    // below.
    RunFrames(2);
    EXPECT_THAT(TakeWarnings(),
                testing::UnorderedElementsAre(HasSubstr("Bare has no track named \"Move\""),
                                              HasSubstr("Bare has no track named \"Watch\""),
                                              HasSubstr("Bare: track \"Row\", clip 0: no asset, so it plays nothing")));
    EXPECT_EQ(director->State(), PlayState::Playing) << "the rest of the timeline plays";
}

TEST_F(Directors, PlaysOnAwakeWhenAskedFromItsInitialTime)
{
    WriteScene("Main", R"({"name": "Hero"}, {"name": "Cutscene", "components": [{"type": "Director",
        "playableAsset": "timelines/Probe.json", "initialTime": 0.5, "bindings": [{"track": "Row", "object": "Hero"}]}]})");
    // The scene has been rewritten, so the engine must start again to load it. This director does
    // not mention playOnAwake, which shows that it is on by default.
    Restart();
    const Ref<Director> awake = Find<Director>("Cutscene");
    EXPECT_EQ(awake->State(), PlayState::Playing);
    // A lower bound, because the time may already have moved on from its initial 0.5 s.
    EXPECT_GE(awake->Time(), 0.5);
}

TEST_F(Directors, WarnsOnceOfAPositionTrackBoundToNothingAndOfNothingToPlay)
{
    // Without bindings there are no warnings about unknown track names, so just the unbound
    // position track is left to complain, once over two frames.
    director->bindings.clear();
    director->Play(Assets::Load<TimelineAsset>("timelines/Slide.json"));
    RunFrames(2);
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("position track \"Move\" is bound to no object")));
    director->Stop();
    director->playableAsset = {};
    director->Play();
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("no timeline to play")));
}
