/*
 * Lip sync shapes, each a frame with a time, are produced from three file formats and from plain
 * speech text, then compared with expected lists. The file readers are called directly without a
 * game, while the text case needs a started game for its Dialog and settings. Both go through the
 * same conversion to whole milliseconds.
 */
#include "framework/characters/LipSyncShape.h"
#include "framework/core/VaraZirizev.h"
#include "framework/interface/Dialog.h"
#include "framework/interface/LipSyncFile.h"
#include "framework/interface/SpeechManager.h"
#include "tests/support/GameTest.h"

using namespace Ovix;

namespace
{

// A phoneme's position here is the frame number expected, and slashes separate spellings of one
// frame: "mbp" gives 2, "aa" gives 1.
const std::vector<std::string> phonemes = {"rest", "a/e/aa", "b/m/p/mbp", "th", "o/oh"};

/// Frames and times, in milliseconds so that the comparison is exact enough.
std::vector<std::pair<int, int>> Timed(const std::vector<LipSyncShape>& shapes)
{
    // Rounding hides float noise: 1 / 24 s is 41.67 ms and compares as 42.
    std::vector<std::pair<int, int>> timed;
    timed.reserve(shapes.size());
    for (const LipSyncShape& shape : shapes)
        timed.emplace_back(shape.frame, static_cast<int>(std::lround(shape.timeIndex * 1000)));
    return timed;
}

using Shapes = std::vector<std::pair<int, int>>;

} // namespace

TEST(LipSyncFiles, EachFormReadsItsPhonemesByTime_AndSkipsWhatItCannotRead)
{
    struct Case
    {
        const char* name;
        std::vector<LipSyncShape> (*read)(std::string_view, const std::vector<std::string>&);
        const char* text;
        Shapes expected;
    };
    // At 10 frames a second Pamela's frame 5 is 500 ms, and AA1 matches "aa" despite its digit.
    // SAPI's first number is already milliseconds. Papagayo's frame 24 is 1000 ms, and its
    // unlisted "etc" becomes the rest frame 0 instead of being dropped. Lines out of order come
    // back sorted by time.
    const Case cases[] = {
        {"Pamela",
         &LipSyncFile::ReadPamela,
         "[Header]\nframespersecond:10\n[Speech]\n0:B\n5:AA1\nnot a line\n2:TH\n[Emotions]\n9:O\n",
         {{2, 0}, {3, 200}, {1, 500}}},
        {"Pamela without sections, at 24 frames", &LipSyncFile::ReadPamela, "12:oh\r\n", {{4, 500}}},
        {"SAPI",
         &LipSyncFile::ReadSapi,
         "phoneme 250 100 th\nword 0 400 bath\nphoneme 0 50 b\nphoneme x 1 a\nphoneme 120 60 aa\n",
         {{2, 0}, {1, 120}, {3, 250}}},
        {"Papagayo",
         &LipSyncFile::ReadPapagayo,
         "MohoSwitch1\n1 rest\n24 MBP\n12 etc\nbad line here\n48 AA\n",
         {{0, 42}, {0, 500}, {2, 1000}, {1, 2000}}},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.name);
        EXPECT_EQ(Timed(each.read(each.text, phonemes)), each.expected);
    }
}

class LipSyncFromText : public GameTest
{
};

TEST_F(LipSyncFromText, TheLongestLetterGroupWinsAtEachCharacter_AfterARestShape)
{
    PatchManager("SettingsManager", R"({"movementMethod": "None"})");
    PatchManager("SpeechManager", R"({"phonemes": ["rest", "a/e", "b/m/p", "th", "o"], "lipSyncSpeed": 2})");
    Start();
    const Ref<Dialog> dialog = VaraZirizev::GetDialog();
    // At 15 characters a second, twice as fast: a character lasts 1/30 s.
    EXPECT_EQ(Timed(dialog->GenerateLipSyncShapes(LipSyncMode::FromSpeechText, -1, {}, "", "BaTh x")),
              (Shapes{{0, 0}, {2, 0}, {1, 33}, {3, 67}, {0, 133}, {0, 167}}));
    // Volume mode takes no shapes from the letters, so just the rest shape remains.
    EXPECT_EQ(Timed(dialog->GenerateLipSyncShapes(LipSyncMode::VolumeLipSync2D, -1, {}, "", "Bath")), (Shapes{{0, 0}}));
}
