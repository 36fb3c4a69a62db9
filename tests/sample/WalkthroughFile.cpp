/*
 * Checks the walkthrough reader on small JSON texts written to a temporary file. One test follows
 * a sound file through its steps, chapters and printed lines; the other runs a table of mistakes
 * and matches each message against the path and the fault expected. The JSON goes through a real
 * file because Read takes a path and puts it in front of its errors.
 */
#include "tests/sample/Walkthrough.h"

#include <gmock/gmock.h>

#include <fstream>

namespace
{

std::string Written(std::string_view text)
{
    std::string path = testing::TempDir() + "/walkthrough.json";
    // The unnamed stream closes at the end of this statement, so the text is written out before
    // the path is returned. Each call overwrites the same file, so a text must be read before the
    // next is written.
    std::ofstream(path) << text;
    return path;
}

TEST(WalkthroughFile, IsReadWithItsStepsInOrderAndTheirNamesAsWritten)
{
    std::string error;
    // The leading // line is part of the text: the parser has to accept a comment before the root.
    const std::optional<Walkthrough> read = Walkthrough::Read(Written(R"(// what the player does
        {"chapters": [{"name": "The harbour", "resume": [{"do": "goOn"}]}],
         "steps": [{"do": "chapter", "name": "The harbour"}, {"do": "use", "item": "Grapple", "on": "Crates"},
                   {"do": "expectCarried", "item": "Coin", "count": 3}]})"),
                                                              error);
    ASSERT_TRUE(read) << error;
    ASSERT_EQ(read->steps.size(), 3u);
    EXPECT_EQ(ToString(read->steps[1]), R"(use item="Grapple" on="Crates")");
    EXPECT_EQ(ToString(read->steps[2]), R"(expectCarried item="Coin" count=3)");
    EXPECT_EQ(read->steps[1].count, 1) << "one, unless told";
    ASSERT_TRUE(read->Chapter("The harbour"));
    ASSERT_EQ(read->Chapter("The harbour")->resume.size(), 1u);
    EXPECT_EQ(read->Chapter("The harbour")->resume[0].action, "goOn");
    EXPECT_FALSE(read->Chapter("The lamp room"));
}

TEST(WalkthroughFile, AMistakeNamesTheFileTheStepAndWhatIsWrong)
{
    const struct
    {
        std::string_view text;
        std::string_view fault;
    } cases[] = {
        {R"({"steps": [{"do": "tap", "hotspot": "Door"}, {"do": "jump"}]})", R"(steps[1]: unknown step "jump")"},
        {R"({"steps": [{"do": "tap", "hotpsot": "Door"}]})", R"(steps[0]: unknown key "hotpsot")"},
        {R"({"chapters": [{"name": "One", "resume": [{"do": "goOn"}, {"do": "press", "menu": "Title"}]}]})",
         R"(chapters[0].resume[1]: "press" needs "element")"},
        {R"({"steps": [{"do": "chapter", "name": "Two"}]})", R"(steps[0]: no chapter named "Two")"},
        {R"({"steps": [{"do": "use", "item": "Rope", "on": ""}]})", R"(steps[0]: "use" needs "on")"},
        {R"({"steps": [{"do": "tap", "hotspot": "Door"},]})", "line 1"},
    };
    for (const auto& each : cases)
    {
        std::string error;
        const std::string path = Written(each.text);
        EXPECT_FALSE(Walkthrough::Read(path, error)) << each.text;
        EXPECT_THAT(error, testing::StartsWith(path + ": ")) << each.text;
        EXPECT_THAT(error, testing::HasSubstr(std::string(each.fault))) << each.text;
    }
    std::string error;
    EXPECT_FALSE(Walkthrough::Read(testing::TempDir() + "/no-such-walkthrough.json", error));
    EXPECT_THAT(error, testing::EndsWith("no-such-walkthrough.json: cannot be read"));
}

} // namespace
