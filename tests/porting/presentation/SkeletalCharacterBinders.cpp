/*
 * Tests the two binders that carry lip sync shapes and emotes onto a skeleton, from a spoken line
 * or a manual emote through to slot attachments and animation tracks. The scene holds two copies
 * of one figure under different parents; their event names are equal, so tests can check that the
 * second figure does not react to the first. Lines are spoken through a one-action cutscene while
 * the mouth slot is sampled, and emotes are followed on track 1.
 */
#include "tests/support/PortingTest.h"
#include "tests/support/WavFile.h"

#include "engine/lipsync/EmotionController.h"
#include "engine/lipsync/LipSync.h"
#include "engine/scene/GameObject.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "framework/actionlists/Cutscene.h"
#include "framework/actions/dialogue/ActionSpeech.h"
#include "framework/characters/NPC.h"
#include "porting/presentation/EmoteToSkeletonBinder.h"
#include "porting/presentation/LipSyncToSkeletonBinder.h"

#include <gmock/gmock.h>

#include <cmath>
#include <cstdint>

namespace Kestrum
{
namespace
{

/// A figure's skeleton: a mouth with its four shapes, brows that the "smile" emote raises, and a "wave" for another
/// caller's use.
constexpr std::string_view figureData = R"({"type": "SkeletonData", "defaultMix": 0.3,
  "bones": [{"name": "root"}, {"name": "head", "parent": "root", "y": 1}],
  "slots": [{"name": "brows", "bone": "head", "attachment": "brows/Calm"},
            {"name": "mouth", "bone": "head", "attachment": "mouth/Rest"}],
  "attachments": [{"slot": "brows", "name": "brows/Calm"}, {"slot": "brows", "name": "brows/Up"},
                  {"slot": "mouth", "name": "mouth/Rest"}, {"slot": "mouth", "name": "mouth/Small"},
                  {"slot": "mouth", "name": "mouth/Medium"}, {"slot": "mouth", "name": "mouth/Large"}],
  "animations": [{"name": "smile", "duration": 1, "slots": [{"slot": "brows", "attachment": [[0, "brows/Up"]]}],
                  "bones": [{"bone": "head", "rotate": [[0, 10], [1, 10]]}]},
                 {"name": "wave", "duration": 1, "bones": [{"bone": "head", "x": [[0, 1], [1, 1]]}]}]})";

/// A speaking figure: its lip sync hears its own audio source; three mouth visemes and one emote, "smile".
constexpr std::string_view figureTemplate = R"({"name": "Sailor", "components": [
    {"type": "NPC", "speechLabel": "Sailor"},
    {"type": "AudioSource"},
    {"type": "LipSync", "audioSource": ".", "minimumHold": 0, "triggers": [0, 0.33, 0.66],
     "visemes": [{"name": "mouth/Small"}, {"name": "mouth/Medium"}, {"name": "mouth/Large"}]},
    {"type": "LipSyncToSkeletonBinder", "_skeletonAnimation": "./Body", "_lipSyncComponent": "."},
    {"type": "EmotionController", "emotes": [{"name": "smile"}]},
    {"type": "EmoteToSkeletonBinder", "_skeletonAnimation": "./Body", "_emotionComponent": ".",
     "_emoteAnims": [{"_name": "smile", "_trackIndex": 1, "_mixDuration": 0.2, "_mixToEmptyDuration": 0.4}]}],
  "children": [{"name": "Body", "components": [{"type": "SkeletonAnimation", "skeletonData": "characters/Figure.json"}]}]})";

/// A mono 16-bit PCM file at 8000 Hz: half a second of a loud tone, half of silence and half of the tone again.
std::string LoudSilentLoudWav()
{
    constexpr int rate = 8000;
    // 12000 samples make 1.5 s. The tone fills 0 to 3999 and 8000 to 11999; the samples between
    // keep the zero the vector gave them, which is the silence.
    std::vector<std::int16_t> samples(rate * 3 / 2);
    for (int at = 0; at < int(samples.size()); ++at)
        if (at < rate / 2 || at >= rate)
            samples[at] = std::int16_t(16000 * std::sin(2 * 3.14159265 * 440 * at / rate));
    return MonoWav(rate, samples);
}

class SkeletalCharacterBinders : public PortingTest
{
protected:
    // Only prepares manager data, content files and the scene; SetUp then starts the engine with
    // all of them in place.
    SkeletalCharacterBinders()
    {
        PatchManager("SettingsManager", R"({"movementMethod": "None"})");
        PatchManager("SpeechManager", R"({"referenceSpeechFiles": "ByNamingConvention", 
            "lines": [{"lineID": 5, "text": "Ahoy there", "owner": "Sailor"}]})");
        WriteContent("characters/Figure.json", figureData);
        WriteContent("templates/Figure.json", figureTemplate);
        // The file name joins the speaker's label and the line ID, "Sailor" and 5, to suit the
        // ByNamingConvention setting. Changing the label, the ID or the file name alone would
        // leave the line without its voice.
        WriteContent("resources/Speech/Sailor5.wav", LoudSilentLoudWav());
        // Two characters whose objects share a name, and so their event names.
        WriteGameScene("Main", R"({"name": "Left", "children": [{"template": "templates/Figure.json"}]},
                                  {"name": "Right", "children": [{"template": "templates/Figure.json"}]})");
    }

    void SetUp() override
    {
        Start();
        TakeWarnings(); // the game has no player
        speaker = Find("Left/Sailor");
        other = Find("Right/Sailor");
    }

    // An emptied slot has a null attachment, reported as "(none)" so that tests can tell it from
    // the drawn resting shape "mouth/Rest".
    static std::string Slot(const Ref<GameObject>& character, std::string_view slot)
    {
        const Engine::Skeleton& pose = character->GetComponentInChildren<Engine::SkeletonAnimation>()->GetSkeleton();
        const auto* attachment = pose.Slots()[pose.FindSlotIndex(slot)].Attachment();
        return attachment ? attachment->name : "(none)";
    }

    // Returns the live state by reference, so a test can put an animation on a track as well as
    // read one.
    static Engine::SkeletonAnimationState& Tracks(const Ref<GameObject>& character)
    {
        return character->GetComponentInChildren<Engine::SkeletonAnimation>()->GetAnimationState();
    }

    // The left figure is always the speaker. The default line ID of -1 matches no line in the
    // speech manager, so such a line has no audio and the mouth has to follow the text.
    void Say(std::string text, int lineID = -1)
    {
        auto speech = std::make_shared<Ovix::ActionSpeech>();
        speech->speaker = speaker->GetComponent<Ovix::NPC>();
        speech->messageText = std::move(text);
        speech->lineID = lineID;
        const Ref<Ovix::Cutscene> list = Add<Ovix::Cutscene>("Script");
        list->actions = {speech};
        list->Interact();
    }

    /// What the mouth shows at each tenth of a second until the line ends.
    std::vector<std::string> MouthWhileSpeaking(float seconds)
    {
        std::vector<std::string> shapes;
        // Time runs before each sample, so index n holds the shape at about (n + 1) / 10 seconds.
        for (float at = 0; at < seconds; at += 0.1f)
        {
            RunFor(0.1f);
            shapes.push_back(Slot(speaker, "mouth"));
        }
        return shapes;
    }

    Ref<GameObject> speaker;
    Ref<GameObject> other;
};

TEST_F(SkeletalCharacterBinders, AVoicedLineOpensRestsAndOpensTheSpeakersMouthOnly)
{
    Say("Ahoy there", 5);
    // The clip lasts 1.5 s, so the samples end before it does. Indices 2, 7 and 12 fall at about
    // 0.3, 0.8 and 1.3 s, well inside the first tone, the silence and the second tone.
    const std::vector<std::string> shapes = MouthWhileSpeaking(1.4f);
    // Loud, silent, loud: open, at rest (the slot emptied), open again.
    EXPECT_EQ(shapes[2], "mouth/Large");
    EXPECT_EQ(shapes[7], "(none)");
    EXPECT_EQ(shapes[12], "mouth/Large");
    // "mouth/Rest" is the attachment from the skeleton's setup. Even a rest event reaching this
    // figure would show, because it would empty the slot and give "(none)".
    EXPECT_EQ(Slot(other, "mouth"), "mouth/Rest") << "the other character's lip sync raised the same event names";
}

TEST_F(SkeletalCharacterBinders, ALineWithoutAudioMovesTheMouthForItsReadingTime)
{
    // Twelve words at 150 a minute: 4.8 seconds.
    Say("one two three four five six seven eight nine ten eleven twelve");
    const Ref<LipSyncToSkeletonBinder> binder = speaker->GetComponent<LipSyncToSkeletonBinder>();
    // One frame lets the cutscene start the line, after which the binder has a stop time.
    RunFrame();
    // The stop time is a point on the engine's clock, not a length, so the elapsed time is
    // subtracted first.
    EXPECT_NEAR(binder->TextSyncStopTime() - Engine::Time::Elapsed(), 4.8f, 0.05f);
    std::set<std::string> seen;
    // Sampling for 4.5 s ends before the 4.8 s are over, so the shapes are gathered while the line
    // is being spoken. The set keeps each distinct shape once.
    for (const std::string& shape : MouthWhileSpeaking(4.5f))
        seen.insert(shape);
    EXPECT_GE(seen.size(), 3u) << "the mouth moves through several shapes";
    // Moves the clock to about 5.1 s, past the stop time. A negative stop time then means that no
    // text is being followed, and the lip sync is back to its own analysis.
    RunFor(0.6f);
    EXPECT_LT(binder->TextSyncStopTime(), 0);
    EXPECT_FALSE(speaker->GetComponent<Engine::LipSync>()->UseExternalAnalysis());
    EXPECT_EQ(Slot(other, "mouth"), "mouth/Rest");
}

TEST_F(SkeletalCharacterBinders, AnEmoteOnAnEmptyTrackMixesInAndBackOutForItsOwnCharacterOnly)
{
    const Ref<Engine::EmotionController> emotion = speaker->GetComponent<Engine::EmotionController>();
    // The emote is held for one second: the checks at about 0.3 s find it playing, those at about
    // 1.1 s find it being mixed out.
    ASSERT_TRUE(emotion->ManualEmote("smile", Engine::EmotionController::Handler::Timed, 1, true, true));
    RunFrame();
    const std::shared_ptr<Engine::TrackEntry> smile = Tracks(speaker).GetCurrent(1);
    ASSERT_TRUE(smile);
    EXPECT_EQ(smile->AnimationName(), "smile");
    // The value comes from the figure's "_emoteAnims" entry. It differs from the skeleton's
    // defaultMix of 0.3, so a binder that ignored its own setting would fail here.
    EXPECT_FLOAT_EQ(smile->mixDuration, 0.2f);
    EXPECT_FALSE(Tracks(other).GetCurrent(1)) << "the same event name from another character's emotion component";
    RunFor(0.3f);
    EXPECT_EQ(Slot(speaker, "brows"), "brows/Up");

    RunFor(0.8f);
    // An ending emote does not clear its track at once. An empty animation takes its place and
    // mixes for the entry's "_mixToEmptyDuration", so the pose fades instead of jumping.
    const std::shared_ptr<Engine::TrackEntry> out = Tracks(speaker).GetCurrent(1);
    ASSERT_TRUE(out && out->IsEmptyAnimation());
    EXPECT_FLOAT_EQ(out->mixDuration, 0.4f);
    // Outlasts the 0.4 s mix, after which the track is free and the brows are back at their setup
    // attachment.
    RunFor(0.5f);
    EXPECT_FALSE(Tracks(speaker).GetCurrent(1));
    EXPECT_EQ(Slot(speaker, "brows"), "brows/Calm");
    // Compared as a superset because other info messages may be logged during the same frames.
    EXPECT_THAT(TakeInfos(), testing::IsSupersetOf({testing::HasSubstr("+ + + Starting from Empty: \"smile\" on "
                                                                       "track: 1; mixDuration = 0.2"),
                                                    testing::HasSubstr("- - - Stopping : \"smile\" on track: 1; "
                                                                       "mixDuration = 0.4")}));
}

TEST_F(SkeletalCharacterBinders, AnEmoteEndingAfterItsTrackWasGivenAnotherAnimationLeavesThatOne)
{
    const Ref<Engine::EmotionController> emotion = speaker->GetComponent<Engine::EmotionController>();
    // UntilOff has no time limit, so the emote stays on until the second call passes false.
    emotion->ManualEmote("smile", Engine::EmotionController::Handler::UntilOff, 0, true, true);
    RunFrame();
    // Takes over track 1 while the emote is still on. If the binder emptied the track without
    // looking at what plays there, ending the emote would cut the wave off.
    Tracks(speaker).SetAnimation(1, "wave", true);
    emotion->ManualEmote("smile", Engine::EmotionController::Handler::UntilOff, 0, false, true);
    RunFrame();
    EXPECT_EQ(Tracks(speaker).GetCurrent(1)->AnimationName(), "wave");
}

TEST_F(SkeletalCharacterBinders, EventNamesCarryTheObjectsNameAndTheShape)
{
    const Ref<LipSyncToSkeletonBinder> lips = speaker->GetComponent<LipSyncToSkeletonBinder>();
    // Mouth event numbers run one ahead of the viseme array: visemes[1], Medium, has number 2 and
    // visemes[2], Large, has number 3. Emote numbers equal their array index. The sending
    // component and its binder have to build identical names, or the events would not be matched.
    EXPECT_EQ(lips->GetEventName(2), "Sailor_LipSync_mouth/Medium(2)");
    // The slot order in figureData decides this index: brows are 0 and the mouth is 1.
    EXPECT_EQ(lips->MouthSlotIndex(), 1);
    EXPECT_EQ(speaker->GetComponent<Engine::LipSync>()->visemes[2].EventName(), "Sailor_LipSync_mouth/Large(3)");
    EXPECT_EQ(speaker->GetComponent<EmoteToSkeletonBinder>()->GetEventName(0), "Sailor_Emotion_smile(0)");
    EXPECT_EQ(speaker->GetComponent<Engine::EmotionController>()->emotes[0].EventName(), "Sailor_Emotion_smile(0)");
}

} // namespace
} // namespace Kestrum
