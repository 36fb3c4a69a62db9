/*
 * Checks how tokens and rich text tags in a line are parsed and what the scroll then shows. Tokens
 * are cut out of the text and leave positions, counted in characters of the cleaned text, at which
 * the scroll pauses, fires events or marks a continue point. Most tests start a scrolling
 * narration and step frames, while the parsing table builds a Speech directly. Token keys,
 * replacement handlers and language have to be in place before the line starts.
 */
#include "engine/audio/AudioSource.h"
#include "framework/core/EventManager.h"
#include "framework/core/StateHandler.h"
#include "framework/core/VaraZirizev.h"
#include "framework/interface/Dialog.h"
#include "framework/interface/SpeechManager.h"
#include "framework/save/Options.h"
#include "framework/save/OptionsData.h"
#include "tests/framework/audio/WavFile.h"
#include "tests/support/GameTest.h"

using namespace Ovix;
using testing::ElementsAre;
using testing::Pair;
using testing::StartsWith;

namespace
{

class SpeechTokens : public GameTest
{
protected:
    void SetUp() override { PatchManager("SettingsManager", R"({"movementMethod": "None"})"); }

    // The extra settings are JSON members without braces. They are joined to the defaults before
    // the game starts.
    Ref<Dialog> StartScrolling(std::string_view extra = {})
    {
        // The object is left open here and closed once the extra members are appended.
        std::string settings = R"({"scrollNarration": true, "textScrollSpeed": 20)";
        if (!extra.empty())
            settings += ", " + std::string(extra);
        PatchManager("SpeechManager", settings + "}");
        Start();
        return VaraZirizev::GetDialog();
    }

    /// What the line shows each time it changes, until it stops scrolling.
    std::vector<std::string> Shown(const std::shared_ptr<Speech>& line)
    {
        std::vector<std::string> shown;
        // The condition is tested before the frame runs, so the frame that completes the scroll is
        // still recorded. The frame cap stops a scroll that makes no progress.
        for (int frame = 0; frame < 2000 && line->isAlive && line->scrollAmount < 1; ++frame)
        {
            RunFrame();
            // The first frame is recorded even when the text is empty; after that only changes
            // are.
            if (shown.empty() || shown.back() != line->displayText)
                shown.push_back(line->displayText);
        }
        return shown;
    }
};

} // namespace

// Positions refer to the text after removal. In "Wait[wait:1.5] now[wait:x]" the gaps lie at 4 and
// 8 of "Wait now", and a wait whose value is not a number still makes a gap. A token without its
// closing bracket stays as plain text.
TEST_F(SpeechTokens, GapTokensAreTakenOutAndMarkTheirPlaces)
{
    struct Case
    {
        const char* text;
        const char* fullText;
        std::vector<int> gapIndices;
        int continueIndex;
        bool hold;
    };
    const Case cases[] = {
        {"Hello[wait]there", "Hellothere", {5}, -1, false},
        {"Wait[wait:1.5] now[wait:x]", "Wait now", {4, 8}, -1, false},
        {"Go[continue] on[wait]", "Go on", {5}, 2, false},
        {"Stay[hold]", "Stay", {}, 4, true},
        {"[wait]First", "First", {0}, -1, false},
        {"Open [wait and no end", "Open [wait and no end", {}, -1, false},
        {"Ünïcödé[wait]!", "Ünïcödé!", {7}, -1, false},
    };
    PatchManager("SpeechManager", R"({"scrollNarration": false})");
    Start();
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.text);
        const Speech line(each.text);
        EXPECT_EQ(line.FullText(), each.fullText);
        std::vector<int> gaps;
        for (const SpeechGap& gap : line.speechGaps)
            gaps.push_back(gap.characterIndex);
        EXPECT_EQ(gaps, each.gapIndices);
        EXPECT_EQ(line.continueIndex, each.continueIndex);
        EXPECT_EQ(line.holdForever, each.hold);
    }
}

// While the scroll is inside a tag, the closing tag is added to the shown text, so the markup
// stays balanced at each step. The tags do not count as characters: the continue mark lies at 6,
// after "Hi you".
TEST_F(SpeechTokens, TagsAreCutWellFormedAndTheContinueMarkMovesWithTheGaps)
{
    const Ref<Dialog> dialog = StartScrolling();
    const std::shared_ptr<Speech> line = dialog->StartDialog({}, "<b>Hi</b> <color=#ff0000>you</color>[continue]!");
    EXPECT_EQ(line->FullText(), "Hi you!");
    EXPECT_EQ(line->continueIndex, 6) << "after the tags came out";
    EXPECT_THAT(Shown(line),
                ElementsAre("", "<b>H</b>", "<b>Hi</b>", "<b>Hi</b> ", "<b>Hi</b> <color=#ff0000>y</color>",
                            "<b>Hi</b> <color=#ff0000>yo</color>", "<b>Hi</b> <color=#ff0000>you</color>",
                            "<b>Hi</b> <color=#ff0000>you</color>!"));
    EXPECT_TRUE(line->continueFromSpeech);
}

// "sizeable" begins like the size tag but lacks the sign after the name, so it stays in the text
// as written. The closing form of a tag drops the sign.
TEST_F(SpeechTokens, ATagWithAValueIsCutOnlyWhereItsNameEndsInTheSign)
{
    const Ref<Dialog> dialog = StartScrolling();
    const std::shared_ptr<Speech> line = dialog->StartDialog({}, "A <sizeable> <size=20>box</size>");
    EXPECT_EQ(line->FullText(), "A <sizeable> box");
    EXPECT_EQ(RichTextTag("color=").openTag, "<color=");
    EXPECT_EQ(RichTextTag("color=").closeTag, "</color>");
}

// Tokens at the same place fire in the order written: bell and light both follow "Ring". The last
// token has no text after it and must still fire before the line is over.
TEST_F(SpeechTokens, EventTokensFireInWrittenOrderWhenReached_AndAreReplacedInTheText)
{
    const Ref<Dialog> dialog = StartScrolling();
    // The empty key among the others must not disturb the matching.
    dialog->SetSpeechEventTokenKeys({"sound", "", "light"});
    std::vector<std::pair<std::string, std::string>> fired;
    const Subscription tokens =
        EventManager::OnSpeechToken_Alt.Subscribe([&](std::shared_ptr<Speech>, const std::string& key,
                                                      const std::string& value) { fired.emplace_back(key, value); });
    // Subscribed before the line starts, since the replaced text is checked right after
    // StartDialog with no frame in between. The empty string for other keys simply removes their
    // tokens.
    const Subscription replacing = EventManager::OnRequestSpeechTokenReplacement.Subscribe(
        [](std::shared_ptr<Speech>, const std::string& key, const std::string&) {
            return key == "light" ? std::string("*") : std::string();
        });

    const std::shared_ptr<Speech> line = dialog->StartDialog({}, "Ring[sound:bell][light:on] now[sound:gong]");
    EXPECT_EQ(line->FullText(), "Ring* now");
    RunUntil([&] { return !line->isAlive; }, 10);
    EXPECT_THAT(fired, ElementsAre(Pair("sound", "bell"), Pair("light", "on"), Pair("sound", "gong")));
}

// A speed of zero or below would leave the scroll unfinished for good, so the whole text is shown
// with a warning and the line ends in its time. Empty text has nothing to scroll and must end as
// well.
TEST_F(SpeechTokens, ALineThatCannotScrollIsShownWhole)
{
    struct Case
    {
        const char* speed;
        const char* text;
        bool warns;
    };
    const Case cases[] = {{"0", "Never ends?", true}, {"-5", "Never ends?", true}, {"20", "", false}};
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.speed);
        PatchManager("SpeechManager",
                     std::string(R"({"scrollNarration": true, "textScrollSpeed": )") + each.speed + "}");
        Start();
        const std::shared_ptr<Speech> line = VaraZirizev::GetDialog()->StartDialog({}, each.text);
        RunFrame();
        EXPECT_EQ(line->displayText, each.text);
        EXPECT_FALSE(line->IsScrolling());
        if (each.warns)
        {
            EXPECT_THAT(TakeWarnings(), ElementsAre(StartsWith("Text Scroll Speed must be greater than zero")));
        }
        EXPECT_TRUE(RunUntil([&] { return !line->isAlive; }, 5));
        Stop();
    }
}

// The checks at 0.9 s and 1.1 s bracket the 1 s wait, with room for a few frames on either side.
TEST_F(SpeechTokens, ATimedWaitPausesTheScrollForItsSeconds)
{
    const Ref<Dialog> dialog = StartScrolling();
    const std::shared_ptr<Speech> line = dialog->StartDialog({}, "Ab[wait:1]cd");
    ASSERT_TRUE(RunUntil([&] { return line->IsPaused(); }, 5));
    EXPECT_EQ(line->displayText, "Ab");
    RunFor(0.9f);
    EXPECT_TRUE(line->IsPaused());
    RunFor(0.2f);
    EXPECT_FALSE(line->IsPaused());
    ASSERT_TRUE(RunUntil([&] { return line->displayText == "Abcd"; }, 5));
}

// Needs no running game, so it uses no fixture. The IDs may come unsorted: {1, 3} leaves 0 free,
// while {0, 2, 1} has no hole and gives 3.
TEST(SpeechTags, ANewTagTakesTheLowestFreeID)
{
    const auto tags = [](std::initializer_list<int> ids) {
        std::vector<SpeechTag> list;
        for (int id : ids)
            list.push_back({id, "x"});
        return list;
    };
    EXPECT_EQ(SpeechTag::New({}).ID, 0);
    EXPECT_EQ(SpeechTag::New(tags({0, 1})).ID, 2);
    EXPECT_EQ(SpeechTag::New(tags({1, 3})).ID, 0);
    EXPECT_EQ(SpeechTag::New(tags({0, 2, 1})).ID, 3) << "not 2, which the second tag holds";
    EXPECT_EQ(SpeechTag::New(tags({0})).label, "");
}

// The cleaned text is "abcdef" with gaps at 2 and 4. Scrolling from the end meets 4 first, so the
// list is reversed, and the pauses show "ef" and then "cdef".
TEST_F(SpeechTokens, ARightToLeftLineScrollsFromItsEndAndPausesAtItsGaps)
{
    PatchManager("SpeechManager", R"({"scrollNarration": true, "textScrollSpeed": 20,
                                      "languages": ["Original", "Mirror"], "languageIsRightToLeft": [0, 1]})");
    Start();
    auto options = std::make_shared<OptionsData>();
    // Index 1 selects "Mirror", whose entry in languageIsRightToLeft is 1.
    options->language = 1;
    VaraZirizev::GetOptions()->optionsData = options;
    GetStateHandler()->SetEnforceCutsceneMode(true);
    const std::shared_ptr<Speech> line = VaraZirizev::GetDialog()->StartDialog({}, "ab[wait]cd[wait]ef");
    ASSERT_TRUE(line->isRTL);
    std::vector<int> gaps;
    for (const SpeechGap& gap : line->speechGaps)
        gaps.push_back(gap.characterIndex);
    EXPECT_THAT(gaps, ElementsAre(4, 2)) << "met from the end first";

    ASSERT_TRUE(RunUntil([&] { return line->IsPaused(); }, 5));
    EXPECT_EQ(line->displayText, "ef");
    line->Skip();
    ASSERT_TRUE(RunUntil([&] { return line->IsPaused(); }, 5));
    EXPECT_EQ(line->displayText, "cdef");
    line->Skip();
    ASSERT_TRUE(RunUntil([&] { return !line->IsScrolling(); }, 5));
    EXPECT_EQ(line->displayText, "abcdef");
}

TEST_F(SpeechTokens, EachNewCharacterTicksOnTheDefaultSound)
{
    WriteContent("sound/tick.wav", WavFile(0.01f));
    // The scene has to be written before the game starts, since it supplies the default sound on
    // which the ticks play.
    WriteGameScene("Main", R"({"name": "Speaker", "components": [{"type": "AudioSource", "playOnAwake": false},
                                                               {"type": "Sound"}]})",
                   R"("defaultSound": "Speaker")");
    const Ref<Dialog> dialog = StartScrolling(R"("narrationTextScrollCLip": "sound/tick.wav")");
    int ticks = 0;
    const Ref<Engine::AudioSource> speaker = Find<Engine::AudioSource>("Speaker");
    const std::shared_ptr<Speech> line = dialog->StartDialog({}, "Tick tock");
    std::string shown = line->displayText;
    while (line->IsScrolling())
    {
        RunFrame();
        // Looks for the sound in the very frame that changed the text, because the clip lasts only
        // 0.01 s.
        if (line->displayText != shown && line->IsScrolling())
        {
            ++ticks;
            EXPECT_TRUE(speaker->UpdateVoices(0)) << "a tick sounds on the default sound";
        }
        shown = line->displayText;
    }
    // "Tick tock" has nine characters, and the space ticks like the rest.
    EXPECT_EQ(ticks, 9);
}
