/*
 * Drives the achievement store through whole runs of the engine. The fixture patches in
 * objectives, an achievement list and settings, and `StartOn` then begins a run on a scripted
 * service. The tests unlock and reset through AchievementManager and compare its answers with
 * three traces: the JSON file in the data path, the ids gathered from the change event, and the
 * reports the service received. Unlocks outlive a run through that file, so several tests stop,
 * write the file and start again. `Warnings` and `TakeInfos` hand over what has gathered and clear
 * it, so where they are called matters.
 */
#include "tests/support/PortingTest.h"

#include "engine/core/Files.h"
#include "engine/scene/Application.h"
#include "engine/services/GameServices.h"
#include "porting/core/utils/Achievements.h"
#include "porting/services/AchievementManager.h"
#include "tests/framework/gameplay/SaveInPlace.h"
#include "tests/porting/services/ScriptedGameServices.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace Kestrum
{
namespace
{

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using Scope = AchievementManager::OperationScope;

/// Three achievements (objectives 10, 11 and 12, titled "A/..."), an objective 3 that is none, and a fourth entry, 13,
/// whose objective is missing.
class Achievements : public PortingTest
{
protected:
    // These patches are in place before a test body runs, so a test can still replace the settings
    // ahead of its first `StartOn`.
    Achievements()
    {
        PatchManager("InventoryManager", R"({"objectives": [
            {"ID": 3, "title": "Find the key"},
            {"ID": 10, "title": "A/Oily hands", "description": "Took the oil tin"},
            {"ID": 11, "title": "A/Sea legs"},
            {"ID": 12, "title": "A/Night owl"}]})");
        WriteContent("resources/Achievements.json", R"({"type": "AchievementsAsset", "_achievements": [
            {"objectiveId": 10, "googleId": "g_oil"}, {"objectiveId": 11, "googleId": "g_sea"},
            {"objectiveId": 12, "googleId": "g_owl"}, {"objectiveId": 13, "googleId": "g_none"}]})");
        PatchSettings(R"({"_achievementModule": {"_achievementsAsset": "resources/Achievements.json"}})");
    }

    /// Starts a run on a scripted service, which the engine then owns.
    void StartOn(bool signedIn = false)
    {
        // Ending a run resets its client.
        if (IsRunning())
            Stop();
        auto client = std::make_unique<ScriptedGameServices>();
        client->signedIn = signedIn;
        // Taken before the move empties `client`. The pointer is good only while the run lasts, so
        // tests read `reports` before they call `Stop`.
        service = client.get();
        Engine::GameServices::SetClient(std::move(client));
        Start();
        dataPath = Engine::Application::DataPath();
        // Taking the warnings here also clears them, so later calls to `Warnings` see only what
        // the test itself caused.
        startWarnings = Warnings();
        // Subscribed after the start, so events raised during it are not recorded. Assigning the
        // member replaces the subscription of the run before.
        changes = AchievementManager::OnAchievementStateChanged.Subscribe(
            [this](const Achievement& achievement) { changed.push_back(achievement.objectiveId); });
    }

    /// The data path of the last run, also between runs.
    std::string DataPath() const { return dataPath; }
    // The name in use when the settings give no `_localSaveFilename`, or one that is refused.
    std::string FilePath() const { return dataPath + "/ksranking.json"; }
    // A missing file reads as "(none)", which no stored JSON text equals.
    std::string FileText() const { return Engine::Files::Read(FilePath()).value_or("(none)"); }

    ScriptedGameServices* service = nullptr;
    std::string dataPath;
    /// The warnings up to the first frame.
    std::vector<std::string> startWarnings;
    // Objective ids in the order of their events. `StartOn` does not empty it, so a test with
    // several runs clears it itself.
    std::vector<int> changed;
    Engine::Subscription changes;
};

TEST_F(Achievements, AnUnlockFromAnActionListSurvivesLoadingAnOlderSaveAndARestart)
{
    StartOn();
    // The save is made before the unlock and loaded after it.
    ASSERT_TRUE(SaveChangeAndLoad(*this, [&] {
        // 11 is unlocked before 10: the events keep that order, while the file lists the ids
        // sorted. The first control names no scope and still reaches the file, so the default
        // covers the local side.
        RunList(R"([{"type": "AchievementsControl", "_objectiveId": 11},
                    {"type": "AchievementsControl", "_objectiveId": 10, "_scope": "IngameOnly"}])");
        EXPECT_THAT(changed, ElementsAre(11, 10));
        EXPECT_EQ(FileText(), R"({"achievements":[10,11]})");
    }));
    // Loading the older save does not take the unlocks back, because they are kept in a file of
    // their own.
    EXPECT_TRUE(Utils::Achievements::IsAchieved(10));
    EXPECT_TRUE(Utils::Achievements::IsAchieved(11));

    Restart();
    EXPECT_TRUE(AchievementManager::GetAchievementState(10));
    EXPECT_TRUE(AchievementManager::GetAchievementState(11));
    EXPECT_FALSE(AchievementManager::GetAchievementState(12));
    EXPECT_THAT(TakeInfos(), Contains(HasSubstr("ksranking.json'. 2 achievements unlocked.")));
}

TEST_F(Achievements, UnlockingTwiceWarnsAndWritesNothingButStillReportsToASignedInService)
{
    StartOn(true);
    AchievementManager::UnlockAchievement(12, Scope::IngameAndStore);
    // The text would be the same after a second write, so only an equal version shows that none
    // took place.
    const auto written = Engine::Files::Version(FilePath());
    // Drops the warnings so far, since the strict match below must see those of the second unlock
    // alone.
    Warnings();
    AchievementManager::UnlockAchievement(12, Scope::IngameAndStore);

    EXPECT_THAT(Warnings(), ElementsAre("Attempting to unlock an already achieved achievement: 12: A/Night owl"));
    EXPECT_EQ(Engine::Files::Version(FilePath()), written);
    EXPECT_THAT(changed, ElementsAre(12));
    // One event but two reports: the repeat ends the local side, while the service is told
    // regardless of the local state.
    ASSERT_EQ(service->reports.size(), 2u);
    EXPECT_EQ(service->reports[1].id, "g_owl");
    EXPECT_DOUBLE_EQ(service->reports[1].percent, 100.0);
    EXPECT_THAT(TakeInfos(), Contains(R"(GPG achievements: "Night owl"(g_owl) unlocked!)"));
}

TEST_F(Achievements, EachScopeTouchesOnlyItsSide)
{
    // `local` is the expectation for the state, the file and the event together; `reported` is the
    // one for the service.
    struct Case
    {
        Scope scope;
        bool local;
        bool reported;
    };
    for (const Case& c : {Case{Scope::StoreOnly, false, true}, Case{Scope::IngameOnly, true, false},
                          Case{Scope::IngameAndStore, true, true}})
    {
        StartOn(true);
        AchievementManager::UnlockAchievement(11, c.scope);
        EXPECT_EQ(AchievementManager::GetAchievementState(11), c.local) << int(c.scope);
        EXPECT_EQ(Engine::Files::Exists(FilePath()), c.local) << int(c.scope);
        EXPECT_EQ(changed.size(), c.local ? 1u : 0u) << int(c.scope);
        EXPECT_EQ(service->reports.size(), c.reported ? 1u : 0u) << int(c.scope);
        Stop();
        // Without this and the cleared ids, the last case would begin with 11 already unlocked by
        // the case before, and no event would come. After StoreOnly there is no file, and `remove`
        // then merely returns false.
        std::filesystem::remove(FilePath());
        changed.clear();
    }
}

TEST_F(Achievements, ResettingALockedOneWritesNothingYetAsksTheService)
{
    StartOn(true);
    // 10 was never unlocked, so the local side has nothing to change and does not even create the
    // file. The service side still logs that it cannot reset.
    AchievementManager::ResetAchievement(10, Scope::IngameAndStore);
    EXPECT_FALSE(Engine::Files::Exists(FilePath()));
    EXPECT_THAT(changed, IsEmpty());
    EXPECT_THAT(TakeInfos(),
                Contains(R"(GPG achievements: trying to reset "Oily hands"(g_oil). Reset is not supported, ignoring)"));
}

TEST_F(Achievements, ResettingAllRaisesOneEventForEachUnlockedAndWritesOnce)
{
    StartOn(true);
    for (int id : {10, 11, 12})
        AchievementManager::UnlockAchievement(id, Scope::IngameOnly);
    // The three unlocks log and raise events too; both are cleared so that the counts below belong
    // to the reset alone.
    TakeInfos();
    changed.clear();

    AchievementManager::ResetAllAchievements(Scope::IngameAndStore);
    EXPECT_THAT(changed, ElementsAre(10, 11, 12));
    EXPECT_EQ(FileText(), R"({"achievements":[]})");
    const std::vector<std::string> infos = TakeInfos();
    // Three ids are reset and three events raised, but the file is written a single time, with the
    // empty list.
    EXPECT_EQ(std::count_if(infos.begin(), infos.end(),
                            [](const std::string& line) { return line.starts_with("File written: "); }),
              1);
    EXPECT_THAT(infos, Contains("GPG achievements: trying to reset all achievements. ResetAll is not supported, "
                                "ignoring"));
}

TEST_F(Achievements, AnEntryWhoseObjectiveIsMissingChangesNothingLocallyButStillReachesTheService)
{
    StartOn(true);
    // 13 is listed with a service id, yet no objective has that number. The state stays false
    // while the report goes out as "g_none".
    AchievementManager::UnlockAchievement(13, Scope::IngameAndStore);
    EXPECT_THAT(Warnings(), ElementsAre("Objective #13 not found while trying to Unlock achievement."));
    EXPECT_FALSE(AchievementManager::GetAchievementState(13));
    // The event follows the state before the call.
    EXPECT_THAT(changed, ElementsAre(13));
    ASSERT_EQ(service->reports.size(), 1u);
    EXPECT_EQ(service->reports[0].id, "g_none");

    // The reverse case: 3 is an objective but not in the list, so there is no warning and the
    // count of reports stays at 1.
    AchievementManager::UnlockAchievement(3, Scope::IngameAndStore);
    EXPECT_THAT(Warnings(), IsEmpty());
    EXPECT_EQ(service->reports.size(), 1u);
}

TEST_F(Achievements, TheFileIsReadSortedAndWithoutRepeatsSoThatAResetLocksForGood)
{
    // This first run only serves to learn the data path. The file is then written between runs, so
    // that the next start reads it.
    StartOn();
    Stop();
    ASSERT_FALSE(Engine::Files::WriteSafely(FilePath(), R"({"achievements":[12,10,12]})"));
    StartOn();
    AchievementManager::ResetAchievement(12, Scope::IngameOnly);
    EXPECT_FALSE(AchievementManager::GetAchievementState(12));
    // [12,10,12] is read as [10,12], so taking out 12 once leaves [10]. A repeat that was kept
    // would unlock 12 again at the next start.
    EXPECT_EQ(FileText(), R"({"achievements":[10]})");
}

TEST_F(Achievements, AFileThatCannotBeReadIsSetAsideAndTheStoreStartsEmpty)
{
    struct Case
    {
        std::string text;
        std::vector<std::string> warnings;
    };
    const std::string unreadable = "Could not read Achievements data from file: ";
    // In turn: text that is no JSON, a list with a string among its numbers, a number in place of
    // the list, and an array at the top. The first fails while parsing and so is expected to log
    // the exception as well.
    const std::vector<Case> cases = {
        {"not json", {"Could not Deserialize Achievements data. Exception: ", unreadable}},
        {R"({"achievements": [1, "2"]})", {unreadable}},
        {R"({"achievements": 4})", {unreadable}},
        {R"([10])", {unreadable}},
    };
    for (const Case& c : cases)
    {
        StartOn();
        Stop();
        // Also removes the file set aside by the case before, so that the count at the end
        // concerns this case alone.
        std::filesystem::remove_all(DataPath());
        ASSERT_FALSE(Engine::Files::WriteSafely(FilePath(), c.text));
        StartOn();
        for (const std::string& warning : c.warnings)
            EXPECT_THAT(startWarnings, Contains(HasSubstr(warning))) << c.text;
        EXPECT_THAT(startWarnings, Contains(HasSubstr("set aside as"))) << c.text;
        EXPECT_FALSE(AchievementManager::GetAchievementState(10)) << c.text;
        // The bad file has been moved away, and no new one appears until something is unlocked.
        EXPECT_FALSE(Engine::Files::Exists(FilePath())) << c.text;
        // What the player had stays beside the new file.
        AchievementManager::UnlockAchievement(11, Scope::IngameOnly);
        EXPECT_EQ(FileText(), R"({"achievements":[11]})");
        // The file set aside is found by its content, so the test does not depend on the name it
        // was given.
        std::size_t kept = 0;
        for (const auto& entry : std::filesystem::directory_iterator(DataPath()))
            if (Engine::Files::Read(entry.path().string()) == c.text)
                ++kept;
        EXPECT_EQ(kept, 1u) << c.text;
    }
}

TEST_F(Achievements, AnObjectWithoutAListIsAnEmptyStoreWithoutComplaint)
{
    StartOn();
    Stop();
    // Valid JSON without the "achievements" key counts as zero unlocks, unlike a key that holds
    // the wrong type.
    ASSERT_FALSE(Engine::Files::WriteSafely(FilePath(), R"({"other": 1})"));
    StartOn();
    EXPECT_THAT(startWarnings, Not(Contains(HasSubstr("Achievements data"))));
    EXPECT_THAT(TakeInfos(), Contains(HasSubstr("0 achievements unlocked.")));
}

TEST_F(Achievements, AFileNameThatLeadsOutOfTheDataPathFallsBack)
{
    PatchSettings(R"({"_achievementModule": {"_achievementsAsset": "resources/Achievements.json",
                      "_localSaveFilename": "../elsewhere.json"}})");
    StartOn();
    EXPECT_THAT(startWarnings, Contains(HasSubstr("leads outside the data path")));
    // The unlock is still saved, under the default name inside the data path.
    AchievementManager::UnlockAchievement(10, Scope::IngameOnly);
    EXPECT_TRUE(Engine::Files::Exists(FilePath()));
    EXPECT_FALSE(Engine::Files::Exists(DataPath() + "/../elsewhere.json"));

    // A plain name is accepted. The earlier run is still going here; `StartOn` ends it before the
    // new settings are used. The unlock made under the other name does not carry over, so 10 is
    // unlocked afresh.
    PatchSettings(R"({"_achievementModule": {"_achievementsAsset": "resources/Achievements.json",
                      "_localSaveFilename": "ranks.json"}})");
    StartOn();
    AchievementManager::UnlockAchievement(10, Scope::IngameOnly);
    EXPECT_EQ(Engine::Files::Read(DataPath() + "/ranks.json"), R"({"achievements":[10]})");
}

TEST_F(Achievements, WithoutAListEverythingIsOffAndAnswersFalse)
{
    // No list is named, so the manager does not initialize. The service is signed in all the same,
    // which shows that the missing reports are due to the manager.
    PatchSettings(R"({"_achievementModule": {}})");
    StartOn(true);
    EXPECT_THAT(startWarnings, Contains("Achievements.asset is not set or empty. Achievements disabled."));
    EXPECT_FALSE(AchievementManager::Initialized());
    AchievementManager::UnlockAchievement(10, Scope::IngameAndStore);
    AchievementManager::ResetAllAchievements(Scope::IngameAndStore);
    EXPECT_FALSE(AchievementManager::GetAchievementState(10));
    EXPECT_THAT(changed, IsEmpty());
    EXPECT_THAT(service->reports, IsEmpty());
    EXPECT_FALSE(Engine::Files::Exists(FilePath()));
}

TEST_F(Achievements, TitlesMakeAchievementsByTheirPrefix)
{
    StartOn();
    EXPECT_EQ(Utils::Achievements::TrimPrefix("A/Sea legs"), "Sea legs");
    // A title without the prefix gives an empty string, not the title unchanged.
    EXPECT_EQ(Utils::Achievements::TrimPrefix("Sea legs"), "");
    // A default string_view has a null data pointer, and the check has to answer false for it.
    EXPECT_FALSE(Utils::Achievements::IsAchievement(std::string_view()));
    EXPECT_TRUE(Utils::Achievements::IsAchievement(11));
    EXPECT_FALSE(Utils::Achievements::IsAchievement(3));
    // With true the lookup accepts achievements only: 3 exists but lacks the prefix, so it is null
    // here and found with false.
    EXPECT_EQ(Utils::Achievements::GetObjective(3, true), nullptr);
    EXPECT_NE(Utils::Achievements::GetObjective(3, false), nullptr);
    EXPECT_EQ(Utils::Achievements::GetAcievementName(10), "Oily hands");
    const Achievement oil = AchievementManager::Achievements().front();
    EXPECT_EQ(oil.Name(), "Oily hands");
    EXPECT_EQ(oil.GetTitle(), "Oily hands");
    EXPECT_EQ(oil.GetDescription(), "Took the oil tin");
    // An id without an objective gives an empty title.
    EXPECT_EQ(Achievement(99).GetTitle(), "");
}

TEST_F(Achievements, UnlocksMadeWhileSignedOutReachTheServiceAfterTheFirstSignIn)
{
    StartOn();
    AchievementManager::UnlockAchievement(10, Scope::IngameAndStore);
    AchievementManager::UnlockAchievement(11, Scope::IngameAndStore);
    // The service has 11 unlocked already and 10 still locked, while both are unlocked locally.
    service->serviceList = std::vector<Engine::ServiceAchievement>{{"g_sea", true}, {"g_oil", false}};
    RunFrames(3);
    EXPECT_THAT(service->reports, IsEmpty());

    // The flag is set without a call to `Authenticate`, so the game has to notice the sign-in from
    // the client while frames run.
    service->signedIn = true;
    RunFrames(3);
    // Local {10, 11} less the service's {11} leaves 10, hence a single report.
    ASSERT_EQ(service->reports.size(), 1u);
    EXPECT_EQ(service->reports[0].id, "g_oil");
    EXPECT_DOUBLE_EQ(service->reports[0].percent, 100.0);
    EXPECT_THAT(TakeInfos(),
                Contains("GPG achievements: reporting missing achievements(1):\n0 \"Oily hands\"(g_oil)\n"));

    // The comparison is over for this run: a later unlock is reported once, by itself.
    AchievementManager::UnlockAchievement(12, Scope::IngameAndStore);
    // The list still shows "g_oil" as locked and lacks "g_owl", so a second comparison would
    // report both again and make 4 reports, not 2.
    service->signedIn = false;
    RunFrames(2);
    service->signedIn = true;
    RunFrames(3);
    ASSERT_EQ(service->reports.size(), 2u);
    EXPECT_EQ(service->reports[1].id, "g_owl");
}

TEST_F(Achievements, AServiceThatListsNothingGetsEveryLocalUnlockAndAFailedReportWarns)
{
    StartOn();
    AchievementManager::UnlockAchievement(11, Scope::IngameOnly);
    AchievementManager::UnlockAchievement(12, Scope::IngameOnly);
    // `serviceList` is unset, so the client answers the load with no list at all, and both local
    // unlocks count as missing on the service.
    service->signedIn = true;
    RunFrames(3);
    ASSERT_EQ(service->reports.size(), 2u);
    EXPECT_EQ(service->reports[0].id, "g_sea");
    EXPECT_EQ(service->reports[1].id, "g_owl");

    service->reportsSucceed = false;
    Warnings();
    // StoreOnly keeps the local side out, so the one warning comes from the failed report.
    AchievementManager::UnlockAchievement(10, Scope::StoreOnly);
    EXPECT_THAT(Warnings(), ElementsAre(R"(GPG achievements: failed to unlock "Oily hands"(g_oil))"));
}

} // namespace
} // namespace Kestrum
