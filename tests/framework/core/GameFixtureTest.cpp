/*
 * Patches a Coins variable into the variables manager before Start, then runs a one-pause action
 * list written in JSON and follows the state handler into the cutscene and back to gameplay.
 */
#include "framework/actionlists/Cutscene.h"
#include "framework/core/GVar.h"
#include "framework/core/StateHandler.h"
#include "tests/support/GameTest.h"

using namespace Ovix;

TEST_F(GameTest, TheFixtureRunsListsWrittenInJson_AndReadsTheGlobalVariables)
{
    PatchManager("VariablesManager", R"({"vars": [{"id": 3, "label": "Coins", "type": "Integer", "val": 7}]})");
    Start();

    ASSERT_TRUE(Variable(3));
    EXPECT_EQ(Variable(3)->val, 7);
    EXPECT_FALSE(Variable(4));

    const Ref<Cutscene> list = RunList(R"([{"type": "ActionPause", "timeToPause": 1}])", "Wait");
    ASSERT_TRUE(list);
    EXPECT_EQ(list->GetGameObject()->Name(), "Wait");
    EXPECT_TRUE(list->AreActionsRunning());
    RunFrame();
    EXPECT_TRUE(GetStateHandler()->IsInCutscene());
    // The pause lasts 1 second, so 1.1 outlasts it; the state is read a frame later.
    RunFor(1.1f);
    EXPECT_FALSE(list->AreActionsRunning());
    RunFrame();
    EXPECT_TRUE(GetStateHandler()->IsInGameplay());
}
