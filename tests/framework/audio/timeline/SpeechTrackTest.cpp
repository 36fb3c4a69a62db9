/*
 * Plays speech tracks on a director and compares the dialog's living lines with what the clips
 * should have started or ended. StartWith patches the managers, writes the timeline and the scene,
 * starts the game and sets the director playing at once; RunTo then moves on in quarter-second
 * frames and Shown lists the lines. The tests cover both playback modes, the data a track hands to
 * its clips, the choice of a player as speaker and translation by line ID.
 */
#include "framework/audio/timeline/SpeechTrack.h"
#include "engine/assets/Assets.h"
#include "engine/timeline/Director.h"
#include "engine/timeline/TimelineAsset.h"
#include "framework/audio/timeline/SpeechPlayableClip.h"
#include "framework/characters/Char.h"
#include "framework/characters/Player.h"
#include "framework/core/SettingsManager.h"
#include "framework/core/VaraZirizev.h"
#include "framework/interface/Dialog.h"
#include "framework/save/Options.h"
#include "tests/support/GameTest.h"

#include <fmt/format.h>

using namespace Ovix;
using Engine::Ref;
using testing::ElementsAre;

namespace
{

/// A director "Cutscene" of one speech track, and the sailor "Sailor" with constant ID 12. Frames are a quarter second
/// long.
class SpeechTracks : public GameTest
{
protected:
    static constexpr float frame = 0.25f;

    // The track's fields are followed by a comma in the JSON, so trackFields must hold at least
    // one field.
    void StartWith(std::string_view trackFields, std::string_view clips)
    {
        PatchManager("SettingsManager", R"({"movementMethod": "None"})");
        PatchManager("SpeechManager", R"({"screenTimeFactor": 0.1})");
        WriteContent(
            "timelines/Lines.json",
            fmt::format(R"({{"type": "TimelineAsset", "tracks": [{{"type": "SpeechTrack", {}, "clips": [{}]}}]}})",
                        trackFields, clips));
        WriteGameScene("Main",
                       R"({"name": "Sailor", "components": [{"type": "NPC"}, {"type": "ConstantID", "constantID": 12}]},
            {"name": "Cutscene", "components": [{"type": "Director", "playableAsset": "timelines/Lines.json",
                                                 "playOnAwake": false}]})");
        Start();
        director = Find<Engine::Director>("Cutscene");
        director->Play();
    }

    // The text goes into the JSON unescaped, so it must hold no quotes or backslashes.
    static std::string Clip(double start, double duration, std::string_view text, int lineID = -1)
    {
        return fmt::format(R"({{"start": {}, "duration": {}, "asset": {{"type": "SpeechPlayableClip",
            "speechPlayableData": {{"lineID": {}, "messageText": "{}"}}}}}})",
                           start, duration, lineID, text);
    }

    void RunTo(double time)
    {
        // The graph check ends the loop when the timeline finishes before the time asked for.
        while (director->Time() < time - 1e-6 && director->IsGraphValid())
            RunFrame(frame);
    }

    /// The texts of the lines alive now, oldest first.
    std::vector<std::string> Shown()
    {
        std::vector<std::string> texts;
        // The list can hold lines that are no longer alive, so these are filtered out.
        for (const std::shared_ptr<Speech>& line : VaraZirizev::GetDialog()->speechList)
            if (line->isAlive)
                texts.push_back(line->FullText());
        return texts;
    }

    Ref<Engine::Director> director;
};

} // namespace

TEST_F(SpeechTracks, InClipDurationModeALineLastsAsLongAsItsClip)
{
    StartWith(R"("playbackMode": "ClipDuration")",
              Clip(0, 1, "A very long first line that would be read for a long time") + ", " + Clip(2, 1, "Second"));
    // The clips cover 0 to 1 and 2 to 3, so the three times looked at fall in the first clip, in
    // the gap and in the second clip.
    RunTo(0.5);
    EXPECT_THAT(Shown(), ElementsAre("A very long first line that would be read for a long time"));
    RunTo(1.5);
    EXPECT_THAT(Shown(), ElementsAre()) << "the gap ends the line, though its reading time is longer";
    RunTo(2.5);
    EXPECT_THAT(Shown(), ElementsAre("Second"));
    director->Stop();
    // The frame after Stop gives the dialog a chance to drop the line before it is looked at.
    RunFrame(frame);
    EXPECT_THAT(Shown(), ElementsAre()) << "stopping ends the narration line too";
}

TEST_F(SpeechTracks, InNaturalModeALineOutlivesItsClipUntilTheTimelineStops)
{
    // The first clip ends at 0.5. The second has no text and serves to keep the timeline running
    // until 4, so at 1 the first line can be seen outliving its clip.
    StartWith(R"("speakerConstantID": 12)",
              Clip(0, 0.5, "Forty letters of text to be read by all.") + ", " + Clip(0.5, 3.5, ""));
    RunTo(1);
    EXPECT_THAT(Shown(), ElementsAre("Forty letters of text to be read by all.")) << "past the end of its clip";
    EXPECT_EQ(VaraZirizev::GetDialog()->GetSpeakingCharacter(), Find<Char>("Sailor"));
    director->Stop();
    RunFrame(frame);
    EXPECT_THAT(Shown(), ElementsAre());
}

TEST_F(SpeechTracks, TracksHandTheirClipsSpeakerModeAndInstanceAndOfferTheirLines)
{
    StartWith(R"("speakerConstantID": 12, "playbackMode": "ClipDuration")",
              Clip(0, 1, "Ahoy", 4) + ", " + Clip(1, 1, "", 5));
    // The cast is to a reference, so a first track of another type throws and fails the test
    // instead of giving null.
    auto& track = dynamic_cast<SpeechTrack&>(*director->playableAsset->tracks[0]);
    const Ref<SpeechPlayableClip> first = track.GetClip(0);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->speaker, Find<Char>("Sailor"));
    EXPECT_EQ(first->speechTrackPlaybackMode, SpeechTrackPlaybackMode::ClipDuration);
    EXPECT_EQ(first->trackInstanceID, track.InstanceID());
    EXPECT_EQ(track.clips[0].displayName, "Ahoy");
    EXPECT_EQ(track.clips[1].displayName, "Speech text") << "an empty line";
    EXPECT_EQ(track.GetClipsArray().size(), 2u);
    EXPECT_EQ(track.GetTranslatableString(0), "Ahoy");
    EXPECT_EQ(track.GetTranslationID(1), 5);
    // There are two clips, so index 2 is out of range and gives -1, the same value that Clip uses
    // when no line ID is given.
    EXPECT_EQ(track.GetTranslationID(2), -1);

    // The first clip ended at 1, yet its line is still there at 1.5 because the empty clip from 1
    // to 2 is active. In the earlier duration test a real gap ended the line. At 2 the last clip
    // is over, and the line goes with it.
    RunTo(1.5);
    EXPECT_THAT(Shown(), ElementsAre("Ahoy")) << "an empty line starts nothing, but its clip still weighs";
    RunTo(2);
    EXPECT_THAT(Shown(), ElementsAre());
}

TEST_F(SpeechTracks, APlayerLineWithoutSwitchingIsTheActivePlayers_AndAMissingRosterEntryWarns)
{
    StartWith(R"("isPlayerLine": true)", Clip(0, 1, "Me"));
    auto& track = dynamic_cast<SpeechTrack&>(*director->playableAsset->tracks[0]);
    EXPECT_EQ(track.AssignPlayer(-1), VaraZirizev::GetPlayer());
    // Switching is turned on only after the first check. From here the ID is looked up, and one
    // that is not found gives null and a warning. The log is emptied first so that the warning
    // comes from this lookup.
    GetSettings()->playerSwitching = PlayerSwitching::Allow;
    TakeWarnings();
    EXPECT_FALSE(track.AssignPlayer(3));
    EXPECT_THAT(TakeWarnings(), testing::Contains(testing::HasSubstr("No Player prefab found with ID = 3")));
}

TEST_F(SpeechTracks, ALineIsSpokenInTheCurrentLanguageByItsLineID)
{
    // StartWith patches the same manager again, so this test relies on that second patch leaving
    // the languages and lines in place.
    PatchManager("SpeechManager", R"({"languages": ["English", "French", "German"],
        "lines": [{"lineID": 4, "text": "Ahoy", "translationText": ["Ohé", "Ahoi"]}]})");
    StartWith(R"("playbackMode": "ClipDuration")", Clip(0, 1, "Ahoy", 4) + ", " + Clip(2, 1, "Ahoy", 4));
    RunTo(0.5);
    EXPECT_THAT(Shown(), ElementsAre("Ahoy")) << "language 0 speaks the line as written";
    // Language 0 is the text as written, so the translations start at language 1: language 2 takes
    // the second entry, "Ahoi". Both clips have the same text and line ID, which leaves the
    // language as the only cause of the difference.
    Options::SetLanguage(2);
    RunTo(2.5);
    EXPECT_THAT(Shown(), ElementsAre("Ahoi"));
}
