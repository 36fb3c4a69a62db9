/*
 * Checks how the text language is chosen at start and how the subtitle screen time factor follows
 * it. The fixture lists three languages and per-language factors; tests then start the game,
 * switch language through Options and read the result from the speech manager with Factor.
 */
#include "tests/support/PortingTest.h"

#include "framework/core/VaraZirizev.h"
#include "framework/interface/SpeechManager.h"
#include "framework/save/Options.h"
#include "porting/core/KSEngine.h"
#include "porting/core/OvixSubtitlesSettingsOverrides.h"
#include "porting/core/utils/Languages.h"

#include <gmock/gmock.h>

namespace Kestrum
{
namespace
{

class SubtitleTimingTest : public PortingTest
{
protected:
    SubtitleTimingTest()
    {
        PatchManager("SettingsManager", R"({"movementMethod": "None"})");
        // The indices run from 0, Original, to 2, German; the factor 0.1 is one that no test
        // expects to see.
        PatchManager("SpeechManager", R"({"languages": ["Original", "English", "German"], "screenTimeFactor": 0.1})");
        // German has its own 0.2. English is listed with -1, which is not above 0 and so counts as
        // no factor.
        PatchSettings(R"({"_subtitles": {"_languages": [{"OvixLangIndex": 2, "OvixScreenTimeFactor": 0.2},
                                                       {"OvixLangIndex": 1, "OvixScreenTimeFactor": -1}],
                                         "_defaultOvixScreenTimeFactor": 0.07}})");
    }

    static float Factor() { return Ovix::VaraZirizev::GetSpeechManager()->screenTimeFactor; }
};

TEST_F(SubtitleTimingTest, EachTextLanguageTakesItsFactorAndAnUnlistedOneTheSettingsDefault)
{
    Start();
    ASSERT_EQ(Ovix::Options::GetLanguage(), 1);
    EXPECT_FLOAT_EQ(Factor(), 0.07f) << "English lists no factor of its own above 0";
    Ovix::Options::SetLanguage(2);
    EXPECT_FLOAT_EQ(Factor(), 0.2f);
    Ovix::Options::SetLanguage(0);
    EXPECT_FLOAT_EQ(Factor(), 0.07f) << "the settings' default, not the designer's 0.1";

    Ovix::Options::SetLanguage(2);
    // The factor stands at 0.2 for German just before, so 0.07 shows that removal itself resets
    // it.
    Engine::DestroyImmediate(KSEngine::Instance()->GetComponent<OvixSubtitlesSettingsOverrides>());
    EXPECT_FLOAT_EQ(Factor(), 0.07f) << "gone, it leaves the default behind";
    // German again: a component still listening would bring back 0.2.
    Ovix::Options::SetLanguage(2);
    EXPECT_FLOAT_EQ(Factor(), 0.07f) << "and follows the language no more";
}

TEST_F(SubtitleTimingTest, TheLanguageStoredBeforeStartsWithItsFactor)
{
    Start();
    Ovix::Options::SetLanguage(2);
    RunFrame();
    Restart();
    EXPECT_FLOAT_EQ(Factor(), 0.2f);
}

TEST_F(SubtitleTimingTest, TheDevicesLanguagePicksAListedLanguageElseAValidFallbackElseTheDefaultAsItIs)
{
    struct Case
    {
        int listed;
        int fallback;
        int expected;
    };
    // With three languages, 2 is valid and taken. 5 is not, so the fallback 1 is used; when that
    // is 9, also out of range, the default 7 comes back without a range check.
    for (const Case& c : {Case{2, 1, 2}, Case{5, 1, 1}, Case{5, 9, 7}})
    {
        SCOPED_TRACE(std::to_string(c.listed) + " " + std::to_string(c.fallback));
        const Utils::Languages::LanguageMap table{{"German", c.listed}};
        Start();
        EXPECT_EQ(Utils::Languages::GetMostSuitableOvixLanguageIndex("German", table, c.fallback, 7), c.expected);
        Stop();
    }
}

TEST_F(SubtitleTimingTest, AFirstStartHandsAnInvalidFallbackToTheOptionsUnchanged)
{
    PatchSettings(R"({"_languages": {"_textLanguages": [{"Lang": "German", "Index": 2}],
                                     "_fallbackTextLanguageIndex": 9, "_fallbackVoiceOverLanguageIndex": 9}})");
    // French is not in the table, so the fallback 9 is used. No factor is listed for 9 either,
    // which leaves the default 0.07.
    SetSystemLanguage("French");
    Start();
    EXPECT_EQ(Ovix::Options::GetLanguage(), 9);
    EXPECT_FLOAT_EQ(Factor(), 0.07f);
}

} // namespace
} // namespace Kestrum
