/*
 * Checks how the settings asset turns its raw rows into the values that the rest of the porting
 * layer reads. The first tests build single sections directly, without a running game; those on
 * the SettingsAsset fixture patch the asset, start the game and read through KSEngine::Settings.
 * They cover the table of input actions, the subtitle factors for each language, the language
 * lists and the list getters.
 */
#include "tests/support/PortingTest.h"

#include "framework/save/Options.h"
#include "porting/core/KSEngine.h"
#include "porting/core/KSSettings.h"
#include "porting/services/Achievement.h"

#include <gmock/gmock.h>

namespace Kestrum
{
namespace
{

using InputSystem::Action;
using SettingsInternals::AutorepeatOpt;
using SettingsInternals::InputActionSettings;
using SettingsInternals::InputActionUI;
using testing::ElementsAre;
using testing::Pair;

// Delay and rate default to -1, so a row that leaves them out gives no usable timing of its own.
InputActionUI Row(std::string action, bool enabled, AutorepeatOpt autorepeat, float delay = -1, float rate = -1)
{
    return {std::move(action), enabled, autorepeat, delay, rate};
}

// Uses the action's value as the index, which holds because the table has one entry per action in
// order, as the next test checks. The result refers into the vector passed in, so that vector must
// outlive it.
const InputActionSettings& Of(const std::vector<InputActionSettings>& settings, Action action)
{
    return settings[static_cast<int>(action)];
}

TEST(InputActionTable, ActionsWithoutARowAreEnabledWithoutAutorepeat)
{
    const std::vector<InputActionSettings> settings = SettingsInternals::Input{}.ActionSettings();
    // The loop below indexes up to 31, so a wrong size has to end the test here.
    ASSERT_EQ(settings.size(), 32u);
    for (int value = 0; value < 32; ++value)
    {
        EXPECT_EQ(static_cast<int>(settings[value].Action), value);
        EXPECT_TRUE(settings[value].Enabled);
        // A negative delay stands for no autorepeat.
        EXPECT_LT(settings[value].AutorepeatDelay, 0);
    }
}

TEST(InputActionTable, RowsSetTheirActionsAndALaterRowOverridesAnEarlierOne)
{
    SettingsInternals::Input input;
    // Rows are applied from top to bottom, so their order matters: UICancel and SkipSpeech are
    // each listed twice on purpose to show what the later row replaces.
    input._inputActionsUI = {
        Row("UIVertical", true, AutorepeatOpt::Enabled),
        Row("UIHorizontal", true, AutorepeatOpt::Override, 0.25f, 10),
        Row("UICancel", true, AutorepeatOpt::Override, 0.5f, 4),
        Row("UICancel", true, AutorepeatOpt::Override, -1, 3),
        Row("SkipSpeech", true, AutorepeatOpt::Enabled),
        Row("SkipSpeech", false, AutorepeatOpt::Disabled),
        Row("skipspeech", false, AutorepeatOpt::Enabled),
        Row("NoSuchAction", false, AutorepeatOpt::Enabled),
    };
    const std::vector<InputActionSettings> settings = input.ActionSettings();

    // The row gives no timing, so Enabled brings the standard delay of 0.67 and rate of 6.
    // Override takes the row's own numbers, as UIHorizontal shows.
    EXPECT_FLOAT_EQ(Of(settings, Action::UIVertical).AutorepeatDelay, 0.67f);
    EXPECT_FLOAT_EQ(Of(settings, Action::UIVertical).AutorepeatRate, 6);
    EXPECT_FLOAT_EQ(Of(settings, Action::UIHorizontal).AutorepeatDelay, 0.25f);
    EXPECT_FLOAT_EQ(Of(settings, Action::UIHorizontal).AutorepeatRate, 10);
    // Override with a negative delay switches autorepeat off.
    EXPECT_LT(Of(settings, Action::UICancel).AutorepeatDelay, 0);
    // The second UICancel row replaces the rate of 4 by its 3 even though its delay switches
    // autorepeat off.
    EXPECT_FLOAT_EQ(Of(settings, Action::UICancel).AutorepeatRate, 3);
    // A later Disabled row decides Enabled but keeps the earlier row's autorepeat.
    EXPECT_FALSE(Of(settings, Action::SkipSpeech).Enabled);
    EXPECT_FLOAT_EQ(Of(settings, Action::SkipSpeech).AutorepeatDelay, 0.67f);
    // Names are matched exactly; unknown ones are passed over.
    for (const InputActionSettings& entry : settings)
    {
        // SkipSpeech is the only action that a matching row disables. Had the misspelt or unknown
        // names, both set to false, hit another entry, it would show here.
        if (entry.Action != Action::SkipSpeech)
        {
            EXPECT_TRUE(entry.Enabled) << static_cast<int>(entry.Action);
        }
    }
}

TEST(InputActionTable, ARowMadeForAnActionStartsEnabledWithoutAutorepeat)
{
    const InputActionUI row = InputActionUI::For(Action::InteractionA_Mouse);
    // The row stores the action by name, spelt as the enumerator is, because rows are matched to
    // actions by that text.
    EXPECT_EQ(row.ActionId, "InteractionA_Mouse");
    EXPECT_TRUE(row.Enabled);
    EXPECT_EQ(row.Autorepeat, AutorepeatOpt::Disabled);
    EXPECT_FLOAT_EQ(row.AutorepeatDelay, -1);
    EXPECT_FLOAT_EQ(row.AutorepeatRate, -1);
}

TEST(SettingsSections, AchievementsWithoutALinkedAssetAreNone)
{
    // The section is made on its own with nothing linked, so both getters must cope with the
    // missing asset.
    const SettingsInternals::AchievementModule module;
    EXPECT_EQ(module.AchievementsLength(), 0);
    EXPECT_TRUE(module.Achievements().empty());
}

class SettingsAsset : public PortingTest
{
protected:
    // The language indices in these tests refer to this order: 1 is English and 2 is German.
    SettingsAsset() { PatchManager("SpeechManager", R"({"languages": ["Original", "English", "German"]})"); }
};

TEST_F(SettingsAsset, ScreenTimeFactorsSkipNonPositiveEntriesAndANegativeLanguageMeansTheCurrentOne)
{
    PatchSettings(R"({"_subtitles": {"_languages": [
        {"OvixLangIndex": 2, "OvixScreenTimeFactor": 0, "LipSyncWordsPerMinute": -1},
        {"OvixLangIndex": 2, "OvixScreenTimeFactor": 0.08, "LipSyncWordsPerMinute": 150},
        {"OvixLangIndex": 1, "OvixScreenTimeFactor": -1}]}})");
    Start();
    const SettingsInternals::Subtitles& subtitles = KSEngine::Settings()->Subtitles();
    // The first entry for language 2 has a factor of 0 and is passed over, so the second one
    // supplies 0.08. The words per minute skip the -1 in the same way and give 150.
    EXPECT_FLOAT_EQ(subtitles.GetScreenTimeFactor(2), 0.08f);
    EXPECT_FLOAT_EQ(subtitles.GetLipSyncWordsPerMinuteFactor(2), 150);
    // The only entry for language 1 has a negative factor, so the default of 0.05 is used; the
    // words per minute default to 1.
    EXPECT_FLOAT_EQ(subtitles.GetScreenTimeFactor(1), 0.05f);
    EXPECT_FLOAT_EQ(subtitles.GetLipSyncWordsPerMinuteFactor(1), 1);

    Ovix::Options::SetLanguage(2);
    // The current language is looked up at each call, so the same object answers differently after
    // SetLanguage.
    EXPECT_FLOAT_EQ(subtitles.GetScreenTimeFactor(-1), 0.08f);
    Ovix::Options::SetLanguage(1);
    EXPECT_FLOAT_EQ(subtitles.GetScreenTimeFactor(-1), 0.05f);
}

TEST_F(SettingsAsset, ALanguageListedTwiceKeepsItsFirstEntryAfterAWarning)
{
    PatchSettings(R"({"_languages": {"_textLanguages": [{"Lang": "German", "Index": 2}, {"Lang": "French", "Index": 1},
                                                        {"Lang": "German", "Index": 1}]}})");
    // With shared languages the voice list would decide the text language as well. Separating them
    // lets the text list under test decide.
    PatchManager("SpeechManager", R"({"separateVoiceAndTextLanguages": true})");
    SetSystemLanguage("German");
    Start();
    EXPECT_EQ(Ovix::Options::GetLanguage(), 2);
    EXPECT_THAT(Warnings(), testing::Contains("KSSettings: Languages._textLanguages: \"German\" is listed twice; the "
                                              "first entry, index 2, is used"));
    // The map is ordered by name, so French comes before German. German keeps the 2 of its first
    // entry, not the 1 of its later one.
    EXPECT_THAT(*KSEngine::Settings()->Languages().TextLanguages(), ElementsAre(Pair("French", 1), Pair("German", 2)));
    // No voice-over list was patched, and the getter then returns an empty pointer, so callers
    // have to check before they dereference it.
    EXPECT_FALSE(KSEngine::Settings()->Languages().VoiceOverLanguages());
}

TEST_F(SettingsAsset, ListGettersHandOutCopies)
{
    PatchSettings(R"({"_screen": {"_resolutions": [[1280, 720], [1024, 768]]},
                      "_borders": {"_movieScenes": ["Intro"]}})");
    Start();
    const Ref<KSSettings> settings = KSEngine::Settings();
    // Taken by value on purpose: the test then empties this list and adds to the scenes, and reads
    // both again from the settings.
    std::vector<SettingsInternals::ScreenSize> resolutions = settings->Screen().Resolutions();
    ASSERT_EQ(resolutions.size(), 2u);
    EXPECT_EQ(resolutions[1], (SettingsInternals::ScreenSize{1024, 768}));
    resolutions.clear();
    std::vector<std::string> scenes = settings->Borders().MovieScenes();
    scenes.push_back("Harbour");
    // The asset still has its two sizes and one scene, so changes to a returned list do not reach
    // the shared settings.
    EXPECT_EQ(settings->Screen().Resolutions().size(), 2u);
    EXPECT_EQ(settings->Borders().MovieScenes().size(), 1u);
}

} // namespace
} // namespace Kestrum
