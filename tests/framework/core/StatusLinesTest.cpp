/*
 * Collects the lines of StatusBox before and while an action list runs and checks what they
 * report.
 */
#include "tests/support/GameTest.h"

#include "framework/core/StatusBox.h"

namespace
{

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

class StatusLines : public GameTest
{
protected:
    std::vector<std::string> Lines()
    {
        std::vector<std::string> lines;
        Ovix::StatusBox::CollectLines(lines);
        return lines;
    }
};

TEST_F(StatusLines, NameTheGameStateTheRunningListsAndABlockedGameplay)
{
    Start();
    EXPECT_THAT(Lines(), Contains("Current game state: Normal"));
    EXPECT_THAT(Lines(), Not(Contains("Gameplay is blocked")));

    // The pause lasts longer than the one frame run below, so the list is still running when the
    // lines are read.
    RunList(R"([{"type": "ActionPause", "timeToPause": 5}])", "Waiting");
    RunFrame();
    const std::vector<std::string> lines = Lines();
    EXPECT_THAT(lines, Contains("Current game state: Cutscene"));
    EXPECT_THAT(lines, Contains("ActionLists running:"));
    // Matches part of a line, leaving the rest of its wording open.
    EXPECT_THAT(lines, Contains(HasSubstr("Waiting")));
    EXPECT_THAT(lines, Contains("Gameplay is blocked"));
}

} // namespace
