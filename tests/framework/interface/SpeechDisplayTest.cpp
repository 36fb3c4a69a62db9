/*
 * Runs short scripted games and checks how long a spoken line stays alive, what it shows and which
 * lines may exist together. The fixture writes JSON settings for the managers, starts the game and
 * speaks through the Dialog, which hands back a shared Speech. The tests then advance frames and
 * watch that Speech until it leaves the list. Settings have to be patched before the game starts.
 * Because the Speech is shared, a test can still read it after the dialog has dropped it.
 */
#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "framework/actionlists/Action.h"
#include "framework/actionlists/Cutscene.h"
#include "framework/characters/Char.h"
#include "framework/core/EventManager.h"
#include "framework/core/GVar.h"
#include "framework/core/RuntimeVariables.h"
#include "framework/core/StateHandler.h"
#include "framework/core/VaraZirizev.h"
#include "framework/interface/Dialog.h"
#include "framework/interface/SpeechManager.h"
#include "framework/save/Options.h"
#include "tests/framework/audio/WavFile.h"
#include "tests/support/GameTest.h"

using namespace Ovix;
using testing::ElementsAre;
using testing::StartsWith;

namespace
{

/// Speaks a line as narration and holds its list until the line is over.
class TestSpeak : public Action
{
public:
    std::string text;
    // Null until the first run has started a line; later runs read it without a check, relying on
    // isRunning being set only when it is not null.
    std::shared_ptr<Speech> speech;

    // The list calls this again after each returned pause. The first run starts the line, later
    // runs poll isAlive, and a return of 0 lets the list go on to its next action.
    float Run() override
    {
        if (!isRunning)
        {
            // The empty speaker makes the line narration.
            speech = VaraZirizev::GetDialog()->StartDialog({}, text);
            // A refused line comes back null. The action then returns 0 at once, so the list does
            // not wait for a line that does not exist.
            isRunning = speech != nullptr;
            return isRunning ? defaultPauseTime : 0;
        }
        if (speech->isAlive)
            return defaultPauseTime;
        // Cleared so that a later run of the same action starts a new line instead of polling the
        // dead one.
        isRunning = false;
        return 0;
    }

    // Exposes text to the JSON action lists. The speech handle is left out because it is run-time
    // state.
    static void Describe(TypeBuilder<TestSpeak>& type) { type.Base<Action>().Field("text", &TestSpeak::text); }
};
// Lets a JSON action list name this class by its type string, as the cutscene test does.
ENGINE_REGISTER(TestSpeak);

class SpeechTest : public GameTest
{
protected:
    // Patches the settings before any test body calls Start, so the game comes up with no movement
    // method.
    void SetUp() override { PatchManager("SettingsManager", R"({"movementMethod": "None"})"); }

    // The patch has to come before Start, since the game reads its manager data as it comes up.
    void StartWith(std::string_view speechSettings)
    {
        PatchManager("SpeechManager", speechSettings);
        Start();
    }

    Ref<Dialog> GetDialog() { return VaraZirizev::GetDialog(); }

    // With no speaker given, the line is narration.
    std::shared_ptr<Speech> Say(const std::string& text, Ref<Char> speaker = {})
    {
        return GetDialog()->StartDialog(speaker, text);
    }

    /// Seconds of game time until the line leaves the list.
    float TimeToEnd(const std::shared_ptr<Speech>& speech)
    {
        float elapsed = 0;
        // The 60 s cap keeps a line that does not end from hanging the run. The caller then gets
        // about 60 and its comparison fails.
        while (speech->isAlive && elapsed < 60)
        {
            RunFrame();
            elapsed += frameTime;
        }
        return elapsed;
    }
};

} // namespace

// Follows one blocking line through scroll, indefinite pause, tap and end, and checks that the
// action list waits for all of it. The comment action behind the line serves as proof that the
// list went on.
TEST_F(SpeechTest, InACutsceneAWaitTokenHoldsTheScrollUntilATap_ThenTheScriptGoesOn)
{
    StartWith(R"({"scrollNarration": true, "textScrollSpeed": 20})");
    const Ref<Cutscene> list = RunList(R"([{"type": "TestSpeak", "text": "Olá[wait]mundo"},
                    {"type": "ActionComment", "commentText": "after the line"}])");
    // The list started the line itself, so the test picks it up from the dialog instead of from a
    // return value.
    const std::shared_ptr<Speech> line = GetDialog()->GetLatestSpeech();
    ASSERT_TRUE(line);
    EXPECT_FALSE(line->isBackground) << "a cutscene blocks gameplay";
    EXPECT_EQ(line->FullText(), "Olámundo");

    // Asserted, because the checks below mean nothing if the scroll has not reached the gap.
    ASSERT_TRUE(RunUntil([&] { return line->IsPaused(); }, 5));
    EXPECT_EQ(line->displayText, "Olá") << "cut by code point, not inside the \"á\"";
    // Three seconds are far more than the scroll needs for the rest, so unchanged text means that
    // the gap holds it.
    RunFor(3);
    EXPECT_EQ(line->displayText, "Olá") << "an indefinite gap waits for input";
    EXPECT_TRUE(line->isAlive);

    // The player's tap reaches the line through its skip operation.
    line->Skip();
    EXPECT_FALSE(line->IsPaused());
    ASSERT_TRUE(RunUntil([&] { return line->displayText == "Olámundo"; }, 5));
    // The text is complete but the line is still alive, so TestSpeak still holds the list.
    EXPECT_TRUE(list->AreActionsRunning());
    ASSERT_TRUE(RunUntil([&] { return !list->AreActionsRunning(); }, 10));
    EXPECT_FALSE(line->isAlive);
    EXPECT_TRUE(GetDialog()->speechList.empty());
    EXPECT_THAT(TakeInfos(), testing::Contains(StartsWith("after the line")));
}

TEST_F(SpeechTest, DisplayTimeIsTheScreenTimeFactorTimesTheLength_LessTheWaits)
{
    struct Case
    {
        const char* text;
        float endTime;
        /// The whole time shown, with its pauses.
        float shown;
    };
    // The cases keep bare pointers into these strings, so both must outlive the table.
    const std::string forty(40, 'a');
    const std::string withWait = std::string(20, 'a') + "[wait:1.5]" + std::string(20, 'a');
    const Case cases[] = {
        {forty.c_str(), 4, 4},
        {withWait.c_str(), 3.85f, 3.85f + 1.5f},
        {"Hi", 0.2f, 1},
    };
    StartWith(R"({"scrollSubtitles": false, "screenTimeFactor": 0.1})");
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.text);
        const std::shared_ptr<Speech> line = Say(each.text);
        ASSERT_TRUE(line);
        EXPECT_FLOAT_EQ(line->endTime, each.endTime);
        EXPECT_NEAR(TimeToEnd(line), each.shown, 2 * frameTime) << "the minimum display time is 1 s";
        RunFrame();
    }
}

// For a recorded line the text length does not count. These 25 characters would give 2.5 s at a
// factor of 0.1, yet the line ends 0.5 s after its 1.5 s clip, or 0.1 s after it when subtitles
// are synced to the audio.
TEST_F(SpeechTest, ALineWithAudioLastsForItsAudioAndThenItsEndTime)
{
    WriteContent("sound/line.wav", WavFile(1.5f));
    struct Case
    {
        const char* settings;
        float shown;
    };
    const Case cases[] = {
        {R"({"screenTimeFactor": 0.1})", 1.5f + 0.5f},
        {R"({"screenTimeFactor": 0.1, "syncSubtitlesToAudio": true})", 1.5f + 0.1f},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.settings);
        StartWith(each.settings);
        // The -1 stands in the place of the line ID and leaves the line without one.
        const std::shared_ptr<Speech> line =
            GetDialog()->StartDialog({}, "A long and recorded line.", false, -1, false, false,
                                     Engine::Assets::Load<Engine::AudioClip>("sound/line.wav"));
        ASSERT_TRUE(line && line->hasAudio);
        EXPECT_TRUE(GetDialog()->AudioIsPlaying());
        EXPECT_NEAR(TimeToEnd(line), each.shown, 3 * frameTime);
        // Ends this game so that the next case can patch the manager and start afresh.
        Stop();
    }
}

// A paused source makes no sound, and the line must not take that for the end of the clip. Of the
// 1 s clip 0.5 s plays, the pause adds nothing, and after UnPause the other 0.5 s and the 0.5 s
// end time remain.
TEST_F(SpeechTest, APauseDoesNotEndALinesAudio)
{
    WriteContent("sound/line.wav", WavFile(1));
    StartWith(R"({"screenTimeFactor": 0.1})");
    const std::shared_ptr<Speech> line = GetDialog()->StartDialog(
        {}, "Recorded.", false, -1, false, false, Engine::Assets::Load<Engine::AudioClip>("sound/line.wav"));
    RunFor(0.5f);
    line->audioSource->Pause();
    RunFor(2);
    EXPECT_TRUE(line->isAlive) << "held audio is not over";
    line->audioSource->UnPause();
    EXPECT_NEAR(TimeToEnd(line), 0.5f + 0.5f, 3 * frameTime);
}

TEST_F(SpeechTest, ASpeakerEndsTheirEarlierLine_AndKillingCharacterLinesEndsEach)
{
    // Lines that display forever do not run out, so whatever disappears here was ended by another
    // line or by a kill.
    StartWith(R"({"scrollSubtitles": false, "displayForever": true})");
    const Ref<Char> ann = AddJson(R"({"name": "Ann", "components": [{"type": "Char"}]})")->GetComponent<Char>();
    const Ref<Char> bob = AddJson(R"({"name": "Bob", "components": [{"type": "Char"}]})")->GetComponent<Char>();
    const std::shared_ptr<Speech> first = Say("One.", ann);
    const std::shared_ptr<Speech> narration = Say("Meanwhile.");
    const std::shared_ptr<Speech> second = Say("Two.", ann);
    // Ann's second line ended her first, while the narration between them, having no speaker, was
    // left alone.
    EXPECT_FALSE(first->isAlive);
    Say("Three.", bob);
    // The three are the narration, Ann's second line and Bob's.
    ASSERT_EQ(GetDialog()->speechList.size(), 3u);
    EXPECT_EQ(second->GetSpeaker(), "Ann");
    EXPECT_TRUE(GetDialog()->CharacterIsSpeaking(ann));

    GetDialog()->KillDialog(false, false, SpeechMenuLimit::All, SpeechMenuType::CharactersOnly);
    ASSERT_EQ(GetDialog()->speechList.size(), 1u);
    EXPECT_EQ(GetDialog()->GetLatestSpeech(), narration);
    EXPECT_FALSE(GetDialog()->CharacterIsSpeaking(bob));

    // This line went with the character lines above, so killing it again changes nothing and
    // warns.
    GetDialog()->KillDialog(second);
    EXPECT_THAT(TakeWarnings(),
                ElementsAre(StartsWith("Cannot kill dialog 'Two.' because it is not in the speech list.")));
}

// Puts a character's line and a narrated line through the same filters. Both are background
// speech, so BlockingOnly rejects the two and BackgroundOnly accepts them, whoever speaks.
TEST_F(SpeechTest, FiltersPickLinesBySpeakerAndBlocking)
{
    struct Case
    {
        SpeechMenuLimit limit;
        SpeechMenuType type;
        const char* characters;
        bool annPasses;
        bool narrationPasses;
    };
    const Case cases[] = {
        {SpeechMenuLimit::All, SpeechMenuType::NarrationOnly, "", false, true},
        {SpeechMenuLimit::All, SpeechMenuType::SpecificCharactersOnly, "Ann", true, false},
        {SpeechMenuLimit::All, SpeechMenuType::AllExceptSpecificCharacters, ";Ann;", false, false},
        {SpeechMenuLimit::BlockingOnly, SpeechMenuType::All, "", false, false},
        {SpeechMenuLimit::BackgroundOnly, SpeechMenuType::All, "", true, true},
    };
    StartWith(R"({"scrollSubtitles": false, "displayForever": true})");
    const Ref<Char> ann = AddJson(R"({"name": "Ann", "components": [{"type": "Char"}]})")->GetComponent<Char>();
    const std::shared_ptr<Speech> annLine = Say("Hello.", ann);
    const std::shared_ptr<Speech> narration = Say("Meanwhile.");
    ASSERT_TRUE(annLine->isBackground) << "outside a cutscene a line is background speech";
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.characters);
        EXPECT_EQ(annLine->HasConditions(each.limit, each.type, each.characters, SpeechProximityLimit::NoLimit, 0),
                  each.annPasses);
        EXPECT_EQ(narration->HasConditions(each.limit, each.type, each.characters, SpeechProximityLimit::NoLimit, 0),
                  each.narrationPasses);
    }
}

// Only the first of four attempts yields a line. A repeat is refused silently, by text with ID or
// by ID alone, while an unknown ID gives the single warning.
TEST_F(SpeechTest, ALineMarkedToBeSpokenOnceStartsOnlyOnce_AndEveryLineIsLogged)
{
    PatchManager("SpeechManager", R"({"lines": [{"lineID": 3, "text": "Only once.", "onlyPlaySpeechOnce": true}]})");
    Start();
    EXPECT_TRUE(VaraZirizev::GetDialog()->StartDialog({}, "Only once.", false, 3));
    EXPECT_FALSE(VaraZirizev::GetDialog()->StartDialog({}, "Only once.", false, 3));
    EXPECT_TRUE(VaraZirizev::GetDialog()->StartDialog({}, 3) == nullptr);
    EXPECT_TRUE(VaraZirizev::GetDialog()->StartDialog({}, 99) == nullptr);
    EXPECT_THAT(TakeWarnings(), ElementsAre(StartsWith("Cannot start dialog because the line ID 99 was not found")));

    const std::vector<SpeechLog> log = VaraZirizev::GetRuntimeVariables()->GetSpeechLog();
    // The refused attempts leave no entry.
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].fullText, "Only once.");
    EXPECT_EQ(log[0].speakerName, "Narrator");
    EXPECT_EQ(log[0].lineID, 3);
}

// Ann's object takes her AudioSource with it 0.3 s into a 1 s clip. The dialog must then finish
// the line without speaker or source, or it would stay in the list.
TEST_F(SpeechTest, ALineWhoseSpeakerIsDestroyedStillEnds)
{
    WriteContent("sound/line.wav", WavFile(1));
    StartWith(R"({"scrollSubtitles": true})");
    const Ref<GameObject> ann =
        AddJson(R"({"name": "Ann", "components": [{"type": "Char"}, {"type": "AudioSource", "playOnAwake": false}]})");
    const std::shared_ptr<Speech> line =
        GetDialog()->StartDialog(ann->GetComponent<Char>(), "Going.", false, -1, false, false,
                                 Engine::Assets::Load<Engine::AudioClip>("sound/line.wav"));
    ASSERT_TRUE(line->hasAudio);
    RunFor(0.3f);
    Engine::Destroy(ann);
    EXPECT_TRUE(RunUntil([&] { return GetDialog()->speechList.empty(); }, 10));
    EXPECT_FALSE(GetDialog()->AudioIsPlaying());
}

// The source volume is the speech option times the Sound's relative volume. Ann has no Sound and
// gets 0.8, Bob gets 0.8 * 0.5 = 0.4. After the option changes to 0.5 they get 0.5 and 0.25.
TEST_F(SpeechTest, ASpokenLineIsAsLoudAsTheSpeechOptionTimesTheSpeakersOwnSound)
{
    WriteContent("sound/line.wav", WavFile(1));
    StartWith("{}");
    Options::SetSpeechVolume(0.8f);
    // Ann has a plain source; Bob speaks through a sound of his own at half its volume.
    const Ref<GameObject> ann =
        AddJson(R"({"name": "Ann", "components": [{"type": "Char"}, {"type": "AudioSource", "playOnAwake": false}]})");
    const Ref<GameObject> bob = AddJson(R"({"name": "Bob", "components": [{"type": "Char"},
        {"type": "AudioSource", "playOnAwake": false}, {"type": "Sound", "soundType": "Speech", "relativeVolume": 0.5}]})");
    const auto speak = [&](const Ref<GameObject>& speaker) {
        const std::shared_ptr<Speech> line =
            GetDialog()->StartDialog(speaker->GetComponent<Char>(), "Listen.", true, -1, false, false,
                                     Engine::Assets::Load<Engine::AudioClip>("sound/line.wav"));
        EXPECT_TRUE(line && line->hasAudio) << speaker->Name();
    };
    speak(ann);
    speak(bob);
    const auto volumeOf = [](const Ref<GameObject>& speaker) {
        return speaker->GetComponent<Engine::AudioSource>()->volume;
    };
    EXPECT_FLOAT_EQ(volumeOf(ann), 0.8f);
    EXPECT_FLOAT_EQ(volumeOf(bob), 0.4f);
    // A further frame must not apply the relative volume again, which would bring Bob to 0.2.
    RunFrame();
    EXPECT_FLOAT_EQ(volumeOf(bob), 0.4f);

    // A new speech volume reaches the lines that play.
    Options::SetSpeechVolume(0.5f);
    RunFrame();
    EXPECT_FLOAT_EQ(volumeOf(ann), 0.5f);
    EXPECT_FLOAT_EQ(volumeOf(bob), 0.25f);
}

TEST_F(SpeechTest, ASpeakersOwnScrollClipSpeaksForHimWhereTheManagerHasNone)
{
    // Without a default sound the clip has nowhere to play, which the warning tells; the manager has no clip at all.
    WriteContent("sound/tick.wav", WavFile(0.05f));
    StartWith(R"({"scrollSubtitles": true, "textScrollSpeed": 50})");
    const Ref<Char> ann = AddJson(R"({"name": "Ann", "components": [{"type": "Char"}]})")->GetComponent<Char>();
    const Ref<Char> bob =
        AddJson(R"({"name": "Bob", "components": [{"type": "Char", "textScrollClip": "sound/tick.wav"}]})")
            ->GetComponent<Char>();

    // Ann has no clip of her own and the manager has none, so no tick is tried and nothing is
    // warned about.
    Say("Quiet words.", ann);
    RunFor(0.2f);
    EXPECT_THAT(TakeWarnings(), testing::IsEmpty());
    Say("Ticking words.", bob);
    RunFor(0.2f);
    EXPECT_THAT(TakeWarnings(), testing::Contains(StartsWith("Cannot play text scroll audio clip")));
}
