/*
 * Exercises the pause and comment actions, both by calling them directly and by playing them
 * inside a Cutscene. Called directly, an action first needs AssignValues, which resolves
 * parameters into the values Run works with. Run then returns the seconds to wait, and a return of
 * 0 with isRunning false marks the action as finished.
 */
#include "tests/framework/actionlists/TestActions.h"
#include "tests/support/GameTest.h"

#include "framework/actionlists/ActionParameter.h"
#include "framework/actionlists/Cutscene.h"
#include "framework/actions/flow/ActionComment.h"
#include "framework/actions/flow/ActionPause.h"

using namespace Ovix;
using TestActions::Parameter;
using testing::HasSubstr;

namespace
{

class FlowActions : public GameTest
{
protected:
    void SetUp() override
    {
        Start();
        TakeWarnings(); // the game has no player
    }
};

TEST_F(FlowActions, AWaitTakesItsTimeFromAFloatParameter)
{
    auto seconds = Parameter(4, ParameterType::Float);
    seconds->floatValue = 2;
    const ParameterList parameters = {seconds};
    ActionPause pause;
    pause.timeToPause = 0.5f;
    pause.parameterID = 4;

    pause.AssignValues(&parameters);
    // The parameter with ID 4 wins over the pause's own 0.5 seconds, so the first Run asks for 2.
    EXPECT_EQ(pause.Run(), 2);
    EXPECT_TRUE(pause.isRunning);
    EXPECT_EQ(pause.Run(), 0);
    EXPECT_FALSE(pause.isRunning);

    // With parameterID -1 the pause's own time counts, and a negative one becomes
    // defaultPauseTime.
    pause.timeToPause = -3;
    pause.parameterID = -1;
    pause.AssignValues(&parameters);
    EXPECT_EQ(pause.Run(), Action::defaultPauseTime);
    pause.Run();
    // The Run just before ended the running wait, so the next one starts afresh and finishes in a
    // single call.
    pause.timeToPause = 0;
    EXPECT_EQ(pause.Run(), 0);
    EXPECT_FALSE(pause.isRunning);
}

TEST_F(FlowActions, ANegativeWaitHoldsForOneFrame)
{
    auto counter = std::make_shared<int>(0);
    const Engine::Ref<Cutscene> list = Add<Cutscene>("Intro");
    list->actions = {ActionPause::CreateNew(-1), std::make_shared<TestActions::Count>(counter)};
    list->Interact();
    // Interact runs the list at once but only as far as the pause.
    EXPECT_EQ(*counter, 0);
    RunFrame();
    EXPECT_EQ(*counter, 1);
}

TEST_F(FlowActions, ACommentLogsItsTextWithParameterTokensAtItsLevel)
{
    const Engine::Ref<Cutscene> list = Add<Cutscene>("Intro");
    list->useParameters = true;
    list->parameters = {Parameter(0, ParameterType::Integer, 7)};
    list->actions = {ActionComment::CreateNew("Coins: [param:0]"),
                     ActionComment::CreateNew("Careful", ActionComment::OvixLogType::AsWarning),
                     ActionComment::CreateNew("Silent", ActionComment::OvixLogType::No)};

    list->Interact();

    const std::vector<std::string> infos = TakeInfos();
    ASSERT_FALSE(infos.empty());
    EXPECT_THAT(infos[0], HasSubstr("Coins: 7"));
    const std::vector<std::string> warnings = TakeWarnings();
    // The exact count relies on SetUp having drained the start-up warning.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_THAT(warnings[0], HasSubstr("Careful"));
    for (const std::string& info : infos)
        EXPECT_THAT(info, testing::Not(HasSubstr("Silent")));
}

} // namespace
