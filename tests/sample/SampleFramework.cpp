#include "framework/core/StateHandler.h"
#include "framework/core/VaraZirizev.h"
#include "tests/support/EngineTest.h"

namespace
{

using SampleFramework = EngineTest;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

TEST_F(SampleFramework, TheHarbourComesUpThroughTheFrameworkAndRunsItsStartCutscene)
{
    CopyContent("sample");
    Start();

    ASSERT_TRUE(Ovix::VaraZirizev::GetStateHandler());
    EXPECT_EQ(Ovix::VaraZirizev::PersistentEngine()->Name(), "PersistentEngine");
    EXPECT_TRUE(Ovix::VaraZirizev::GetStateHandler()->CanRun());
    EXPECT_THAT(TakeInfos(), Contains(HasSubstr("Dusk falls over the harbour.")));
    EXPECT_EQ(Ovix::VaraZirizev::GetStateHandler()->GetGameState(), Ovix::GameState::Cutscene)
        << "the start cutscene holds gameplay while it waits";

    RunFor(0.5f);
    EXPECT_THAT(TakeInfos(), Not(Contains(HasSubstr("The lamps are lit."))));
    RunFor(0.6f);
    EXPECT_THAT(TakeInfos(), Contains(HasSubstr("The lamps are lit.")));
    RunFrames(2);
    EXPECT_EQ(Ovix::VaraZirizev::GetStateHandler()->GetGameState(), Ovix::GameState::Normal);
    EXPECT_THAT(TakeWarnings(), testing::IsEmpty());
}

} // namespace
