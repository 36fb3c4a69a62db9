#include "engine/core/Files.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/scene/Application.h"
#include "framework/core/EventManager.h"
#include "framework/core/StateHandler.h"
#include "framework/save/Options.h"
#include "framework/save/SaveFileHandler_SystemFile.h"
#include "framework/save/SaveSystem.h"
#include "porting/services/AchievementManager.h"
#include "porting/services/AchievementsDataSerializer.h"
#include "porting/services/AchievementsStorage_SystemFile.h"
#include "tests/sample/SampleContent.h"
#include "tests/sample/SampleDriver.h"
#include "tests/sample/SampleDriverTest.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <ctime>
#include <filesystem>

namespace
{

using Ovix::GameState;

/// The sample saved in a loop by a process of its own, killed at a random moment: the slot always loads as the
/// last game saved or the one being saved, and the preferences and the achievements are whole. A file-size limit
/// fails the save openly and keeps the old slot.
class SampleKilledWhileSaving : public SampleDriverTest
{
public:
    /// The saver reads these: the data folder that it shares with the driver, and the pipe it reports on.
    static constexpr const char* dataVariable = "OVIX_SAVER_DATA";
    static constexpr const char* pipeVariable = "OVIX_SAVER_PIPE";
    /// The achievement that the saver unlocks and resets in turn.
    static constexpr int achievement = 20;

    /// The saver's count is kept in the first global variable, which the sample sets only at dusk.
    static std::shared_ptr<Ovix::GVar> Count() { return Ovix::VaraZirizev::GetRuntimeVariables()->globalVars.at(0); }

    static void Report(int pipe, const std::string& line)
    {
        const std::string text = line + "\n";
        [[maybe_unused]] const ssize_t written = ::write(pipe, text.data(), text.size());
    }
};

/// Not a test of its own: the driver below starts the program on this alone, and kills it.
TEST_F(SampleKilledWhileSaving, SavesInALoopUntilKilled)
{
    const char* data = std::getenv(dataVariable);
    const char* pipeName = std::getenv(pipeVariable);
    if (!data || !pipeName)
        GTEST_SKIP() << "run by the driver, in a process that it kills";
    const int pipe = std::atoi(pipeName);
    // The driver's data folder stands in for this test's own, so that what is saved here is what it loads.
    std::filesystem::remove_all(Device().DataHome());
    std::filesystem::create_directory_symlink(data, Device().DataHome());
    StartAtNightfall();
    Report(pipe, "root " + std::filesystem::path(ContentFolder()).parent_path().string());
    const int first = Count()->val;
    for (int count = first + 1;; ++count)
    {
        Count()->val = count;
        Ovix::Options::SetSFXVolume(float(count % 100) / 100);
        Ovix::Options::SavePrefs();
        if (count % 2)
            Kestrum::AchievementManager::UnlockAchievement(achievement,
                                                           Kestrum::AchievementManager::OperationScope::IngameOnly);
        else
            Kestrum::AchievementManager::ResetAchievement(achievement,
                                                          Kestrum::AchievementManager::OperationScope::IngameOnly);
        if (Save(1) != true)
            return;
        Report(pipe, "saved " + std::to_string(count));
        RunFrame();
    }
}

TEST_F(SampleKilledWhileSaving, TheSlotLoadsAsTheOldGameOrTheNew_AndThePreferencesAndAchievementsAreWhole)
{
    StartAtNightfall();
    const std::string data = Device().DataHome();
    ASSERT_EQ(Save(1), true);
    const std::string slot = SlotPath(1);
    const std::string preferences = Engine::Application::DataPath() + "/preferences.json";
    const std::string achievements = Kestrum::AchievementsStorage_SystemFile::GetFullSaveFileName();
    Kestrum::AchievementManager::UnlockAchievement(achievement,
                                                   Kestrum::AchievementManager::OperationScope::IngameOnly);
    ASSERT_TRUE(Engine::Files::Exists(achievements)) << "the saver's unlocks reach the achievements file";
    Stop();

    std::mt19937 random(SampleDriver::Seed());
    int lastSaved = 0;
    const int kills = SampleDriver::Rounds(3);
    for (int kill = 0; kill < kills; ++kill)
    {
        int ends[2];
        ASSERT_EQ(::pipe(ends), 0);
        const pid_t saver = ::fork();
        ASSERT_GE(saver, 0);
        if (saver == 0)
        {
            ::close(ends[0]);
            ::setenv(dataVariable, data.c_str(), 1);
            ::setenv(pipeVariable, std::to_string(ends[1]).c_str(), 1);
            const std::string filter = "--gtest_filter=SampleKilledWhileSaving.SavesInALoopUntilKilled";
            char* const arguments[] = {const_cast<char*>("saver"), const_cast<char*>(filter.c_str()), nullptr};
            ::execv("/proc/self/exe", arguments);
            ::_exit(127);
        }
        ::close(ends[1]);

        // The saver says where it runs, then each save it finished; the kill lands at a random moment after its
        // first few, within a save or between two. The delay only places the kill: whatever the moment, the same
        // must hold.
        std::string said;
        const auto readLine = [&] {
            char byte = 0;
            std::string line;
            while (::read(ends[0], &byte, 1) == 1 && byte != '\n')
                line += byte;
            said += line + "\n";
            return line;
        };
        const std::string root = readLine();
        const int savesBeforeKill = SampleDriver::Between(random, 1, 4);
        for (int save = 0; save < savesBeforeKill; ++save)
            readLine();
        const timespec delay{0, long(SampleDriver::Between(random, 0, 20000)) * 1000};
        ::nanosleep(&delay, nullptr);
        ::kill(saver, SIGKILL);
        int status = 0;
        ::waitpid(saver, &status, 0);
        char rest[4096];
        for (ssize_t count; (count = ::read(ends[0], rest, sizeof rest)) > 0;)
            said.append(rest, std::size_t(count));
        ::close(ends[0]);
        if (root.starts_with("root "))
            std::filesystem::remove_all(root.substr(5));
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saver ended before the kill:\n" << said;
        const std::size_t last = said.rfind("saved ");
        ASSERT_NE(last, std::string::npos) << said;
        lastSaved = std::atoi(said.c_str() + last + 6);
        SCOPED_TRACE("kill " + std::to_string(kill) + " after save " + std::to_string(lastSaved));

        if (Engine::Files::Exists(achievements))
        {
            EXPECT_TRUE(Kestrum::AchievementsDataSerializer::Deserialize(*Engine::Files::Read(achievements)))
                << "the achievements are whole";
        }
        StartAtNightfall();
        EXPECT_FALSE(Engine::Files::Exists(preferences + ".damaged-1")) << "the preferences are whole";
        EXPECT_FALSE(Engine::Files::Exists(achievements + ".damaged-1")) << "the achievements are whole";
        ASSERT_EQ(Load(1), true) << "the slot loads";
        EXPECT_THAT(Count()->val, testing::AnyOf(lastSaved, lastSaved + 1)) << "the old game or the new";
        EXPECT_THAT(TakeErrors(), testing::IsEmpty());
        TakeWarnings();
        Stop();
    }
    // Nothing was ever found damaged and set aside, and no killed write leaves its temporary file behind for good.
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(slot).parent_path()))
        left.push_back(entry.path().filename().string());
    std::sort(left.begin(), left.end());
    // Only the last kill's may stay, one a file, until that file is next written whole.
    for (const std::string& name : left)
        EXPECT_LE(std::count_if(left.begin(), left.end(),
                                [&](const std::string& other) {
                                    return other.size() == name.size() + 7 && other.starts_with(name + ".");
                                }),
                  1)
            << name << " in " << testing::PrintToString(left);
    std::cout << kills << " kills, the last after save " << lastSaved
              << "; in the data folder: " << testing::PrintToString(left) << "\n";
}

TEST_F(SampleKilledWhileSaving, UnderAFileSizeLimitTheSaveIsReportedFailedAndTheOldOneStays)
{
    StartAtNightfall();
    ASSERT_EQ(Save(1), true);
    const std::string slot = SlotPath(1);
    const std::string old = *Engine::Files::Read(slot);
    const int oldCount = Count()->val;
    Count()->val = oldCount + 100;
    TakeInfos();

    rlimit limit{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &limit), 0);
    const rlimit before = limit;
    limit.rlim_cur = old.size() / 2;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
    const std::optional<bool> saved = Save(1);
    ::setrlimit(RLIMIT_FSIZE, &before);

    EXPECT_EQ(saved, false) << "the failure is reported as one";
    EXPECT_THAT(TakeWarnings(),
                testing::Contains(testing::AllOf(testing::HasSubstr(slot), testing::HasSubstr("File too large"))));
    EXPECT_EQ(Engine::Files::Read(slot), old) << "the old slot stays";
    ASSERT_EQ(Load(1), true);
    EXPECT_EQ(Count()->val, oldCount) << "and loads as it was";
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(slot).parent_path()))
        EXPECT_FALSE(
            entry.path().filename().string().starts_with(std::filesystem::path(slot).filename().string() + "."))
            << "no temporary file is left: " << entry.path();
    TakeWarnings();
}

} // namespace
