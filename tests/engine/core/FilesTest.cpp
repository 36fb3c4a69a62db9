/*
 * Tests the file functions on a real file system, inside a temporary folder made for each test.
 * The results read in opposite ways: WriteSafely returns nullopt on success and otherwise a
 * reason, while Read and SetAside return nullopt on failure. Tests of writing look at the content
 * and also at the names left in the folder, so a stray temporary file shows up. StaysInside takes
 * a path as text and needs no folder.
 */
#include "engine/core/Files.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

namespace Files = Engine::Files;
namespace fs = std::filesystem;

namespace
{

// Owns a fresh folder for the length of one test, so that tests can't see each other's files and
// may run side by side.
class FilesTest : public testing::Test
{
protected:
    FilesTest()
    {
        // mkdtemp writes the chosen name over the six X characters in place, so it needs a
        // writable buffer and not a literal.
        std::string pattern = (fs::temp_directory_path() / "files-test-XXXXXX").string();
        folder = ::mkdtemp(pattern.data());
    }
    ~FilesTest() override
    {
        // The overload with an error code keeps remove_all from throwing on a file system error,
        // which in a destructor would end the program.
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }

    std::string Path(const std::string& name) const { return folder + "/" + name; }

    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        // directory_iterator gives entries in no fixed order, so they are sorted before tests
        // compare them with a list.
        std::sort(names.begin(), names.end());
        return names;
    }

    std::string folder;
};

} // namespace

TEST_F(FilesTest, WriteSafelyMakesFoldersAndReplacesTheFile)
{
    const std::string path = Path("saves/slot/one.json");
    EXPECT_EQ(Files::WriteSafely(path, "first"), std::nullopt);
    // The length of 7 is given because a plain literal would stop at the NUL and write just "sec".
    EXPECT_EQ(Files::WriteSafely(path, std::string("sec\0ond", 7)), std::nullopt);
    EXPECT_EQ(Files::Read(path), std::string("sec\0ond", 7));
    EXPECT_EQ(fs::directory_iterator(Path("saves/slot"))->path().filename(), "one.json"); // no temporary file left
}

TEST_F(FilesTest, WriteSafelyKeepsTheOldFileWhenTheWriteFails)
{
    const std::string path = Path("prefs.json");
    ASSERT_EQ(Files::WriteSafely(path, "old and whole"), std::nullopt);

    // A file-size limit makes the write fail part way; it must neither kill the process nor harm the old file.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0)
    {
        // 64 bytes are far less than the 4096 written below. Going over the limit raises SIGXFSZ,
        // which by default kills the process. The limit is set in the child, so the test runner
        // keeps its own.
        const rlimit limit{64, 64};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        // The child answers through its exit code, 0 if a reason came back that names the file. It
        // leaves by _exit so that it neither runs the fixture's clean-up on the shared folder nor
        // flushes buffers copied from the parent.
        const auto reason = Files::WriteSafely(path, std::string(4096, 'x'));
        ::_exit(reason && reason->find("prefs.json") != std::string::npos ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // A death by signal has no exit code, so this has to be settled before WEXITSTATUS is read.
    ASSERT_TRUE(WIFEXITED(status)) << "the writer was killed by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the failed write was not reported";
    EXPECT_EQ(Files::Read(path), "old and whole");
    EXPECT_EQ(Names(), std::vector<std::string>{"prefs.json"});
}

TEST_F(FilesTest, WriteSafelyReportsWhatStandsInTheWay)
{
    ASSERT_EQ(Files::WriteSafely(Path("plain"), "a file"), std::nullopt);
    // A regular file stands where a folder would be needed, so no folder can be made there.
    const auto underAFile = Files::WriteSafely(Path("plain/inside.json"), "x");
    ASSERT_TRUE(underAFile.has_value());
    EXPECT_NE(underAFile->find("plain"), std::string::npos);

    fs::create_directory(Path("taken"));
    EXPECT_TRUE(Files::WriteSafely(Path("taken"), "x").has_value());
    EXPECT_TRUE(fs::is_directory(Path("taken")));
    EXPECT_EQ(Names(), (std::vector<std::string>{"plain", "taken"}));
    EXPECT_EQ(Files::Read(Path("plain")), "a file");
}

TEST_F(FilesTest, AWholeWriteClearsTheTemporaryFilesThatKilledWritesOfTheSameFileLeft)
{
    const std::string path = Path("Game_1.savj");
    // Two of these are leftovers of Game_1.savj: its name, a dot and six letters or digits. The
    // endings damaged-1 and long1234 don't have that form, and the last two names belong to other
    // files, so those four must survive.
    for (const char* name : {"Game_1.savj.a1B2c3", "Game_1.savj.Zz9yX8", "Game_1.savj.damaged-1",
                             "Game_1.savj.long1234", "Game_2.savj.a1B2c3", "prefs.json.a1B2c3"})
        ASSERT_EQ(Files::WriteSafely(Path(name), "left"), std::nullopt);

    ASSERT_EQ(Files::WriteSafely(path, "whole"), std::nullopt);

    EXPECT_EQ(Names(), (std::vector<std::string>{"Game_1.savj", "Game_1.savj.damaged-1", "Game_1.savj.long1234",
                                                 "Game_2.savj.a1B2c3", "prefs.json.a1B2c3"}));
}

TEST_F(FilesTest, ReadTakesOnlyRegularFiles)
{
    ASSERT_EQ(Files::WriteSafely(Path("empty"), ""), std::nullopt);
    // An empty file reads as an empty string, which is distinct from the nullopt for a missing
    // one.
    EXPECT_EQ(Files::Read(Path("empty")), "");
    EXPECT_EQ(Files::Read(Path("missing")), std::nullopt);
    EXPECT_EQ(Files::Read(folder), std::nullopt);
    EXPECT_TRUE(Files::Exists(Path("empty")));
    EXPECT_TRUE(Files::Remove(Path("empty")));
    EXPECT_FALSE(Files::Exists(Path("empty")));
    EXPECT_FALSE(Files::Remove(Path("empty")));
}

TEST_F(FilesTest, SetAsideFindsAFreeNameAndKeepsTheBytes)
{
    const std::string path = Path("prefs.json");
    ASSERT_EQ(Files::WriteSafely(path, "damaged once"), std::nullopt);
    EXPECT_EQ(Files::SetAside(path), path + ".damaged-1");
    ASSERT_EQ(Files::WriteSafely(path, "damaged twice"), std::nullopt);
    // The number goes up because .damaged-1 is taken; an earlier damaged file is never overwritten
    // here.
    EXPECT_EQ(Files::SetAside(path), path + ".damaged-2");
    EXPECT_EQ(Files::Read(path + ".damaged-1"), "damaged once");
    EXPECT_EQ(Files::Read(path + ".damaged-2"), "damaged twice");
    EXPECT_FALSE(Files::Exists(path));
    EXPECT_EQ(Files::SetAside(path), std::nullopt);
}

TEST(Files, StaysInsideRefusesPathsThatLeaveTheFolder)
{
    // Dots count only when they make up a whole part: "..." and "..a" are ordinary names. A
    // backslash separates parts as a slash does.
    for (const char* inside : {"art/door.svg", "a/./b", "...", "..a/b..", "a\\b.png", "saves/slot 1.json", ""})
        EXPECT_TRUE(Files::StaysInside(inside)) << inside;
    // Any ".." is refused, even one that would come back inside.
    for (const char* outside : {"/etc/passwd", "..", "../x", "a/../../x", "a/..", "a\\..\\..\\x", "\\\\server\\share",
                                "\\x", "C:x", "c:/x", "a/b/.."})
        EXPECT_FALSE(Files::StaysInside(outside)) << outside;
    // The length of 10 keeps what follows the NUL in view. Cut off there, the path would be a
    // harmless-looking "a".
    EXPECT_FALSE(Files::StaysInside(std::string_view("a\0/../../x", 10)));
}
