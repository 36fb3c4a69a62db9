#include "tests/sample/Walkthrough.h"

#include <gmock/gmock.h>

#include <fstream>

namespace
{

std::string Written(std::string_view text)
{
    const std::string path = testing::TempDir() + "/walkthrough.json";
    std::ofstream(path) << text;
    return path;
}

TEST(WalkthroughFile, IsReadWithItsStepsInOrderAndTheirNamesAsWritten)
{
    std::string error;
    const std::optional<Walkthrough> read = Walkthrough::Read(Written(R"(// what the player does
        {"resume": [{"do": "goOn"}],
         "steps": [{"do": "use", "item": "Grapple", "on": "Crates"},
                   {"do": "expectCarried", "item": "Coin", "count": 3}]})"),
                                                              error);
    ASSERT_TRUE(read) << error;
    ASSERT_EQ(read->steps.size(), 2u);
    EXPECT_EQ(ToString(read->steps[0]), R"(use item="Grapple" on="Crates")");
    EXPECT_EQ(ToString(read->steps[1]), R"(expectCarried item="Coin" count=3)");
    EXPECT_EQ(read->steps[0].count, 1) << "one, unless told";
    ASSERT_EQ(read->resume.size(), 1u);
    EXPECT_EQ(read->resume[0].action, "goOn");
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
        {R"({"resume": [{"do": "press", "menu": "Title"}]})", R"(resume[0]: "press" needs "element")"},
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
