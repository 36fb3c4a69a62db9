/*
 * Checks how stored preferences survive, or fail to survive, between runs. Each test works on a
 * file in a temporary folder of its own, and resetting the run locals plays the part of the
 * program ending. Values live in memory after opening and reach the file on saving or closing, so
 * tests close and reopen to prove what was written. Errors from the log are collected, since a
 * damaged file or a failed save is reported there.
 */
#include "engine/platform/Preferences.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/RunLocal.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>

namespace Preferences = Engine::Preferences;
namespace Files = Engine::Files;
namespace fs = std::filesystem;
using testing::HasSubstr;

namespace
{

class PreferencesTest : public testing::Test
{
protected:
    PreferencesTest()
    {
        // mkdtemp replaces the X characters inside this very buffer and creates the folder, so it
        // needs a string that can be written to and not a literal.
        std::string pattern = (fs::temp_directory_path() / "preferences-test-XXXXXX").string();
        folder = ::mkdtemp(pattern.data());
        file = folder + "/prefs.json";
        logging = Engine::Log::OnMessage.Subscribe(
            [this](Engine::Log::Level level, std::string_view message, const Engine::Ref<Engine::Object>&) {
                if (level == Engine::Log::Level::Error)
                    errors.emplace_back(message);
            });
    }
    ~PreferencesTest() override
    {
        // Drops the store held in memory, so that the next test in this process does not inherit
        // its values. The removal below takes an error code because an exception must not leave a
        // destructor.
        Engine::ResetRunLocals();
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }

    std::string folder;
    std::string file;
    std::vector<std::string> errors;
    Engine::Subscription logging;
};

} // namespace

TEST_F(PreferencesTest, ValuesKeepTheirKindsFromOneRunToTheNext)
{
    Preferences::Open(file);
    Preferences::SetInt("KSPrefsVersion", 3);
    Preferences::SetFloat("music", 0.6f);
    Preferences::SetFloat("whole", 1);
    // JSON has no number for infinity, so this value needs a form of its own in the file.
    Preferences::SetFloat("odd", std::numeric_limits<float>::infinity());
    Preferences::SetString("name", "Ada \"é\"");
    // A key has one value of one kind: setting an integer under it removes the string, and asking
    // for the string later gives the fallback.
    Preferences::SetString("replaced", "text");
    Preferences::SetInt("replaced", 5);
    Preferences::Close();
    // Without this the values could still come from memory, and the checks below would say nothing
    // about the file.
    Engine::ResetRunLocals();

    Preferences::Open(file);
    EXPECT_EQ(Preferences::GetInt("KSPrefsVersion"), 3);
    EXPECT_EQ(Preferences::GetFloat("music"), 0.6f);
    EXPECT_EQ(Preferences::GetFloat("whole"), 1.f);
    EXPECT_EQ(Preferences::GetInt("whole", -1), -1); // a float stays a float, even when whole
    EXPECT_EQ(Preferences::GetFloat("odd"), std::numeric_limits<float>::infinity());
    EXPECT_EQ(Preferences::GetString("name"), "Ada \"é\"");
    EXPECT_EQ(Preferences::GetInt("replaced"), 5);
    EXPECT_EQ(Preferences::GetString("replaced", "none"), "none");
    EXPECT_EQ(Preferences::GetString("missing", "fallback"), "fallback");
    EXPECT_FALSE(Preferences::HasKey("missing"));
    EXPECT_TRUE(errors.empty());
}

TEST_F(PreferencesTest, ChangesReachTheFileOnlyAtSaveAndClose)
{
    Preferences::Open(file);
    Preferences::SetInt("a", 1);
    EXPECT_FALSE(Files::Exists(file));
    EXPECT_TRUE(Preferences::Save());
    EXPECT_TRUE(Files::Exists(file));

    Preferences::DeleteKey("a");
    Preferences::SetString("b", "kept");
    Preferences::Close();
    // Reopening shows that closing wrote both changes: the deletion of a key that was already in
    // the file, and the new key.
    Preferences::Open(file);
    EXPECT_FALSE(Preferences::HasKey("a"));
    EXPECT_EQ(Preferences::GetString("b"), "kept");

    Preferences::DeleteAll();
    Preferences::Close();
    Preferences::Open(file);
    EXPECT_FALSE(Preferences::HasKey("b"));
}

TEST_F(PreferencesTest, TheStoreLastsOneRun)
{
    Preferences::Open(file);
    Preferences::SetInt("unsaved", 1);
    // Ends the run without saving or closing, so the value has no way into the next one.
    Engine::ResetRunLocals();
    EXPECT_FALSE(Preferences::HasKey("unsaved"));
}

TEST_F(PreferencesTest, ADamagedFileIsSetAsideAndNeverOverwritten)
{
    // Each text is paired with a part of the message it must cause: a text cut short, bytes that
    // are not valid text, a list at the top, an unknown section, and values of the wrong kind.
    // 1e12 is whole but beyond a 32-bit integer, so it is refused instead of being cut down.
    const std::pair<std::string, std::string> cases[] = {
        {"{\"ints\": {\"a\": 1", "line 1: expected ',' or '}', found the end of the text"},
        {"\xFF\xFE{", "line 1: expected a value, found byte 0xFF"},
        {"[1, 2]", "expected a record"},
        {"{\"colours\": {}}", "\"colours\""},
        {"{\"ints\": {\"a\": \"seven\"}}", "ints.a: expected a whole number"},
        {"{\"ints\": {\"a\": 1e12}}", "ints.a: expected a whole number"},
        {"{\"strings\": {\"a\": 7}}", "strings.a: expected a string"},
    };
    for (const auto& [damaged, fault] : cases)
    {
        SCOPED_TRACE(damaged);
        // Also removes the copies set aside in the round before, so the numbering starts at 1
        // again for each case.
        fs::remove_all(folder);
        // An empty optional means that the write succeeded; otherwise it holds the fault.
        ASSERT_EQ(Files::WriteSafely(file, damaged), std::nullopt);
        errors.clear();

        Preferences::Open(file);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_THAT(errors[0], HasSubstr(file));
        EXPECT_THAT(errors[0], HasSubstr(fault));
        EXPECT_THAT(errors[0], HasSubstr(file + ".damaged-1"));
        EXPECT_FALSE(Preferences::HasKey("a"));
        EXPECT_EQ(Files::Read(file + ".damaged-1"), damaged);

        // The store stays usable after the damage, and saving new values must leave the copy set
        // aside byte for byte as it was.
        Preferences::SetInt("fresh", 1);
        Preferences::Close();
        EXPECT_EQ(Files::Read(file + ".damaged-1"), damaged);
        Preferences::Open(file);
        EXPECT_EQ(Preferences::GetInt("fresh"), 1);
        Preferences::Close();
    }
}

TEST_F(PreferencesTest, AFailedSaveIsReportedAndTriedAgain)
{
    // A plain file takes the place of the folder in the path, so nothing can be created beneath it
    // and the save has to fail.
    ASSERT_EQ(Files::WriteSafely(folder + "/blocked", "a file where a folder should be"), std::nullopt);
    const std::string blocked = folder + "/blocked/prefs.json";
    Preferences::Open(blocked);
    Preferences::SetInt("a", 1);
    EXPECT_FALSE(Preferences::Save());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], HasSubstr("blocked"));

    fs::remove(folder + "/blocked");
    // Nothing was set in between, so this save succeeds in writing the file only if the failed one
    // left the change pending. It also has to create the folder, which does not exist now.
    EXPECT_TRUE(Preferences::Save());
    EXPECT_TRUE(Files::Exists(blocked));
}
