#include "engine/core/Files.h"
#include "engine/scene/Application.h"
#include "framework/core/EventManager.h"
#include "framework/core/StateHandler.h"
#include "framework/save/SaveFileHandler_SystemFile.h"
#include "framework/save/SaveSystem.h"
#include "porting/services/AchievementsData.h"
#include "porting/services/AchievementsDataSerializer.h"
#include "porting/services/AchievementsStorage_SystemFile.h"
#include "tests/framework/save/SaveFormsSupport.h"
#include "tests/sample/SampleContent.h"
#include "tests/sample/SampleDriver.h"
#include "tests/sample/SampleDriverTest.h"

#include <fmt/format.h>

#include <filesystem>

namespace
{

using Ovix::GameState;

/// The sample, given damaged files of every kind it reads: saves in the three forms, the preferences, the
/// achievements, the translations and the designer data. Whatever the damage, nothing crashes or hangs, a refused save
/// leaves the game as it was, and what is refused is named with its file.
class SampleDamagedFiles : public SampleDriverTest
{
public:
    /// Every message since last asked, errors first. Whatever the damage, no absent handle is used.
    std::vector<std::string> Messages() { return Checked(TakeErrors()); }

    /// The errors given and the warnings since last asked, once it is seen that no absent handle was used.
    std::vector<std::string> Checked(std::vector<std::string> errors)
    {
        EXPECT_FALSE(AnyNames(errors, "absent or destroyed object")) << testing::PrintToString(errors);
        for (std::string& warning : TakeWarnings())
            errors.push_back(std::move(warning));
        TakeInfos();
        return errors;
    }

    static bool AnyNames(const std::vector<std::string>& messages, std::string_view what)
    {
        return std::any_of(messages.begin(), messages.end(),
                           [&](const std::string& message) { return message.find(what) != std::string::npos; });
    }
};

TEST_F(SampleDamagedFiles, ADamagedSaveInAnyFormIsRefusedWithItsFileNamed_AndTheGameGoesOnAsItWas)
{
    StartAtNightfall();
    std::mt19937 random(SampleDriver::Seed());
    const int rounds = SampleDriver::Rounds(25);
    int refused = 0;
    for (const std::string method : {"Binary", "Json", "XML"})
    {
        SCOPED_TRACE(method);
        Ovix::SaveSystem::SetFileFormatHandler(Ovix::SaveForms::NewForm(method));
        ASSERT_EQ(Save(1), true);
        const std::string sound = Engine::Files::Read(SlotPath(1)).value_or(std::string());
        ASSERT_FALSE(sound.empty());
        Messages();
        for (int round = 0; round < rounds; ++round)
        {
            std::string damaged = sound;
            const std::string damage = SampleDriver::Damage(damaged, random);
            SCOPED_TRACE(damage);
            ASSERT_EQ(Engine::Files::WriteSafely(SlotPath(1), damaged), std::nullopt);
            const std::string before = SampleDriver::Fingerprint();

            const std::optional<bool> loaded = Load(1);
            ASSERT_TRUE(loaded.has_value()) << "the load neither ended nor failed";
            const std::vector<std::string> messages = Messages();
            if (!*loaded)
            {
                ++refused;
                EXPECT_EQ(SampleDriver::Fingerprint(), before) << "a refused save changes nothing";
                EXPECT_TRUE(AnyNames(messages, SlotPath(1))) << testing::PrintToString(messages);
            }
            ASSERT_TRUE(RunUntil(&AtPlay, 10)) << "play comes back";
            if (*loaded && damaged != sound)
            {
                // A damage that still reads leaves a game of its own: the sound save brings the known one back.
                ASSERT_EQ(Engine::Files::WriteSafely(SlotPath(1), sound), std::nullopt);
                ASSERT_EQ(Load(1), true);
                ASSERT_TRUE(RunUntil(&AtPlay, 10));
                Messages();
            }
        }
    }
    Ovix::SaveSystem::SetFileFormatHandler(nullptr);
    EXPECT_GT(refused, 0) << "the damage reaches the reader";
}

TEST_F(SampleDamagedFiles, DamagedPreferencesAndAchievementsAreSetAsideByName_AndTheGameStarts)
{
    StartAtNightfall();
    const std::string data = Engine::Application::DataPath();
    const std::string preferences = data + "/preferences.json";
    const std::string achievements = Kestrum::AchievementsStorage_SystemFile::GetFullSaveFileName();
    Stop();
    ASSERT_TRUE(Engine::Files::Exists(preferences)) << "the options are stored as the game runs";
    const std::string soundPreferences = *Engine::Files::Read(preferences);
    const std::string soundAchievements = Kestrum::AchievementsDataSerializer::Serialize({.achievements = {1, 2}});

    std::mt19937 random(SampleDriver::Seed());
    const int rounds = SampleDriver::Rounds(15);
    for (int round = 0; round < rounds; ++round)
    {
        for (const auto& [path, sound] : {std::pair{preferences, soundPreferences}, {achievements, soundAchievements}})
        {
            std::string damaged = sound;
            const std::string damage = SampleDriver::Damage(damaged, random);
            SCOPED_TRACE(fmt::format("{}: {}", path, damage));
            ASSERT_EQ(Engine::Files::WriteSafely(path, damaged), std::nullopt);
            ASSERT_TRUE(TryLoad()) << "the game starts whatever its stored files hold";
            RunFrames(3);
            const std::vector<std::string> messages = Messages();
            if (Engine::Files::Exists(path + ".damaged-1"))
            {
                EXPECT_EQ(Engine::Files::Read(path + ".damaged-1"), damaged) << "what was set aside is kept whole";
                EXPECT_TRUE(AnyNames(messages, path)) << testing::PrintToString(messages);
                Engine::Files::Remove(path + ".damaged-1");
            }
            Stop();
            Messages();
        }
    }
    std::filesystem::remove(achievements);
}

TEST_F(SampleDamagedFiles, DamagedDesignerDataAndTranslationsAreNamedWithTheirFile_AndNothingCrashesOrHangs)
{
    CopySampleFromTheHarbour(*this);
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(ContentFolder()))
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            files.push_back(std::filesystem::relative(entry.path(), ContentFolder()).string());
    std::sort(files.begin(), files.end());
    ASSERT_FALSE(files.empty());
    // The translations of every line sit with the speech manager, which is damaged as often as all the rest together.
    const std::string translations = "managers/SpeechManager.json";

    // What the sample says when nothing is damaged is no sign of damage.
    ASSERT_TRUE(TryLoad());
    RunFor(1);
    const std::vector<std::string> sound = Messages();
    Stop();
    Messages();

    std::mt19937 random(SampleDriver::Seed());
    const int rounds = SampleDriver::Rounds(30);
    for (int round = 0; round < rounds; ++round)
    {
        const std::string file =
            round % 2 ? translations : files[std::size_t(SampleDriver::Between(random, 0, int(files.size()) - 1))];
        const std::string bytes = *Engine::Files::Read(ContentFolder() + "/" + file);
        std::string damaged = bytes;
        const std::string damage = SampleDriver::Damage(damaged, random);
        SCOPED_TRACE(fmt::format("{}: {}", file, damage));
        WriteContent(file, damaged);

        if (TryLoad())
            RunFor(1);
        // An error that the damage brings names the damaged file. Warnings follow from what was read, in the words
        // of the component that finds the gap ("Cannot find linked UI Element for ResumeButton"), and may not.
        std::vector<std::string> errors = TakeErrors();
        Checked(errors);
        std::erase_if(errors, [&](const std::string& message) {
            return std::find(sound.begin(), sound.end(), message) != sound.end();
        });
        if (!errors.empty())
        {
            EXPECT_TRUE(AnyNames(errors, file)) << testing::PrintToString(errors);
        }
        Stop();
        Messages();
        WriteContent(file, bytes);
    }
}

} // namespace
