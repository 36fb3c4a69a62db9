#include "framework/camera/MainCamera.h"
#include "framework/core/StateHandler.h"
#include "framework/core/VaraZirizev.h"
#include "framework/interface/Dialog.h"
#include "framework/interface/Speech.h"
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

    // Night falls: the view darkens, then clears while the narrator speaks.
    const Engine::Ref<Ovix::MainCamera> camera = Ovix::VaraZirizev::GetMainCamera();
    ASSERT_TRUE(camera);
    RunFor(0.25f);
    EXPECT_GT(camera->GetFadeAlpha(), 0.2f) << "darkening";
    EXPECT_LT(camera->GetFadeAlpha(), 0.9f);
    RunFor(0.4f);
    EXPECT_GT(camera->GetFadeAlpha(), 0.5f) << "the fade-in has begun from the covered view";
    EXPECT_LT(camera->GetFadeAlpha(), 1);
    const std::shared_ptr<Ovix::Speech> line = Ovix::VaraZirizev::GetDialog()->GetLatestSpeech();
    ASSERT_TRUE(line);
    EXPECT_TRUE(line->isAlive);
    EXPECT_EQ(line->SpeakerName(), "Narrator");
    EXPECT_EQ(line->FullText(), "Night settles on the harbour, and the gulls go quiet.");
    EXPECT_EQ(Ovix::VaraZirizev::GetStateHandler()->GetGameState(), Ovix::GameState::Cutscene)
        << "the narration holds the cutscene";

    EXPECT_TRUE(RunUntil([] { return !Ovix::VaraZirizev::GetDialog()->IsAnySpeechPlaying(); }));
    RunFrames(2);
    EXPECT_FLOAT_EQ(camera->GetFadeAlpha(), 0);
    EXPECT_EQ(Ovix::VaraZirizev::GetStateHandler()->GetGameState(), Ovix::GameState::Normal);
    EXPECT_THAT(TakeWarnings(), testing::IsEmpty());
}

} // namespace
