/*
 * Exercises the file, preferences and empty save storages, mostly by direct calls and in two tests
 * through a whole SaveSystem save, then checks the files, slot lists, labels and log messages that
 * result. Settings are patched before Start, and later changes are made live through GetSettings.
 * A slot's name joins the prefix, save ID and profile ID: slot 3 of profile 1 is Game_3_1, with
 * .savj added on disk. Taking the logged messages empties their list, so a log check covers what
 * was logged since the last take of that kind.
 */
#include "tests/support/GameTest.h"

#include "engine/assets/Assets.h"
#include "engine/core/DateTime.h"
#include "engine/core/Files.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Texture.h"
#include "engine/scene/Application.h"
#include "framework/core/EventManager.h"
#include "framework/core/SettingsManager.h"
#include "framework/core/VaraZirizev.h"
#include "framework/save/Options.h"
#include "framework/save/SaveFileHandler_Empty.h"
#include "framework/save/SaveFileHandler_Prefs.h"
#include "framework/save/SaveFileHandler_SystemFile.h"
#include "framework/save/SaveSystem.h"
#include "framework/save/ScreenshotCache.h"

#include <gmock/gmock.h>

#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <fcntl.h>

namespace Ovix
{
namespace
{

using testing::Contains;
using testing::HasSubstr;
using testing::StartsWith;

/// A folder that the test process cannot write in, even when it runs as root: the folder is made read-only and the
/// process's right to pass over file permissions is set aside until the folder is given back.
class UnwritableFolder
{
public:
    // If the capabilities cannot be read or set, lowered stays false and the read-only mode alone
    // has to stop the writes.
    explicit UnwritableFolder(std::string folder) : folder(std::move(folder))
    {
        ::chmod(this->folder.c_str(), 0555);
        // Version 3 of this interface spreads the capability bits over two 32-bit records, which
        // is why both arrays have two elements. The header's pid stays 0, meaning the calling
        // thread, so the lowered rights apply to writes made on the thread that created this
        // object.
        header.version = _LINUX_CAPABILITY_VERSION_3;
        if (::syscall(SYS_capget, &header, saved) != 0)
            return;
        // The reduction is made on a copy, so that saved still holds the original sets for the
        // destructor.
        __user_cap_data_struct reduced[2] = {saved[0], saved[1]};
        // Both rights lie in the first record, as bits 1 and 2, so the mask clears binary 110. The
        // permitted set is left as it was: a thread may raise an effective right again only while
        // that right is still permitted.
        reduced[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        lowered = ::syscall(SYS_capset, &header, reduced) == 0;
    }
    // Puts the saved sets back only if they were really reduced, because saved stays all zero when
    // capget failed. The folder's mode is restored in either case, so that later writes in it work
    // again.
    ~UnwritableFolder()
    {
        if (lowered)
            ::syscall(SYS_capset, &header, saved);
        ::chmod(folder.c_str(), 0755);
    }

private:
    std::string folder;
    __user_cap_header_struct header{};
    __user_cap_data_struct saved[2]{};
    // Set by the result of capset, and so the one sign that there are rights to give back.
    bool lowered = false;
};

/// Sets a file's last write time to a moment on the local calendar.
void SetWriteTime(const std::string& path, const Engine::DateTime& moment)
{
    // The first entry is the access time and the second the write time, both in whole seconds.
    const timespec times[2] = {{moment.ToUniversal(), 0}, {moment.ToUniversal(), 0}};
    // A failed ASSERT returns from this helper alone; the calling test would go on with the file's
    // old time.
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0) << path;
}

Ref<Engine::Texture> Picture(int width, int height, Color color)
{
    return Engine::Assets::Create<Engine::Texture>(width, height, color);
}

class SaveStorageTest : public GameTest
{
protected:
    // These settings are the base for the tests below. A later PatchManager call adds to them: the
    // failed-write test patches only movementMethod and still finds its slot as Game_2_0.savj.
    SaveStorageTest()
    {
        PatchManager("SettingsManager",
                     R"({"saveFileName": "Game", "useProfiles": true, "useJsonSerialization": true,
                         "saveTimeDisplay": "None"})");
    }

    std::string DataPath() const { return Engine::Application::DataPath(); }
    std::string InData(const std::string& name) const { return DataPath() + "/" + name; }

    // The text is written as given, with no need to be a readable save, so tests can use short
    // words as contents. The handler works out the path from the two IDs, and ID 0 is flagged as
    // the autosave.
    void WriteSlot(int saveID, std::string_view text, int profileID = 0)
    {
        files.Save(SaveFile(saveID, profileID, "", "", saveID == 0, {}, "", 0), std::string(text));
    }

    SaveFileHandler_SystemFile files;
};

TEST_F(SaveStorageTest, SlotsAreFilesOfThePrefixSuffixAndFormInTheDataPath)
{
    Start();
    // Written out of order and over two profiles, so the list for profile 1 shows both the order,
    // autosave first, and that slot 5 of profile 0 is left out.
    WriteSlot(3, "Json{\"a\":1}||", 1);
    WriteSlot(0, "autosave", 1);
    WriteSlot(5, "other profile", 0);
    const std::string path = InData("Game_3_1.savj");
    EXPECT_EQ(Engine::Files::Read(path), "Json{\"a\":1}||");
    EXPECT_THAT(TakeInfos(), Contains(StartsWith("File written: " + path)));

    const std::vector<SaveFile> found = files.GatherSaveFiles(1);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].saveID, 0);
    EXPECT_EQ(found[0].label, "Autosave");
    EXPECT_TRUE(found[0].isAutoSave);
    EXPECT_EQ(found[1].label, "Save 3");
    EXPECT_EQ(found[1].fileName, path);
    EXPECT_EQ(found[1].updatedTime, 0) << "no time is shown, so none sorts";
    EXPECT_EQ(found[1].screenshotFilename, "") << "screenshots are off";
    EXPECT_EQ(files.Load(found[1], true), "Json{\"a\":1}||");
    EXPECT_THAT(TakeInfos(), Contains(StartsWith("File read: " + path)));

    // A slot that has no file gives an empty result when looked up and empty text when loaded,
    // even when the caller supplies a path.
    EXPECT_FALSE(files.GetSaveFile(4, 1));
    EXPECT_EQ(files.Load(SaveFile(4, 1, "", InData("Game_4_1.savj"), false, {}, "", 0), true), "");
    // The static read logs "File Read" where Load logs "File read". StartsWith minds the case, so
    // a line from one cannot satisfy the check for the other.
    EXPECT_EQ(SaveFileHandler_SystemFile::LoadFile(path, true), "Json{\"a\":1}||");
    EXPECT_THAT(TakeInfos(), Contains(StartsWith("File Read: " + path)));
}

TEST_F(SaveStorageTest, AFailedWriteFailsTheSaveAndLeavesTheOldSlotWhole)
{
    PatchManager("SettingsManager", R"({"movementMethod": "None"})");
    Start();
    // Both callbacks write to one list, so its length and order show that a save ends in exactly
    // one of the two events. It is declared before the subscriptions because they hold a reference
    // to it and locals are destroyed in reverse order.
    std::vector<std::string> heard;
    const Subscription failing =
        EventManager::OnFailSaving.Subscribe([&](int saveID) { heard.push_back("fail " + std::to_string(saveID)); });
    const Subscription finishing = EventManager::OnFinishSaving.Subscribe(
        [&](std::shared_ptr<SaveFile> saveFile) { heard.push_back("done " + std::to_string(saveFile->saveID)); });
    SaveSystem::SaveGame(2);
    // The outcome is checked after two frames rather than straight after SaveGame, so work done in
    // those frames is counted too.
    RunFrames(2);
    const std::string path = InData("Game_2_0.savj");
    ASSERT_TRUE(Engine::Files::Exists(path));
    EXPECT_THAT(heard, testing::ElementsAre("done 2"));

    // Unlike anything a save writes, so that any write over it would show.
    ASSERT_EQ(Engine::Files::WriteSafely(path, "the old game"), std::nullopt);
    {
        // The guard needs a name, as an unnamed temporary would end at once, and the frames have
        // to run inside its scope. A read-only folder stops entries from being created, renamed or
        // removed, but not writes into a file that already exists. The save is thus expected to
        // fail because it needs a new entry; one that overwrote the slot in place would not be
        // stopped by the folder's mode.
        const UnwritableFolder readOnly(DataPath());
        SaveSystem::SaveGame(2);
        RunFrames(2);
    }
    EXPECT_THAT(heard, testing::ElementsAre("done 2", "fail 2"));
    EXPECT_THAT(TakeWarnings(), Contains(HasSubstr("Could not save data to file '" + path + "'. Exception: ")));
    EXPECT_EQ(Engine::Files::Read(path), "the old game") << "the slot's old file is whole";
    // The infos have not been taken before in this test, so the list covers both saves. The single
    // line belongs to the first one; a second would mean that the failed save had claimed success.
    EXPECT_THAT(TakeInfos(), Contains(StartsWith("File written: " + path)).Times(1));
}

TEST_F(SaveStorageTest, LabelsAndSortKeysComeFromTheFileTimeAsTheSettingsShowIt)
{
    // The same two files are gathered under each setting, which shows that a label is made at
    // gathering time and not stored with the slot.
    const struct
    {
        const char* display;
        const char* format;
        const char* slotLabel;
        const char* autosaveLabel;
    } cases[] = {
        {"None", "", "Save 2", "Autosave"},
        {"DateOnly", "", "Save 2 (01/01/2015)", "Autosave (01/01/2015)"},
        {"TimeAndDate", "", "Save 2 (01/01/2015 00:00)", "Autosave (01/01/2015 00:00)"},
        {"CustomFormat", "MMMM dd, yyyy 'at' HH:mm:ss", "Save 2 (January 01, 2015 at 00:00:10)",
         "Autosave (January 01, 2015 at 00:00:10)"},
    };
    Start();
    WriteSlot(0, "a");
    WriteSlot(2, "b");
    // Ten seconds into 2015: the seconds appear in the custom format, are dropped by TimeAndDate,
    // and give a sort key that is easy to check.
    SetWriteTime(InData("Game_0_0.savj"), {2015, 1, 1, 0, 0, 10});
    SetWriteTime(InData("Game_2_0.savj"), {2015, 1, 1, 0, 0, 10});
    for (const auto& c : cases)
    {
        GetSettings()->saveTimeDisplay = Engine::ParseEnum<SaveTimeDisplay>(c.display).value();
        GetSettings()->customSaveFormat = c.format;
        const std::vector<SaveFile> found = files.GatherSaveFiles(0);
        ASSERT_EQ(found.size(), 2u);
        EXPECT_EQ(found[0].label, c.autosaveLabel);
        EXPECT_EQ(found[0].updatedTime, 0) << "the autosave never sorts by time";
        EXPECT_EQ(found[1].label, c.slotLabel);
        // Ten seconds into 2015 counts as 10, so the key is 200000000 - 10 = 199999990. A later
        // file gets a smaller key, so ascending order would put the newest first. With None the
        // key is 0, as it is for the autosave.
        EXPECT_EQ(found[1].updatedTime, std::string_view(c.display) == "None" ? 0 : 200000000 - 10) << c.display;
    }
}

TEST_F(SaveStorageTest, ANewSlotIsLabelledWithTheWallClock)
{
    Device().SetLocalTime({2024, 3, 5, 14, 7, 0});
    Start();
    // Slot 4 has not been written, so a time in its label can come only from the clock set above.
    EXPECT_EQ(files.GetDefaultSaveLabel(4), "Save 4");
    // No customSaveFormat is patched in here, so this shows the format that the settings start
    // with.
    GetSettings()->saveTimeDisplay = SaveTimeDisplay::CustomFormat;
    EXPECT_EQ(files.GetDefaultSaveLabel(4), "Save 4 (March 05, 2024)");
    GetSettings()->saveTimeDisplay = SaveTimeDisplay::TimeAndDate;
    // Month first, on a 24-hour clock and without seconds: 5 March at 14:07 becomes 03/05/2024
    // 14:07.
    EXPECT_EQ(files.GetDefaultSaveLabel(0), "Autosave (03/05/2024 14:07)");
}

TEST_F(SaveStorageTest, ScreenshotsAreJpegFilesDecodedOnceUntilTheyChange)
{
    PatchManager("SettingsManager", R"({"takeSaveScreenshots": true})");
    Start();
    WriteSlot(1, "slot");
    SaveFile slot(1, 0, "", "", false, Picture(64, 32, Color::red), "", 0);
    files.SaveScreenshot(slot);
    const std::string picture = InData("Game_1_0.jpg");
    EXPECT_THAT(TakeInfos(), Contains(StartsWith("Saved screenshot: " + picture)));
    EXPECT_EQ(Engine::Files::Read(picture)->substr(0, 2), "\xFF\xD8") << "a JPEG";

    // The counter is static and may already have been raised by other tests in the process, so the
    // checks compare against this starting value.
    const int decodes = ScreenshotCache::DecodeCount();
    const std::optional<SaveFile> found = files.GetSaveFile(1, 0);
    ASSERT_TRUE(found && found->screenShot);
    EXPECT_EQ(found->screenshotFilename, picture);
    EXPECT_EQ(found->screenShot->Size(), Engine::Vector2Int(64, 32));
    // JPEG is lossy, so the red that comes back is compared with a tolerance.
    EXPECT_NEAR(found->screenShot->GetPixel(10, 10).r, 1, 0.05f);
    EXPECT_NEAR(found->screenShot->GetPixel(10, 10).g, 0, 0.05f);
    // Each gather has to hand out the very same texture, not an equal one, which leaves the count
    // at one decode however often the slots are listed.
    for (int gather = 0; gather < 3; ++gather)
        EXPECT_EQ(files.GatherSaveFiles(0).at(0).screenShot, found->screenShot);
    EXPECT_EQ(ScreenshotCache::DecodeCount(), decodes + 1);

    // Rewriting the same path has to make the cache decode again. The size going from 64x32 to
    // 16x16 shows that the new picture was read, and the count reaches two.
    files.SaveScreenshot(SaveFile(1, 0, "", "", false, Picture(16, 16, Color::blue), "", 0));
    const Ref<Engine::Texture> changed = files.GetSaveFile(1, 0)->screenShot;
    ASSERT_TRUE(changed);
    EXPECT_EQ(changed->Size(), Engine::Vector2Int(16, 16));
    // Holding a Ref does not keep the texture alive; it turns empty once the texture is destroyed.
    // A picture from an earlier lookup must therefore be tested, or looked up again, after the
    // slot's screenshot changes.
    EXPECT_FALSE(found->screenShot) << "the old picture was let go";
    EXPECT_EQ(ScreenshotCache::DecodeCount(), decodes + 2);

    files.SaveScreenshot(SaveFile(1, 0, "", "", false, {}, "", 0));
    EXPECT_THAT(TakeWarnings(),
                Contains(StartsWith("Cannot save screenshot - SaveFile's screenshot variable is null.")));
}

TEST_F(SaveStorageTest, ASavedGameCarriesAScreenshotOfTheFrame)
{
    PatchManager("SettingsManager", R"({"movementMethod": "None", "takeSaveScreenshots": true})");
    Start();
    // No picture is handed over here, so the one found afterwards was made by the save itself.
    SaveSystem::SaveGame(1);
    RunFrames(3);
    const std::optional<std::string> jpeg = Engine::Files::Read(InData("Game_1_0.jpg"));
    ASSERT_TRUE(jpeg);
    EXPECT_EQ(jpeg->substr(0, 2), "\xFF\xD8");
    const std::optional<SaveFile> found = VaraZirizev::GetSaveSystem()->GetSaveFile(1);
    ASSERT_TRUE(found && found->screenShot);
    // Only a positive width is asked for, which keeps the test independent of the size of the
    // frame.
    EXPECT_GT(found->screenShot->Width(), 0);
}

TEST_F(SaveStorageTest, ADamagedScreenshotLeavesTheSlotListedWithoutAPicture)
{
    PatchManager("SettingsManager", R"({"takeSaveScreenshots": true})");
    Start();
    WriteSlot(1, "slot");
    // The text starts with the two bytes that open a JPEG, so a check of those alone would accept
    // it; the decoding itself has to fail. The space after \xD8 also ends the hex escape, which
    // would otherwise take in any hex digits that follow.
    ASSERT_EQ(Engine::Files::WriteSafely(InData("Game_1_0.jpg"), "\xFF\xD8 not really a picture"), std::nullopt);
    // The failure has to be remembered like a decoded picture: three gathers list the slot each
    // time but log a single error.
    for (int gather = 0; gather < 3; ++gather)
    {
        const std::vector<SaveFile> found = files.GatherSaveFiles(0);
        ASSERT_EQ(found.size(), 1u);
        EXPECT_FALSE(found[0].screenShot);
    }
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("Game_1_0.jpg"))) << "reported once, not per gather";
}

TEST_F(SaveStorageTest, DeletingASlotTakesItsScreenshotOnlyWhenScreenshotsAreOn)
{
    Start();
    for (int saveID : {1, 2, 3})
    {
        WriteSlot(saveID, "slot");
        ASSERT_EQ(Engine::Files::WriteSafely(InData("Game_" + std::to_string(saveID) + "_0.jpg"), "x"), std::nullopt);
    }
    WriteSlot(1, "another profile's", 1);

    EXPECT_TRUE(files.Delete(*files.GetSaveFile(1, 0)));
    EXPECT_THAT(TakeInfos(), Contains(StartsWith("File deleted: " + InData("Game_1_0.savj"))));
    EXPECT_TRUE(Engine::Files::Exists(InData("Game_1_0.jpg"))) << "screenshots are off";

    GetSettings()->takeSaveScreenshots = true;
    // Looked up before the file is removed, because a slot without a file can no longer be found.
    // Delete then works from a stale record and answers false.
    const SaveFile second = *files.GetSaveFile(2, 0);
    ASSERT_EQ(Engine::Files::Remove(second.fileName), true);
    EXPECT_FALSE(files.Delete(second)) << "removed by hand";
    // This holds only because the message for slot 1 was already taken above.
    EXPECT_THAT(TakeInfos(), testing::Not(Contains(HasSubstr("File deleted"))));

    // Slot 3 is the one still standing in profile 0, and its picture goes too because the setting
    // is now on.
    files.DeleteAll(0);
    EXPECT_FALSE(Engine::Files::Exists(InData("Game_3_0.savj")));
    EXPECT_FALSE(Engine::Files::Exists(InData("Game_3_0.jpg")));
    EXPECT_TRUE(Engine::Files::Exists(InData("Game_1_1.savj"))) << "another profile keeps its slots";
    TakeErrors(); // the stand-in pictures do not decode
}

TEST_F(SaveStorageTest, ImportsComeFromABesideGameAndNeverFromElsewhere)
{
    Start();
    // Another game's saves lie in a data folder under its own name, next to this game's folder in
    // the data home.
    const std::string other = Engine::Application::GetPlatform().DataHome() + "/Earlier/data";
    ASSERT_EQ(Engine::Files::WriteSafely(other + "/Old_2_0.savj", "old game"), std::nullopt);

    EXPECT_TRUE(files.GatherImportFiles(0, -1, "", "Old").empty());
    EXPECT_TRUE(files.GatherImportFiles(0, -1, "Earlier", "").empty());
    const std::vector<SaveFile> found = files.GatherImportFiles(0, -1, "Earlier", "Old");
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].label, "Import 2");
    EXPECT_EQ(files.Load(found[0], false), "old game");

    // A name is a folder beside this game's, whatever it holds.
    ASSERT_EQ(Engine::Files::WriteSafely(Engine::Application::GetPlatform().DataHome() + "/Old_2_0.savj", "outside"),
              std::nullopt);
    const std::string home = Engine::Application::GetPlatform().DataHome() + "/";
    for (const char* name : {"..", "../Earlier", "/", "Earlier/../.."})
    {
        const std::string directory = *SaveFileHandler_SystemFile::GetSaveDirectory(name);
        // rfind from position 0 is a test for a prefix. It is an ASSERT because the substr below
        // relies on the directory being at least as long as home.
        ASSERT_EQ(directory.rfind(home, 0), 0u) << name;
        const std::string folder = directory.substr(home.size());
        // The first slash has to be the one that opens the closing "/data", so the name has become
        // a single folder. An unchanged "Earlier/../.." would give "Earlier/../../data", 18
        // characters long: the slash is expected at 13 but found at 7.
        EXPECT_EQ(folder.find('/'), folder.size() - std::string("/data").size()) << name << " gave " << folder;
        // The slash check alone would let ".." through: in "../data" the slash is at 2, just where
        // 7 - 5 expects it.
        EXPECT_NE(folder.substr(0, 2), "..") << name;
        EXPECT_TRUE(files.GatherImportFiles(0, -1, name, "Old").empty()) << name;
    }
}

TEST_F(SaveStorageTest, ThePreferencesStoreKeepsSlotsWithTheirTimeAndPicture)
{
    PatchManager("SettingsManager", R"({"takeSaveScreenshots": true, "saveTimeDisplay": "CustomFormat",
                                        "customSaveFormat": "yyyy-MM-dd HH:mm"})");
    // Preferences have no file time to read, so the moment is taken from the clock and stored
    // beside the slot. The same ten seconds into 2015 then give the same sort key as a file
    // stamped at that moment.
    Device().SetLocalTime({2015, 1, 1, 0, 0, 10});
    Start();
    SaveFileHandler_Prefs prefs;
    prefs.Save(SaveFile(0, 0, "", "", true, {}, "", 0), "autosave");
    prefs.Save(SaveFile(4, 0, "", "", false, {}, "", 0), "fourth");
    prefs.SaveScreenshot(SaveFile(4, 0, "", "", false, Picture(8, 8, Color::white), "", 0));
    EXPECT_EQ(Engine::Preferences::GetString("Game_4_0_timestamp"), "473385610");
    EXPECT_THAT(TakeInfos(), Contains(HasSubstr("Game_4_0")));

    const std::vector<SaveFile> found = prefs.GatherSaveFiles(0);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].label, "Autosave") << "the autosave's label shows no time";
    EXPECT_EQ(found[1].label, "Save 4 (2015-01-01 00:00)");
    EXPECT_EQ(found[1].updatedTime, 200000000 - 10);
    // In this store the file name is the preference key, and the picture sits under a key of its
    // own instead of in a file.
    EXPECT_EQ(found[1].fileName, "Game_4_0");
    EXPECT_EQ(found[1].screenshotFilename, "");
    ASSERT_TRUE(found[1].screenShot);
    EXPECT_EQ(found[1].screenShot->Size(), Engine::Vector2Int(8, 8));
    EXPECT_EQ(prefs.Load(found[1], false), "fourth");
    // The label for a new slot leaves out the time even though a custom format is set, unlike the
    // file storage's.
    EXPECT_EQ(prefs.GetDefaultSaveLabel(4), "Save 4");

    EXPECT_TRUE(prefs.Delete(found[1]));
    EXPECT_FALSE(Engine::Preferences::HasKey("Game_4_0"));
    EXPECT_FALSE(Engine::Preferences::HasKey("Game_4_0_screenshot"));
    EXPECT_FALSE(prefs.GetSaveFile(4, 0));
    // The record is still at hand but its key is gone, so a second delete answers false.
    EXPECT_FALSE(prefs.Delete(found[1]));
}

TEST_F(SaveStorageTest, TheEmptyStorageKeepsNothing)
{
    Start();
    // Empties the list of what Start logged, so that the check for silence below covers the
    // handler's calls alone.
    TakeInfos();
    SaveFileHandler_Empty none;
    none.Save(SaveFile(1, 0, "", "", false, {}, "", 0), "text");
    none.SaveScreenshot(SaveFile(1, 0, "", "", false, Picture(4, 4, Color::white), "", 0));
    EXPECT_EQ(none.GetDefaultSaveLabel(1), "");
    // Deleting counts as done even for a default record, whereas the other two storages answer
    // false when there is nothing to delete.
    EXPECT_TRUE(none.Delete(SaveFile()));
    EXPECT_EQ(none.Load(SaveFile(1, 0, "", "", false, {}, "", 0), true), "");
    EXPECT_TRUE(none.GatherSaveFiles(0).empty());
    EXPECT_FALSE(none.GetSaveFile(1, 0));
    EXPECT_TRUE(none.GatherImportFiles(0, -1, "A", "B").empty());
    EXPECT_FALSE(Engine::Files::Exists(InData("Game_1_0.savj")));
    EXPECT_TRUE(TakeInfos().empty()) << "nothing to say";
    EXPECT_THAT(TakeWarnings(), testing::Not(Contains(HasSubstr("screenshot"))));
}

} // namespace
} // namespace Ovix
