/*
 * Checks when a skip ends a line, when it merely completes the scroll and when it is refused. The
 * fixture starts one line in cutscene or gameplay mode, and the tests call Skip on the returned
 * Speech and read its state directly. The mode is set before the line starts, because a line takes
 * its background flag from the mode at that moment and keeps it. Events and warnings show which
 * path a skip took.
 */
#include "framework/core/EventManager.h"
#include "framework/core/StateHandler.h"
#include "framework/core/VaraZirizev.h"
#include "framework/interface/Dialog.h"
#include "tests/support/GameTest.h"

using namespace Ovix;
using testing::ElementsAre;
using testing::StartsWith;

namespace
{

class SpeechSkipping : public GameTest
{
protected:
    void SetUp() override { PatchManager("SettingsManager", R"({"movementMethod": "None"})"); }

    /// A narrated line, spoken inside a scripted cutscene or in gameplay.
    std::shared_ptr<Speech> Start(std::string_view settings, bool inCutscene, const std::string& text = "Skip me.")
    {
        PatchManager("SpeechManager", settings);
        GameTest::Start();
        // Has to come before StartDialog, which decides there whether the line is background
        // speech.
        GetStateHandler()->SetEnforceCutsceneMode(inCutscene);
        std::shared_ptr<Speech> line = VaraZirizev::GetDialog()->StartDialog({}, text);
        // A few frames let the line get under way before a test skips it.
        RunFrames(5);
        return line;
    }
};

} // namespace

// In a cutscene allowSpeechSkipping alone decides. In gameplay both settings must be on, so the
// gameplay setting without the general one ends nothing.
TEST_F(SpeechSkipping, ASkipEndsALineOnlyWhereSkippingIsAllowedForIt)
{
    struct Case
    {
        const char* settings;
        bool inCutscene;
        bool ends;
    };
    const Case cases[] = {
        {R"({"allowSpeechSkipping": true, "allowGameplaySpeechSkipping": false})", true, true},
        {R"({"allowSpeechSkipping": false, "allowGameplaySpeechSkipping": false})", true, false},
        {R"({"allowSpeechSkipping": true, "allowGameplaySpeechSkipping": false})", false, false},
        {R"({"allowSpeechSkipping": true, "allowGameplaySpeechSkipping": true})", false, true},
        {R"({"allowSpeechSkipping": false, "allowGameplaySpeechSkipping": true})", false, false},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(std::string(each.settings) + (each.inCutscene ? " in a cutscene" : " in gameplay"));
        const std::shared_ptr<Speech> line = Start(each.settings, each.inCutscene);
        EXPECT_EQ(line->isBackground, !each.inCutscene);
        line->Skip();
        EXPECT_EQ(!line->isAlive, each.ends);
        // The next case patches new settings and starts the game again.
        Stop();
    }
}

// The first skip completes the scroll and reports true, the second ends the line and reports
// false. The last part starts a blocking line and then leaves the cutscene, so the skip is refused
// with a warning.
TEST_F(SpeechSkipping, AForeverLineIsSkippedOnlyInACutscene_FirstToTheEndOfItsScroll)
{
    std::vector<bool> skips;
    // Declared after the vector it writes to, so it is destroyed before it.
    const Subscription subscription = EventManager::OnSkipSpeech.Subscribe(
        [&](std::shared_ptr<Speech>, bool justCompletingScroll) { skips.push_back(justCompletingScroll); });

    std::shared_ptr<Speech> line = Start(R"({"displayForever": true, "scrollNarration": true, "textScrollSpeed": 2,
                                            "endScrollBeforeSkip": true})",
                                         true, "A long line that scrolls.");
    // The slow scroll speed leaves text to come after the five frames, which the first skip needs
    // in order to have something to complete.
    ASSERT_TRUE(line->IsScrolling());
    line->Skip();
    EXPECT_FALSE(line->IsScrolling());
    EXPECT_EQ(line->displayText, "A long line that scrolls.");
    RunFor(20);
    EXPECT_TRUE(line->isAlive) << "it stays until skipped";
    line->Skip();
    EXPECT_FALSE(line->isAlive);
    EXPECT_THAT(skips, ElementsAre(true, false));
    Stop();

    line = Start(R"({"displayForever": true, "scrollNarration": false})", true);
    // The line keeps its blocking flag from the start while the game state no longer matches it.
    GetStateHandler()->SetEnforceCutsceneMode(false);
    line->Skip();
    EXPECT_TRUE(line->isAlive);
    EXPECT_THAT(TakeWarnings(), ElementsAre(StartsWith("Cannot skip the line Skip me. because it is not background "
                                                       "speech but the gameState is not a Cutscene!")));
}

// One skip carries the scroll past the event token, which still fires, and past the 3 s gap, and
// stops at the indefinite wait. The next skip releases that wait, and one more shows the remaining
// text.
TEST_F(SpeechSkipping, SkippingAScrollRunsThroughTimedGapsToTheNextWait)
{
    std::vector<std::string> fired;
    const Subscription subscription = EventManager::OnSpeechToken_Alt.Subscribe(
        [&](std::shared_ptr<Speech>, const std::string&, const std::string& value) { fired.push_back(value); });
    PatchManager("SpeechManager", R"({"allowSpeechSkipping": true, "endScrollBeforeSkip": true,
                                      "scrollNarration": true, "textScrollSpeed": 2})");
    GameTest::Start();
    // The keys must be known before the line starts, as its text is parsed for tokens then.
    VaraZirizev::GetDialog()->SetSpeechEventTokenKeys({"cue"});
    GetStateHandler()->SetEnforceCutsceneMode(true);
    const std::shared_ptr<Speech> line =
        VaraZirizev::GetDialog()->StartDialog({}, "One[cue:a] two[wait:3] three[wait] four");
    RunFrame();
    line->Skip();
    EXPECT_TRUE(line->IsPaused());
    EXPECT_TRUE(line->pauseIsIndefinite);
    EXPECT_EQ(line->displayText, "One two three");
    // The value arrives once, although the skip jumped over the place of its token.
    EXPECT_THAT(fired, ElementsAre("a"));

    // Releasing the pause does not complete the scroll, so a further skip is needed for " four".
    line->Skip();
    EXPECT_FALSE(line->IsPaused());
    line->Skip();
    EXPECT_FALSE(line->IsScrolling());
    EXPECT_EQ(line->displayText, "One two three four");
    EXPECT_TRUE(line->isAlive) << "its time was extended for the text it skipped";
    EXPECT_TRUE(RunUntil([&] { return !line->isAlive; }, 10));
}
