/*
 * Exercises runtime translation, the CSV grids it reads, and the lookup of speech audio and
 * lip-sync files. Three fixtures build on LanguagesGame and differ in their speech data: plain
 * lines, files found by naming convention, and files held in asset bundles. A test usually imports
 * or selects a language, asks for a text or clip, and then takes the logged messages to see why
 * that result came back. Language index 0 is the untranslated text, so translations start at index
 * 1. Content files are written before the game starts, and bundle tests must run frames before the
 * loaded assets can be used.
 */
#include "tests/framework/core/LanguagesGame.h"
#include "tests/support/WavFile.h"

#include "engine/assets/AssetBundle.h"
#include "engine/assets/TextAsset.h"
#include "engine/audio/AudioClip.h"
#include "framework/characters/Char.h"
#include "framework/core/AdvGame.h"
#include "framework/core/CSVReader.h"
#include "framework/core/CustomTranslatableExample.h"
#include "framework/save/MainData.h"

#include <cstdint>

using Ovix::CSVFormat;
using Ovix::CSVReader;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace
{

/// A short silent mono clip in 16-bit PCM.
std::string SilentWav()
{
    return MonoWav(8000, std::vector<std::int16_t>(80));
}

// Starts the game with the default speech lines. The class shares its name with the inherited
// accessor, so inside it a bare Languages means the class, and the accessor has to be called as
// LanguagesGame::Languages().
class Languages : public LanguagesGame
{
protected:
    Languages() { StartGame(); }

    // Imports under the fixed source name Greetings, which the warnings repeat. Column 0 holds the
    // line IDs, so text columns start at 1.
    void Import(std::string_view csv, const std::string& language, int column, bool ignoreEmptyCells = false,
                bool isRTL = false)
    {
        LanguagesGame::Languages()->ImportRuntimeTranslation(csv, "Greetings", language, column, ignoreEmptyCells,
                                                             isRTL);
    }
};

} // namespace

TEST_F(Languages, AnImportedLanguageShowsItsLinesAndSurvivesSwitchingLanguage)
{
    // The [break] token in a cell turns into a line break when the text is shown.
    Import("ID|English|French\n5|Hello|Salut[break]toi", "French", 2);
    EXPECT_THAT(TakeInfos(), ElementsAre(HasSubstr("Created new language French")));
    EXPECT_THAT(LanguagesGame::Languages()->Languages(), ElementsAre("English", "French"));

    SelectLanguage(1);
    EXPECT_EQ(Ovix::AdvGame::ConvertTokens("[line:5]"), "Salut\ntoi");
    SelectLanguage(0);
    EXPECT_EQ(Ovix::AdvGame::ConvertTokens("[line:5]"), "Hello");
    // Changing language rebuilds the line table from the speech manager, which shares the imported texts.
    SelectLanguage(1);
    EXPECT_EQ(Ovix::AdvGame::ConvertTokens("[line:5]"), "Salut\ntoi");
    // A line missing from the file starts as a copy of the untranslated text.
    EXPECT_EQ(LanguagesGame::Languages()->GetTranslation("Ahoy", 12, 1), "Ahoy");
}

TEST_F(Languages, AColumnPastTheLastRealOneWarnsAndChangesNothing)
{
    Import("ID|English|French\n5|Hello|Salut", "French", 2);
    // Drops the message about creating the language, so that the later checks see only what the
    // second import logs.
    TakeInfos();

    // The table has three real columns, 0 to 2; a fourth, empty one is only the grid's spare.
    Import("ID|English|French\n5|Hello|Bonjour", "French", 3);
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("Cannot import translation file, as it does not have enough "
                                                      "columns - searching for column index 3")));
    // The refused import leaves the first text in place, so Bonjour never arrives.
    EXPECT_EQ(LanguagesGame::Languages()->GetTranslation("Hello", 5, 1), "Salut");
    TakeInfos();
}

TEST_F(Languages, ImportingReportsBadRowsAndKeepsTheRest)
{
    // Column 0 is refused before anything is created, so English is still the only language
    // afterwards.
    Import("ID|French\n5|Salut", "French", 0);
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("Error importing language from Greetings - newTextColumn must be "
                                                      "greater than zero, as the first column is reserved for ID "
                                                      "numbers.")));
    EXPECT_THAT(LanguagesGame::Languages()->Languages(), ElementsAre("English"));

    Import("ID|French\r\nfive|Cinq\r\n\r\n5|Salut\r\n12|", "French", 1, true, true);
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("Error importing translation (ID:five) on row #1.")));
    EXPECT_EQ(LanguagesGame::Languages()->GetTranslation("Hello", 5, 1), "Salut");
    // An empty cell is passed over when asked, so the line keeps its copy of the untranslated text.
    EXPECT_EQ(LanguagesGame::Languages()->GetTranslation("Ahoy", 12, 1), "Ahoy");
    EXPECT_TRUE(LanguagesGame::Languages()->LanguageReadsRightToLeft("French"));

    Import("ID|French\n12|", "French", 1, false, false);
    // Two messages are expected because the one from the import before was never taken.
    EXPECT_THAT(TakeInfos(),
                ElementsAre(HasSubstr("Created new language French"), HasSubstr("Updated language French")));
    EXPECT_EQ(LanguagesGame::Languages()->GetTranslation("Ahoy", 12, 1), "");
    EXPECT_FALSE(LanguagesGame::Languages()->LanguageReadsRightToLeft(1));
}

TEST_F(Languages, AShortTranslationListIsPaddedWithTheTextAndTheFirstOfTwoLinesWins)
{
    // Line 5 has no translations at all, and a second line with the same ID.
    LanguagesGame::Languages()->UpdateRuntimeTranslation(5, 2, "Hallo");
    // Language 2 is stored at position 1 of the list, as language 0 has no entry. Position 0, for
    // language 1, had nothing and is filled with the untranslated Hello.
    EXPECT_EQ(LanguagesGame::Languages()->GetTranslations(5), (std::vector<std::string>{"Hello", "Hallo"}));
    EXPECT_EQ(Speech()->GetLine(5)->text, "Hello");
    // The speech manager's own line shows the same list, so an update at runtime reaches the
    // manager's data too.
    EXPECT_EQ(*Speech()->GetLine(5)->translationText, (std::vector<std::string>{"Hello", "Hallo"}));

    // Index 0 stands for the text itself, which can't be replaced this way.
    LanguagesGame::Languages()->UpdateRuntimeTranslation(5, 0, "Nope");
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("The language index must be greater than zero.")));
    EXPECT_EQ(LanguagesGame::Languages()->GetTranslations(-1), std::nullopt);
    EXPECT_EQ(LanguagesGame::Languages()->GetTranslations(99), std::nullopt);
}

TEST_F(Languages, TranslationsSayWhyTheyFallBack)
{
    // An empty info or warning means that no such message may be logged, so silent fallbacks are
    // checked as strictly as reported ones.
    struct Case
    {
        std::string text;
        int lineID;
        int language;
        std::string expected;
        std::string info;
        std::string warning;
    };
    const Case cases[] = {
        {"Cast off", 20, 0, "Cast off", "", ""},
        {"Cast off", 20, 1, "Larguez", "", ""},
        {"", 20, 1, "", "", ""},
        {"Cast off", 20, 2, "", "", "A translation is being requested that does not exist!"},
        {"Hi", -1, 2, "Hi",
         "Cannot find translation for 'Hi' because the text has not been added to the Speech "
         "Manager.",
         ""},
        {"Hi", 77, 1, "Hi", "",
         "Cannot find translation for 'Hi' because it's Line ID (77) was not found in the "
         "Speech Manager."},
        // Not in the line table, since only speech is translated, but known to the speech manager.
        {"Harbour gate", 30, 1, "Harbour gate", "", ""},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.text + " " + std::to_string(each.lineID) + " " + std::to_string(each.language));
        EXPECT_EQ(LanguagesGame::Languages()->GetTranslation(each.text, each.lineID, each.language), each.expected);
        const auto expectOne = [](const std::vector<std::string>& messages, const std::string& expected) {
            if (expected.empty())
                EXPECT_THAT(messages, IsEmpty());
            else
                EXPECT_THAT(messages, ElementsAre(HasSubstr(expected)));
        };
        // Both logs are emptied on each pass, so a message can't spill into the next case.
        expectOne(TakeInfos(), each.info);
        expectOne(TakeWarnings(), each.warning);
    }

    // The text type decides before the line is looked up: Hotspot isn't among the translatable
    // types of this speech data, so the same line that gives Larguez as speech comes back
    // untranslated.
    EXPECT_EQ(LanguagesGame::Languages()->GetTranslation("Cast off", 20, 1, Ovix::Ovix_TextType::Hotspot), "Cast off");
    EXPECT_EQ(LanguagesGame::Languages()->GetTranslation("Cast off", 20, 1, Ovix::Ovix_TextType::Speech), "Larguez");
}

TEST_F(Languages, ATranslatableObjectIsShownInTheCurrentLanguage)
{
    const auto example = Add<Ovix::CustomTranslatableExample>("Sign");
    example->myCustomText = "Cast off";
    example->myCustomLineID = 20;
    EXPECT_EQ(LanguagesGame::Languages()->GetTranslatableText(*example), "Cast off");
    SelectLanguage(1);
    EXPECT_EQ(LanguagesGame::Languages()->GetTranslatableText(*example), "Larguez");

    // Only an ID is passed here, so there is no text to fall back on and the result is empty.
    EXPECT_EQ(LanguagesGame::Languages()->GetCurrentLanguageText(99), "");
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("Cannot find translation for line ID 99 because it was not "
                                                      "found in the Speech Manager.")));
}

TEST_F(Languages, RightToLeftFallsBackOnTheFirstLanguage)
{
    auto& languages = *LanguagesGame::Languages();
    // The first language is made right-to-left so that a fallback shows: the unknown index 9, the
    // unknown name and the empty name give true, while the known French gives its own false.
    languages.languages = {"Arabic", "English", "French"};
    languages.languageIsRightToLeft = {1, 0, 0};
    EXPECT_TRUE(languages.LanguageReadsRightToLeft(9));
    EXPECT_TRUE(languages.LanguageReadsRightToLeft("Klingon"));
    EXPECT_TRUE(languages.LanguageReadsRightToLeft(""));
    EXPECT_FALSE(languages.LanguageReadsRightToLeft("French"));

    // With no flags left, the query puts in a single 0 for the first language and answers false
    // from it.
    languages.languageIsRightToLeft.clear();
    EXPECT_FALSE(languages.LanguageReadsRightToLeft(2));
    EXPECT_THAT(languages.languageIsRightToLeft, ElementsAre(0));
}

TEST_F(Languages, ALineMarkedToBeSpokenOnceIsRefusedAfterwardsAlsoAfterALoad)
{
    auto& languages = *LanguagesGame::Languages();
    EXPECT_TRUE(languages.MarkLineAsSpoken(-1));
    EXPECT_TRUE(languages.MarkLineAsSpoken(5));
    EXPECT_TRUE(languages.MarkLineAsSpoken(5));
    EXPECT_TRUE(languages.MarkLineAsSpoken(12));
    EXPECT_FALSE(languages.MarkLineAsSpoken(12));

    Ovix::MainData saved;
    languages.SaveMainData(saved);
    EXPECT_EQ(saved.spokenLinesData, "12");
    languages.ClearSpokenLines();
    EXPECT_TRUE(languages.MarkLineAsSpoken(12));

    // The text becomes "12:x::-3:40". The parts that are no number, empty or negative are passed
    // over, leaving 12 and 40; 12 was also marked just before the load, yet it appears once.
    saved.spokenLinesData += ":x::-3:40";
    languages.LoadMainData(saved);
    EXPECT_THAT(languages.spokenOnceSpeechLineIDs, ElementsAre(12, 40));
    EXPECT_FALSE(languages.MarkLineAsSpoken(12));
}

TEST(CsvGrids, TheBarFormKeepsCommasAndHasASpareColumnAndRow)
{
    const CSVReader::Grid grid = CSVReader::SplitCsvGrid("ID|English|French\n5|Hello, you|Bonjour, toi");
    // The grid is indexed by column first, then row. Three columns and two lines give a size of 4
    // by 3, since one empty column and one empty row are added.
    ASSERT_EQ(grid.size(), 4u);
    ASSERT_EQ(grid[0].size(), 3u);
    EXPECT_EQ(grid[2][1], "Bonjour, toi");
    EXPECT_EQ(grid[3][1], "");
    EXPECT_EQ(grid[0][2], "");

    // Empty lines count as rows, and a short line leaves its missing cells empty.
    const CSVReader::Grid ragged = CSVReader::SplitCsvGrid("a|b\r\n\rc");
    // A \r\n pair is one line break and a lone \r another, so the lines are "a|b", an empty one
    // and "c". With the spare row that makes four cells per column.
    ASSERT_EQ(ragged.size(), 3u);
    EXPECT_THAT(ragged[0], ElementsAre("a", "", "c", ""));
    EXPECT_THAT(ragged[1], ElementsAre("b", "", "", ""));
}

TEST(CsvGrids, TheCommaFormUnquotesCellsAndDropsCellsBeyondTheHeader)
{
    const CSVReader::Grid grid =
        CSVReader::SplitCsvGrid("ID,Text,Note\n\n7,\"Say \"\"hi\"\", then go\",x,extra", CSVFormat::Standard);
    // Unlike the bar form, this one drops the empty line: the header, one record and the spare row
    // make 3 rows. Inside quotes a comma is plain text and a doubled quote stands for one. The
    // header sets three columns, so "extra" is lost and the fourth column is the empty spare.
    ASSERT_EQ(grid.size(), 4u);
    ASSERT_EQ(grid[1].size(), 3u);
    EXPECT_EQ(grid[1][1], "Say \"hi\", then go");
    EXPECT_EQ(grid[2][1], "x");
    EXPECT_EQ(grid[3][1], "");
}

TEST_F(Languages, WrittenTablesQuoteOrLeaveOutWhatTheirFormCannotHold)
{
    const std::vector<std::vector<std::string>> rows = {{"ID", "Text"}, {"1", "a, \"b\""}, {"2", "x|y"}, {"3", "z"}};
    // A cell with a comma or quote is put in quotes and its own quotes are doubled. The bar needs
    // no such care here.
    EXPECT_EQ(CSVReader::CreateCSVGrid(rows, CSVFormat::Standard), "ID,Text\n1,\"a, \"\"b\"\"\"\n2,x|y\n3,z");
    // The bar form has no quoting, so a row whose text contains a bar can't be written and is left
    // out whole, with a warning. The commas and quotes of row 1 pass through as they are.
    EXPECT_EQ(CSVReader::CreateCSVGrid(rows, CSVFormat::Legacy), "ID|Text\n1|a, \"b\"\n3|z");
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("Skipping CSV export of text 'x|y' on row #2 because it "
                                                      "contains the character '|'.")));
}

namespace
{

class SpeechFiles : public LanguagesGame
{
protected:
    SpeechFiles()
        : LanguagesGame(R"({"type": "SpeechManager", "languages": ["English", "German"],
            "referenceSpeechFiles": "ByNamingConvention", "fallbackAudio": true,
            "lines": [
                {"lineID": 12, "text": "Ahoy"},
                {"lineID": 14, "owner": "Mr. £Zoë", "text": "Hm", "customFilename": "Hum"},
                {"lineID": 16, "isPlayer": true, "owner": "Player", "text": "Me"}
            ]})")
    {
        WriteContent("resources/Speech/Narrator12.wav", SilentWav());
        WriteContent("resources/Speech/German/Narrator12.wav", SilentWav());
        WriteContent("resources/Speech/Player16.wav", SilentWav());
        StartGame();
    }
};

} // namespace

TEST_F(SpeechFiles, NamesFollowTheSpeakerLanguageAndFolders)
{
    const Ovix::SpeechManager& speech = *Speech();
    // A line without an owner is named after the narrator, followed by its ID.
    EXPECT_EQ(speech.GetLine(12)->GetAutoAssetPathAndName("", false), "Speech/Narrator12");
    EXPECT_EQ(speech.GetLine(12)->GetAutoAssetPathAndName("German", true), "Lipsync/German/Narrator12");
    // A custom name holds unless a speaker's name overrides it, which recorded files rely on.
    EXPECT_EQ(speech.GetLine(14)->GetAutoAssetPathAndName("", false), "Speech/Hum");
    // Overriding the speaker sets the custom name Hum aside and returns to owner plus ID. The full
    // stop and the pound sign each become an underscore, while the space and the ë stay.
    EXPECT_EQ(speech.GetLine(14)->GetAutoAssetPathAndName("", false, "Zoë"), "Speech/Mr_ _Zoë14");

    Speech()->placeAudioInSubfolders = true;
    // With audio no longer translated, German adds no folder of its own; the subfolder in the
    // result is the speaker's.
    Speech()->translateAudio = false;
    EXPECT_EQ(speech.GetLine(14)->GetAutoAssetPathAndName("German", false), "Speech/Mr_ _Zoë/Hum");
    EXPECT_EQ(speech.GetLine(16)->GetAutoAssetPathAndName("", false), "Speech/Player/Player16");
    EXPECT_EQ(speech.GetLineFilename(99), "");
    EXPECT_EQ(speech.GetAutoAssetPathAndName(99, {}, "", false), "");
    // The slash, quote and pound sign are replaced, but the euro sign is kept.
    EXPECT_EQ(Ovix::SpeechLine::ReplaceBadChars("a/b\"c£d€e"), "a_b_c_d€e");
}

TEST_F(SpeechFiles, AClipIsFoundByItsNameAndFallsBackOnTheFirstLanguage)
{
    auto& languages = *LanguagesGame::Languages();
    const Engine::Ref<Engine::AudioClip> english = languages.GetSpeechAudioClip(12, {});
    ASSERT_TRUE(english);
    EXPECT_EQ(english->SourcePath(), "resources/Speech/Narrator12.wav");

    SelectLanguage(1);
    EXPECT_EQ(languages.GetSpeechAudioClip(12, {})->SourcePath(), "resources/Speech/German/Narrator12.wav");
    EXPECT_EQ(languages.GetSpeechAudioClip(16, {})->SourcePath(), "resources/Speech/Player16.wav");

    Speech()->fallbackAudio = false;
    // Without the fallback the result is empty, and the message names the German path that was
    // tried.
    EXPECT_FALSE(languages.GetSpeechAudioClip(16, {}));
    EXPECT_THAT(TakeInfos(), ElementsAre(HasSubstr("resources/Speech/German/Player16")));
}

namespace
{

// Serves audio and lip sync from one bundle, german, whose name is listed for both roles. The
// first language has no bundle.
class SpeechBundles : public LanguagesGame
{
protected:
    SpeechBundles()
        : LanguagesGame(R"({"type": "SpeechManager", "languages": ["English", "German"],
            "referenceSpeechFiles": "ByAssetBundle", "lipSyncMode": "ReadPapagayoFile",
            "languageAudioAssetBundles": ["", "german"], "languageLipsyncAssetBundles": ["", "german"],
            "lines": [{"lineID": 12, "text": "Ahoy"}]})")
    {
        WriteContent("StreamingAssets/german/Narrator12.wav", SilentWav());
        WriteContent("StreamingAssets/german/Narrator12.txt", "MBP 0.1");
        StartGame();
        // Subscribing after StartGame keeps the load of language 0 out of the list, so it holds
        // only what a test causes.
        subscription =
            Ovix::EventManager::OnLoadSpeechAssetBundle.Subscribe([this](int language) { loaded.push_back(language); });
    }

    Engine::Subscription subscription;
    std::vector<int> loaded;
};

} // namespace

TEST_F(SpeechBundles, ABundleLoadsOnALaterFrameAndServesBothRoles)
{
    auto& languages = *LanguagesGame::Languages();
    SelectLanguage(1);
    // The load is spread over frames: until some have run, a clip request gives nothing and a
    // warning says why.
    EXPECT_TRUE(languages.IsLoadingBundle());
    EXPECT_FALSE(languages.GetSpeechAudioClip(12, {}));
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("Cannot load audio file from AssetBundle as the AssetBundle is "
                                                      "still being loaded.")));

    RunFrames(2);
    EXPECT_FALSE(languages.IsLoadingBundle());
    // One event arrives although the bundle fills two roles.
    EXPECT_THAT(loaded, ElementsAre(1));
    EXPECT_EQ(languages.CurrentAudioAssetBundle(), languages.CurrentLipsyncAssetBundle());
    const Engine::Ref<Engine::AudioClip> clip = languages.GetSpeechAudioClip(12, {});
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->SourcePath(), "StreamingAssets/german/Narrator12.wav");
    EXPECT_TRUE(languages.GetSpeechLipsyncFile<Engine::TextAsset>(12, {}));

    // Releasing the audio role leaves the bundle to the lip-sync role, whose assets stay loaded.
    languages.SetCurrentAudioAssetBundle({});
    EXPECT_TRUE(clip);
    EXPECT_FALSE(languages.GetSpeechAudioClip(12, {}));
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("Cannot load audio file 'Narrator12' from AssetBundle as no "
                                                      "AssetBundle is currently loaded.")));
    languages.SetCurrentLipsyncAssetBundle({});
    // The clip is still referenced here, but with neither role holding the bundle its assets are
    // unloaded, and a reference to an unloaded asset tests as false.
    EXPECT_FALSE(clip);
}

TEST_F(SpeechBundles, AMissingBundleOrFileIsReported)
{
    // Only the audio name changes. The lip-sync bundle still exists, so a single warning is
    // expected.
    Speech()->languageAudioAssetBundles = {"", "nowhere"};
    // The bundle names are taken over from the manager again, because they changed after the
    // start.
    LanguagesGame::Languages()->TransferFromManager();
    SelectLanguage(1);
    RunFrames(2);
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("Failed to load AssetBundle 'StreamingAssets/nowhere'")));

    Speech()->languageAudioAssetBundles = {"", "german"};
    LanguagesGame::Languages()->TransferFromManager();
    SelectLanguage(1);
    RunFrames(2);
    EXPECT_FALSE(LanguagesGame::Languages()->GetSpeechAudioClip(99, {}));
    EXPECT_TRUE(TakeWarnings().empty());
    Speech()->lines.front().lineID = 13;
    EXPECT_FALSE(LanguagesGame::Languages()->GetSpeechAudioClip(13, {}));
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("Audio file 'Narrator13' not found in Asset Bundle 'german'.")));
}
