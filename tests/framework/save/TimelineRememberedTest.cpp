/*
 * Round-trips a timeline director through its RememberTimeline component and checks what a save
 * restores: play state, time, track bindings and asset. StartWith comes first in each test: it
 * writes the content, starts the game and fills `director` and `remember`. SaveData then gives a
 * string, which Read turns into TimelineData for inspection and LoadData applies to the director
 * again. Where a test changes the director between saving and loading, a restored value can be
 * told from one that was simply left alone.
 */
#include "engine/assets/Assets.h"
#include "engine/timeline/Director.h"
#include "engine/timeline/TimelineAsset.h"
#include "framework/core/AssetLoader.h"
#include "framework/save/Serializer.h"
#include "framework/save/remember/RememberTimeline.h"
#include "framework/save/remember/TimelineData.h"
#include "tests/support/GameTest.h"

#include <fmt/format.h>

using namespace Ovix;
using Engine::Ref;

namespace
{

/// A director "Cutscene" that remembers itself, whose timeline slides the track "Sail" from x = 0 to x = 4 over two
/// seconds, with an unbound second track "Wind"; "Boat" (constant ID 5) is bound, "Raft" (7) is not.
class TimelineRemembered : public GameTest
{
public:
    // `rememberFields` is spliced in straight after the constant ID 30, so it must be empty or
    // begin with a comma. The files are written before Start, because the scene refers to them by
    // path.
    void StartWith(std::string_view rememberFields)
    {
        WriteContent("timelines/Sail.json", R"({"type": "TimelineAsset", "tracks": [
            {"type": "PositionTrack", "name": "Sail", "clips": [{"start": 0, "duration": 2,
              "asset": {"type": "PositionClip", "from": [0, 0, 0], "to": [4, 0, 0]}}]},
            {"type": "TrackAsset", "name": "Wind"}]})");
        // Drift moves along y instead of x, and it lies in the folder where RetrieveTimelines
        // finds it by its bare name.
        WriteContent("resources/SaveableData/Timelines/Drift.json", R"({"type": "TimelineAsset", "tracks": [
            {"type": "PositionTrack", "name": "Sail", "clips": [{"start": 0, "duration": 4,
              "asset": {"type": "PositionClip", "from": [0, 0, 0], "to": [0, 4, 0]}}]}]})");
        WriteGameScene("Main",
                       fmt::format(R"({{"name": "Boat", "components": [{{"type": "ConstantID", "constantID": 5}}]}},
            {{"name": "Raft", "components": [{{"type": "ConstantID", "constantID": 7}}]}},
            {{"name": "Cutscene", "components": [{{"type": "Director", "playableAsset": "timelines/Sail.json",
              "playOnAwake": false, "bindings": [{{"track": "Sail", "object": "Boat"}}]}},
              {{"type": "RememberTimeline", "constantID": 30{}}}]}})",
                                   rememberFields));
        Start();
        // Drops the warnings of the start-up, so that a later call returns just those the test
        // caused.
        Warnings();
        director = Find<Engine::Director>("Cutscene");
        remember = Find<RememberTimeline>("Cutscene");
    }

    // The result is dereferenced unchecked, so the text must be a valid save.
    static TimelineData Read(const std::string& text) { return *Serializer::LoadScriptData<TimelineData>(text); }
    float X(std::string_view name) { return Find(name)->GetTransform()->Position().x; }

    Ref<Engine::Director> director;
    Ref<RememberTimeline> remember;
};

} // namespace

TEST_F(TimelineRemembered, APlayingDirectorKeepsItsTimeAndBindingsAndPlaysOnFromThere)
{
    StartWith(R"(, "saveBindings": true)");
    director->Play();
    RunFor(1);
    const std::string saved = remember->SaveData();
    const TimelineData data = Read(saved);
    EXPECT_TRUE(data.isPlaying);
    EXPECT_NEAR(data.currentTime, 1, 0.02);
    EXPECT_EQ(data.trackObjectData, "5,0") << "an unbound track is 0";
    EXPECT_EQ(data.timelineAssetID, "") << "the asset is kept only when asked";

    // Undoes each saved part, so that the checks below can pass only through LoadData.
    director->Stop();
    director->SetTime(0);
    director->SetGenericBinding(0, Find("Raft"));
    remember->LoadData(saved);
    EXPECT_EQ(director->GetGenericBinding(0), Ref<Engine::Object>(Find("Boat")));
    RunFrame();
    EXPECT_EQ(director->State(), Engine::PlayState::Playing);
    // One second into the two-second slide gives x = 4 * 1 / 2 = 2; the tolerance leaves room for
    // the frame just run.
    EXPECT_NEAR(X("Boat"), 2, 0.05f) << "it plays on from the saved time";
}

TEST_F(TimelineRemembered, AStoppedDirectorShowsItsSavedTimeOnlyWhenItEvaluatesWhenStopped)
{
    // Each pass is a whole game of its own: StartWith fetches both references anew, and Stop ends
    // the game before the next start.
    for (const bool evaluate : {false, true})
    {
        StartWith(evaluate ? R"(, "evaluateWhenStopped": true)" : R"(, "evaluateWhenStopped": false)");
        director->SetTime(1.5);
        const std::string saved = remember->SaveData();
        EXPECT_FALSE(Read(saved).isPlaying);
        remember->LoadData(saved);
        EXPECT_NE(director->State(), Engine::PlayState::Playing);
        // At 1.5 of 2 seconds the slide is at 4 * 0.75 = 3; without evaluation the boat stays at
        // its starting 0.
        EXPECT_FLOAT_EQ(X("Boat"), evaluate ? 3 : 0);
        Stop();
    }
}

TEST_F(TimelineRemembered, TheTimelineAssetIsKeptByKeyAndAKeyThatFindsNothingKeepsTheCurrentOne)
{
    StartWith(R"(, "saveTimelineAsset": true)");
    director->playableAsset = AssetLoader::RetrieveTimelines("Drift");
    ASSERT_TRUE(director->playableAsset);
    const std::string saved = remember->SaveData();
    EXPECT_EQ(Read(saved).timelineAssetID, "TimelineDrift");

    // Back to Sail, so that Drift can only come from the save.
    director->playableAsset = Engine::Assets::Load<Engine::TimelineAsset>("timelines/Sail.json");
    remember->LoadData(saved);
    EXPECT_EQ(director->playableAsset->Name(), "Drift");

    TimelineData unknown = Read(saved);
    unknown.timelineAssetID = "TimelineNowhere";
    remember->LoadData(Serializer::SaveScriptData(unknown));
    EXPECT_EQ(director->playableAsset->Name(), "Drift");
}

TEST_F(TimelineRemembered, WithoutADirectorItSavesNothingToPlayAndSaysSoOnce)
{
    StartWith({});
    const Ref<GameObject> bare = Engine::GameObject::Create("Bare");
    const Ref<RememberTimeline> lonely = bare->AddComponent<RememberTimeline>();
    const std::string saved = lonely->SaveData();
    lonely->LoadData(saved);
    EXPECT_FALSE(Read(saved).isPlaying);
    // Saving and loading both ran without a director, yet exactly one warning is expected.
    EXPECT_THAT(Warnings(), testing::ElementsAre(testing::HasSubstr("Bare: RememberTimeline needs a Director")));
}
