/*
 * Exercises several small helpers of the porting layer: byte comparison, platform queries, the
 * lookup of saved games, the start of a new game and the store review action. The plain tests call
 * their helpers directly, with no game running. The fixture's tests first write settings, scenes
 * and content, then call Start(), and judge the outcome by the active scene, the saved game ID or
 * the captured log.
 */
#include "tests/support/PortingTest.h"

#include "engine/scene/Scenes.h"
#include "framework/save/SaveSystem.h"
#include "porting/actions/RequestStoreReview.h"
#include "porting/core/utils/Collections.h"
#include "porting/core/utils/Game.h"
#include "porting/core/utils/PlatformInfo.h"
#include "porting/core/utils/SaveGames.h"

#include <gmock/gmock.h>

namespace Kestrum
{
namespace
{

using testing::Contains;
using Utils::PlatformInfo::Platform;

// The byte at index n is n * 7 + 1 cut to eight bits, so the values run 1, 8, 15 and on. A shorter
// result is a prefix of a longer one: 13 and 16 bytes agree in the first 13, so only their length
// tells them apart.
std::vector<std::uint8_t> Counting(std::size_t size)
{
    std::vector<std::uint8_t> bytes(size);
    for (std::size_t at = 0; at < size; ++at)
        bytes[at] = static_cast<std::uint8_t>(at * 7 + 1);
    return bytes;
}

TEST(ByteArrays, AreEqualOnlyWhenEveryByteMatches)
{
    using Utils::Collections::ByteArraysEqual;
    const std::vector<std::uint8_t> thirteen = Counting(13);
    // The changed byte is index 12, which lies past the last whole 4-byte or 8-byte word of 13
    // bytes. A comparison that goes by words and forgets the tail fails here.
    std::vector<std::uint8_t> lastDiffers = thirteen;
    lastDiffers.back() ^= 1;
    std::vector<std::uint8_t> firstWordDiffers = thirteen;
    firstWordDiffers[3] ^= 0x80;
    const std::vector<std::uint8_t> empty;
    const std::vector<std::uint8_t> otherEmpty;
    const std::vector<std::uint8_t> sixteen = Counting(16);
    const std::vector<std::uint8_t> sixteenAgain = Counting(16);

    EXPECT_TRUE(ByteArraysEqual(&thirteen, &thirteen));
    EXPECT_TRUE(ByteArraysEqual(&empty, &otherEmpty));
    EXPECT_TRUE(ByteArraysEqual(&sixteen, &sixteenAgain));
    EXPECT_FALSE(ByteArraysEqual(&thirteen, &lastDiffers));
    EXPECT_FALSE(ByteArraysEqual(&thirteen, &firstWordDiffers));
    EXPECT_FALSE(ByteArraysEqual(&thirteen, &sixteen));
    // Null equals nothing here, not even an empty array.
    EXPECT_FALSE(ByteArraysEqual(&thirteen, nullptr));
    EXPECT_FALSE(ByteArraysEqual(nullptr, &empty));
}

TEST(PlatformIdentity, TheBuildIsATouchDeviceWhateverItRunsOn)
{
    using namespace Utils::PlatformInfo;
    EXPECT_TRUE(IsCurrentPlatform(Platform::PLATFORM_ANDROID));
    EXPECT_FALSE(IsCurrentPlatform(Platform::PLATFORM_STANDALONE_LINUX));
    const std::vector<Platform> others = {Platform::PLATFORM_IOS, Platform::PLATFORM_STANDALONE_LINUX};
    const std::vector<Platform> withAndroid = {Platform::PLATFORM_IOS, Platform::PLATFORM_ANDROID};
    EXPECT_FALSE(IsCurrentPlatformInList(&others));
    EXPECT_TRUE(IsCurrentPlatformInList(&withAndroid));
    // A null list holds no platform and must not be dereferenced.
    EXPECT_FALSE(IsCurrentPlatformInList(nullptr));
}

class SmallUtilities : public PortingTest
{
protected:
    SmallUtilities() { PatchManager("SettingsManager", R"({"movementMethod": "None"})"); }
};

TEST_F(SmallUtilities, OnlyTheAutosaveCountsAsASavedGame)
{
    Start();
    EXPECT_EQ(Utils::SaveGames::GetLatestSavedGameID(), Utils::SaveGames::NOT_EXISTS);
    EXPECT_FALSE(Utils::SaveGames::IsAnySavedGameExists());

    // Slots 2 and 3 are ordinary saves, and the lookup passes over both. The autosave below then
    // reports ID 0, which is a real result and differs from NOT_EXISTS.
    Ovix::SaveSystem::SaveGame(2);
    RunFrames(2);
    Ovix::SaveSystem::SaveGame(3);
    RunFrames(2);
    EXPECT_EQ(Utils::SaveGames::GetLatestSavedGameID(), Utils::SaveGames::NOT_EXISTS);

    Ovix::SaveSystem::SaveAutoSave();
    RunFrames(2);
    EXPECT_EQ(Utils::SaveGames::GetLatestSavedGameID(), 0);
    EXPECT_TRUE(Utils::SaveGames::IsAnySavedGameExists());
}

TEST_F(SmallUtilities, ANewGameWithoutItsListWarnsAndRestartsIntoIntro)
{
    // No list is set for a new game, so the call takes its fallback: one warning, then the scene
    // named Intro.
    WriteGameScene("Harbour");
    WriteGameScene("Intro");
    Start();
    Utils::Game::StartNewGame();
    EXPECT_THAT(Warnings(), Contains("\"Start new game\" Ovix action list asset is not specified in the 'Startup' "
                                     "section of KSSettings; Defaulting to just run scene \"Intro\""));
    RunUntil([] { return Engine::Scenes::Active()->Name() == "Intro"; });
}

TEST_F(SmallUtilities, ANewGameRunsTheListOfTheSettings)
{
    WriteContent("lists/NewGame.json", R"({"type": "ActionListAsset",
        "actions": [{"type": "ActionComment", "commentText": "A new game begins."}]})");
    PatchSettings(R"({"_ovixActionLists": {"_startNewGame": "lists/NewGame.json"}})");
    Start();
    // Empties the log, so that the text found below can come only from the new game's list.
    TakeInfos();
    Utils::Game::StartNewGame();
    RunFrame();
    EXPECT_THAT(TakeInfos(), Contains(testing::HasSubstr("A new game begins.")));
}

TEST(StoreReview, TheActionEndsAtOnce)
{
    RequestStoreReview action;
    EXPECT_EQ(action.title, "Request Store Review");
    EXPECT_EQ(action.category, Ovix::ActionCategory::Custom);
    // Run returns 0, so the action asks for no further wait.
    EXPECT_FLOAT_EQ(action.Run(), 0);
}

} // namespace
} // namespace Kestrum
