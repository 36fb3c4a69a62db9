/*
 * Checks how the list of screen sizes is built, searched and applied, in a window and in full
 * screen. A test usually sets the preferences and offered sizes, then calls StartOn with the modes
 * of a display, and reads the results from both ScreenManager and the headless device. An index
 * means something only together with the full-screen flag, because the two modes can have
 * different lists. Changes are heard through the two change events, and a change of full screen is
 * announced by a check that runs with the frames.
 */
#include "tests/support/PortingTest.h"

#include "engine/platform/HeadlessPlatform.h"
#include "porting/core/ScreenManager.h"

#include <gmock/gmock.h>

namespace Kestrum
{
namespace
{

using Engine::DisplayMode;
using Engine::Vector2Int;
using testing::ElementsAre;
using testing::ElementsAreArray;

/// The displays that the cases stand on: the current mode first.
const std::vector<DisplayMode> fullHd = {{1920, 1080, 60}, {1280, 720, 60}, {1024, 768, 60}, {800, 600, 60}};
// A smaller display whose own size, 1280x720, is at the same time the largest of its modes.
const std::vector<DisplayMode> hdReady = {{1280, 720, 60}, {960, 540, 60}, {800, 600, 60}};

class ScreenManagerTest : public PortingTest
{
protected:
    static constexpr int fullscreenVariable = 10;
    static constexpr int resolutionVariable = 11;

    ScreenManagerTest() { PatchManager("SettingsManager", R"({"movementMethod": "None"})"); }

    /// Each run has a device of its own.
    void StartOn(const std::vector<DisplayMode>& display)
    {
        // The running game is stopped first, so the modes go to the device of the coming run. They
        // are set before Start because the stored size is applied while the game starts.
        if (IsRunning())
            Stop();
        Device().SetDisplayModes(display);
        Start();
    }

    /// The screen preferences as the options keep them, with the window and index they start with.
    void DefinePreferences(bool fullscreen, int index)
    {
        // Both variables are linked to the options data, so their values are stored. The flag is
        // written as a number: true becomes "val": 1.
        PatchManager("VariablesManager", R"({"vars": [
            {"id": 10, "label": "Fullscreen", "type": "Boolean", "link": "OptionsData", "val": )" +
                                             std::to_string(fullscreen ? 1 : 0) + R"(},
            {"id": 11, "label": "ScreenResolution", "type": "Integer", "link": "OptionsData", "val": )" +
                                             std::to_string(index) + "}]}");
        // The settings refer to the two variables by the ids defined just above; the numbers must
        // match.
        PatchSettings(R"({"_ovixGlobalVars": {"_fullscreen": 10, "_screenResolution": 11}})");
    }

    // Writes the sizes as a JSON array: {1280, 720} and {960, 540} become [[1280, 720], [960,
    // 540]], and no sizes give []. The text is longer than one character once an entry is in, and
    // that decides on the comma.
    static std::string Sizes(const std::vector<std::array<int, 2>>& sizes)
    {
        std::string json = "[";
        for (const auto& [width, height] : sizes)
            json += (json.size() > 1 ? ", [" : "[") + std::to_string(width) + ", " + std::to_string(height) + "]";
        return json + "]";
    }
    // By default full screen is limited to the display's own size; tests that want only the plain
    // list pass false.
    void OfferSizes(const std::vector<std::array<int, 2>>& sizes, bool nativeOnlyFullscreen = true)
    {
        PatchSettings(R"({"_screen": {"_resolutions": )" + Sizes(sizes) + R"(, "_nativeOnlyFullscreen": )" +
                      (nativeOnlyFullscreen ? "true" : "false") + "}}");
    }
};

TEST_F(ScreenManagerTest, OffersTheSizesThatFitTheDisplayWithItsOwnSizeAlwaysAmongThem)
{
    struct Case
    {
        std::string what;
        std::vector<std::array<int, 2>> offered;
        std::vector<Vector2Int> expected;
        int nativeIndex;
    };
    // In the second case 2560x1440 exceeds the 1920x1080 display and is dropped. The two sizes
    // left take indices 0 and 1, and the display's own size is appended at index 2.
    const std::vector<Case> cases = {
        {"none offered: the display's modes", {}, {{1920, 1080}, {1280, 720}, {1024, 768}, {800, 600}}, 0},
        {"larger ones dropped, the native one appended",
         {{2560, 1440}, {1280, 720}, {1024, 768}},
         {{1280, 720}, {1024, 768}, {1920, 1080}},
         2},
        {"duplicates kept, the native one found last",
         {{1920, 1080}, {800, 600}, {1920, 1080}},
         {{1920, 1080}, {800, 600}, {1920, 1080}},
         2},
        {"all too large: the display's modes",
         {{2560, 1440}, {3840, 2160}},
         {{1920, 1080}, {1280, 720}, {1024, 768}, {800, 600}},
         0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        OfferSizes(c.offered, false);
        StartOn(fullHd);
        const std::vector<Vector2Int> list = ScreenManager::GetResolutions(false);
        EXPECT_THAT(list, ElementsAreArray(c.expected));
        // An index on either side of the list, -1 or the list's length, is replaced by that of the
        // native size.
        EXPECT_EQ(ScreenManager::GetValidResolutionIndex(-1, false), c.nativeIndex);
        EXPECT_EQ(ScreenManager::GetValidResolutionIndex(static_cast<int>(list.size()), false), c.nativeIndex);
        EXPECT_EQ(ScreenManager::GetResolution(c.nativeIndex, false), Vector2Int(1920, 1080));
        // The shortest list of the cases has three entries, so index 1 is valid in each of them.
        EXPECT_TRUE(ScreenManager::IsValidResolutionIndex(1, false));
        EXPECT_FALSE(ScreenManager::IsValidResolutionIndex(-1, false));
    }
}

TEST_F(ScreenManagerTest, TheBestMatchFallsShortTheLeastInBothDirectionsAndLaterEntriesWinTies)
{
    struct Case
    {
        std::vector<std::array<int, 2>> offered;
        Vector2Int size;
        int expected;
    };
    // For 1366x768 in the first case, 1280x720 falls short by 86 and 48, and 1360x768 by 6 and 0,
    // so index 1 takes over. 1024x768 falls short by 342 across and is passed over. Sizes larger
    // than the wanted one do not count, which leaves -1 in the last case; this also excludes the
    // appended native size.
    const std::vector<Case> cases = {
        {{{1280, 720}, {1360, 768}, {1024, 768}}, {1366, 768}, 1},
        // The second falls shorter across but further down than the first, so it does not qualify.
        {{{1280, 768}, {1360, 720}}, {1366, 768}, 0},
        {{{1280, 720}, {1280, 720}}, {1300, 800}, 1},
        {{{1280, 720}, {1360, 768}, {1024, 768}}, {1024, 768}, 2},
        {{{1280, 720}, {1360, 768}}, {800, 600}, -1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(Sizes(c.offered) + " for " + std::to_string(c.size.x) + "x" + std::to_string(c.size.y));
        OfferSizes(c.offered, false);
        StartOn(fullHd);
        EXPECT_EQ(ScreenManager::FindBestMatchingResolutionIndex(c.size, false), c.expected);
    }
    // The game of the last case is still running, with 1280x720 and 1360x768 as its first sizes.
    // These lookups want an exact match, so 1366x768 gives -1 although 1360x768 comes close.
    EXPECT_EQ(ScreenManager::FindResolutionIndex(DisplayMode{1360, 768, 60}, false), 1);
    EXPECT_EQ(ScreenManager::FindResolutionIndex(Vector2Int(1366, 768), false), -1);
}

TEST_F(ScreenManagerTest, InAWindowTheNextSizeWrapsAtBothEndsAndIsKeptForTheNextRun)
{
    // Index 2 of the three sizes offered below is 800x600, so the game starts on the last entry.
    DefinePreferences(false, 2);
    OfferSizes({{1280, 720}, {960, 540}, {800, 600}});
    StartOn(hdReady);
    EXPECT_EQ(Device().ScreenSize(), Vector2Int(800, 600)) << "the stored size applies as the game starts";
    EXPECT_EQ(ScreenManager::CurrentResolutionInfo(), (ResolutionInfo{800, 600, false, 2}));

    // Declared before the subscription, so the vector outlives the handle of the callback that
    // writes to it.
    std::vector<Vector2Int> announced;
    const Subscription heard = ScreenManager::OnChangeResolution.Subscribe(
        [&](int width, int height) { announced.emplace_back(width, height); });
    // Steps from index 2 past the end to 0; the next call steps from 0 back to 2, and the one
    // after that to 1.
    EXPECT_TRUE(ScreenManager::SetNextResolution(1));
    EXPECT_EQ(Device().ScreenSize(), Vector2Int(1280, 720));
    EXPECT_EQ(ScreenManager::PrefsGetScreenResolutionIndex(-1), 0);
    EXPECT_TRUE(ScreenManager::SetNextResolution(-1));
    EXPECT_EQ(Device().ScreenSize(), Vector2Int(800, 600));
    EXPECT_TRUE(ScreenManager::SetNextResolution(-1));
    EXPECT_THAT(announced, ElementsAre(Vector2Int(1280, 720), Vector2Int(800, 600), Vector2Int(960, 540)));
    EXPECT_FALSE(Device().IsFullscreen());

    RunFrame();
    // The variable is still defined with the value 2, yet the new run comes up with index 1: the
    // stored choice takes precedence over the defined one.
    StartOn(hdReady);
    EXPECT_EQ(Device().ScreenSize(), Vector2Int(960, 540));
    EXPECT_EQ(ScreenManager::CurrentResolutionInfo().index, 1);
}

TEST_F(ScreenManagerTest, FullScreenLimitedToTheNativeSizeOffersThatAloneAndKeepsTheStoredWindowSize)
{
    DefinePreferences(true, 1);
    OfferSizes({{1280, 720}, {1024, 768}});
    StartOn(fullHd);
    EXPECT_TRUE(Device().IsFullscreen());
    EXPECT_EQ(Device().ScreenSize(), Vector2Int(1920, 1080));
    EXPECT_THAT(ScreenManager::GetResolutions(true), ElementsAre(Vector2Int(1920, 1080)));
    EXPECT_EQ(ScreenManager::GetResolutionsCount(true), 1);
    // Index 1 is valid for a window but lies beyond the single full-screen entry, so it is
    // replaced by 0.
    EXPECT_EQ(ScreenManager::GetValidResolutionIndex(1, true), 0);
    EXPECT_EQ(ScreenManager::CurrentResolutionInfo(), (ResolutionInfo{1920, 1080, true, 0}));
    // With one size in the list there is nothing to step to, and the call reports that by
    // returning false.
    EXPECT_FALSE(ScreenManager::SetNextResolution(1));
    EXPECT_EQ(ScreenManager::PrefsGetScreenResolutionIndex(-1), 1) << "the window's size is kept for later";

    std::vector<bool> announced;
    const Subscription heard =
        ScreenManager::OnChangeFullscreen.Subscribe([&](bool fullscreen) { announced.push_back(fullscreen); });
    ScreenManager::ToggleFullscreen();
    EXPECT_TRUE(announced.empty()) << "the game's own toggle is announced by the frame's check alone";
    EXPECT_FALSE(Device().IsFullscreen());
    // Leaving full screen goes back to the stored index 1, which in the window's list is 1024x768.
    EXPECT_EQ(Device().ScreenSize(), Vector2Int(1024, 768));
    RunFrames(2);
    EXPECT_THAT(announced, ElementsAre(false));
    EXPECT_EQ(Device().ScreenSize(), Vector2Int(1024, 768));
    // The fallback passed in is true, so a result of false can only come from the stored value.
    EXPECT_FALSE(ScreenManager::PrefsGetFullscreen(true));
}

TEST_F(ScreenManagerTest, AFullScreenChangeFromOutsideIsStoredAppliedAndAnnouncedOnce)
{
    DefinePreferences(false, 0);
    OfferSizes({{1280, 720}});
    StartOn(fullHd);
    ASSERT_FALSE(Device().IsFullscreen());
    std::vector<bool> announced;
    const Subscription heard =
        ScreenManager::OnChangeFullscreen.Subscribe([&](bool fullscreen) { announced.push_back(fullscreen); });

    // The announcement is held back for two frames, exactly as many as run before the first check.
    ScreenManager::IgnoreFullscreenChange(2);
    // Changes the device directly, past ScreenManager, as a switch from outside the game would.
    Device().SetFullscreen(true);
    RunFrames(2);
    EXPECT_TRUE(announced.empty()) << "while told to look away";
    // The change is still noticed once the pause is over, and although several frames run it is
    // announced a single time.
    RunFrames(3);
    EXPECT_THAT(announced, ElementsAre(true));
    EXPECT_TRUE(ScreenManager::PrefsGetFullscreen(false));
    EXPECT_EQ(Device().ScreenSize(), Vector2Int(1920, 1080)) << "full screen at the native size";

    Device().SetFullscreen(false);
    RunFrames(3);
    EXPECT_THAT(announced, ElementsAre(true, false));
    // Back in a window the stored index 0 applies again, which is 1280x720.
    EXPECT_EQ(Device().ScreenSize(), Vector2Int(1280, 720));
}

TEST_F(ScreenManagerTest, WithoutPreferenceVariablesTheGameGoesFullScreenAndAStoredSizeTheDisplayLacksIsRefused)
{
    StartOn(fullHd);
    EXPECT_TRUE(Device().IsFullscreen()) << "the defaults: full screen at the native size";
    // With no variables defined the getters return the fallback they are given, here -1 and true.
    EXPECT_EQ(ScreenManager::PrefsGetScreenResolutionIndex(-1), -1);
    EXPECT_EQ(ScreenManager::PrefsGetFullscreen(true), true);
    Stop();

    DefinePreferences(false, 0);
    // 1366x768 is smaller than the display and so stays in the list at index 0, but the display
    // has no such mode. Being listed is therefore not enough for a size to be applied.
    OfferSizes({{1366, 768}});
    StartOn(fullHd);
    EXPECT_THAT(TakeWarnings(), testing::Contains("The display has no mode of 1366x768: the screen stays as it is"));
    EXPECT_EQ(Device().ScreenSize(), Vector2Int(1280, 720));
    RunFrames(3);
}

} // namespace
} // namespace Kestrum
