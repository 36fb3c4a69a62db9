/*
 * Checks the rules by which actions pass control and take their values: how an ending becomes the
 * index of the next action, when a parameter replaces a field, which comments are logged, and how
 * lists are read from content and copied. The first tests call the functions on bare actions;
 * those in ActionContract start the game first, as they work with scene objects, settings or the
 * log. Logged messages pile up until a test takes them, so a test clears them before it counts its
 * own.
 */
#include "tests/framework/actionlists/TestActions.h"
#include "tests/support/GameTest.h"

#include "framework/actionlists/ActionCheckMultiple.h"
#include "framework/actionlists/ActionListManager.h"
#include "framework/actionlists/ActionParameter.h"
#include "framework/actionlists/Cutscene.h"
#include "framework/actions/flow/ActionPause.h"
#include "framework/core/GVar.h"
#include "framework/core/SettingsManager.h"
#include "framework/core/VaraZirizev.h"

#include "engine/core/Copier.h"

using namespace Ovix;
using TestActions::Parameter;
using testing::ElementsAre;
using testing::HasSubstr;

namespace
{

// One row of the table of endings, run against a list of three actions.
struct EndCase
{
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    ResultAction result;
    // The index asked for, which counts only when the result is Skip and no target in the list is
    // given.
    int skipAction;
    /// -1: no target action; -2: a target that is not in the list; else its index.
    int target;
    // -1 stands for no index, as Continue and Stop give.
    int expectedIndex;
};

class GeneratedEndings : public testing::TestWithParam<EndCase>
{
};

TEST_P(GeneratedEndings, ResolveTheJumpIndex)
{
    const EndCase& end = GetParam();
    const ActionSteps actions = {std::make_shared<Action>(), std::make_shared<Action>(), std::make_shared<Action>()};
    // A real action outside the list, so the search for the target fails in a different way than
    // with no target.
    const auto stranger = std::make_shared<Action>();
    Engine::Ref<Action> target;
    if (end.target == -2)
        target = stranger.get();
    else if (end.target >= 0)
        target = actions[static_cast<std::size_t>(end.target)].get();

    const ActionEnd ending = Action::GenerateActionEnd(end.result, {}, {}, end.skipAction, target, actions);

    EXPECT_EQ(ending.resultAction, end.result);
    EXPECT_EQ(ending.skipAction, end.expectedIndex);
}

// A target in the list beats the index: index 0 with target 2 gives 2. Without a usable target the
// index stands, even -3, except that -1 becomes 0. Continue and Stop give -1 whatever index and
// target come with them.
INSTANTIATE_TEST_SUITE_P(
    Action, GeneratedEndings,
    testing::Values(EndCase{"SkipWithNoIndexAndNoTargetGoesToTheFirst", ResultAction::Skip, -1, -1, 0},
                    EndCase{"SkipToATargetOutsideTheListTakesTheIndex", ResultAction::Skip, 1, -2, 1},
                    EndCase{"SkipToAnIndexBelowTheListKeepsIt", ResultAction::Skip, -3, -1, -3},
                    EndCase{"SkipToATargetInTheListTakesItsPlace", ResultAction::Skip, 0, 2, 2},
                    EndCase{"ContinueHasNoIndex", ResultAction::Continue, 2, 1, -1},
                    EndCase{"StopHasNoIndex", ResultAction::Stop, 2, -1, -1}),
    [](const testing::TestParamInfo<EndCase>& info) { return info.param.name; });

TEST(ActionEnds, AreBuiltFromAnIndexAFlagOrATarget)
{
    const Action target;
    // The marker is negative and differs from -1, so it cannot be taken for a place in a list or
    // for an ending without an index.
    EXPECT_EQ(ActionEnd::FromSkipIndex(ActionEnd::noStoredResult).skipAction, -10);
    EXPECT_EQ(ActionEnd::FromStopAfter(true).resultAction, ResultAction::Stop);
    EXPECT_EQ(ActionEnd::FromStopAfter(false).resultAction, ResultAction::Continue);
    // The ending refers to this very action, so the action has to outlive it.
    const ActionEnd toTarget = ActionEnd::ToAction(&target);
    EXPECT_EQ(toTarget.resultAction, ResultAction::Skip);
    EXPECT_TRUE(toTarget.skipActionActual == &target);
}

TEST(ActionChecks, FollowTheTrueOrTheFailOutputs)
{
    const ActionSteps actions = {std::make_shared<Action>(), std::make_shared<Action>()};
    ActionCheck check;
    // The first ending is for true, the second for false. The jump names only its target;
    // ProcessResult works out the index 1 from the list it is given.
    check.SetOutputs(ActionEnd::ToAction(actions[1].get()), ActionEnd::FromStopAfter(true));

    const ActionEnd pass = check.ProcessResult(true, actions);
    EXPECT_EQ(pass.resultAction, ResultAction::Skip);
    EXPECT_EQ(pass.skipAction, 1);
    EXPECT_EQ(check.ProcessResult(false, actions).resultAction, ResultAction::Stop);
    EXPECT_EQ(check.numSockets, 2);
}

class ActionContract : public GameTest
{
protected:
    void SetUp() override
    {
        Start();
        // Taken here so that a test can expect exactly one warning of its own.
        TakeWarnings(); // the game has no player
    }
};

TEST_F(ActionContract, AMultipleCheckAskedForAMissingSocketWarnsAndStops)
{
    ActionCheckMultiple check(ActionCategory::Variable, "Check random number", "");
    // Two endings make sockets 0 and 1, so socket 3 does not exist.
    check.endings = {ActionEnd{ResultAction::Skip, -1}, ActionEnd{}};
    const ActionSteps actions = {std::make_shared<Action>()};

    EXPECT_EQ(check.ProcessResult(3, actions).resultAction, ResultAction::Stop);
    const std::vector<std::string> warnings = TakeWarnings();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_THAT(warnings[0],
                HasSubstr("Attempting to follow socket 3, but it doesn't exist! (Variable: Check random number)"));

    // Socket 0 skips with index -1 and no target, which resolves to the first action, 0.
    EXPECT_EQ(check.ProcessResult(0, actions).skipAction, 0);
    EXPECT_EQ(check.endings[0].skipAction, 0) << "the resolved index is written back";
    // End is not told which socket to follow, and stops the list.
    EXPECT_EQ(check.End(actions).resultAction, ResultAction::Stop);
    TakeWarnings();
}

TEST_F(ActionContract, ParametersOverrideOnlyFieldsOfTheirOwnType)
{
    // The arguments are the id, the type and the stored number. A Boolean holds 1 for true, and 2
    // reads as false.
    const ParameterList parameters = {Parameter(0, ParameterType::Boolean, 2), Parameter(1, ParameterType::Boolean, 1),
                                      Parameter(2, ParameterType::Integer, 7), Parameter(3, ParameterType::String)};

    // Each field holds the opposite of its parameter, so the result shows which of the two was
    // used.
    EXPECT_EQ(Action::AssignBoolean(&parameters, 0, BoolValue::True), BoolValue::False);
    EXPECT_EQ(Action::AssignBoolean(&parameters, 1, BoolValue::False), BoolValue::True);
    EXPECT_EQ(Action::AssignInteger(&parameters, 2, 3), 7);
    EXPECT_EQ(Action::AssignInteger(&parameters, 3, 3), 3) << "a String parameter leaves an integer alone";
    // An id that matches no parameter, or no list at all, leaves the field's value.
    EXPECT_EQ(Action::AssignInteger(&parameters, -1, 3), 3);
    EXPECT_EQ(Action::AssignInteger(nullptr, 2, 3), 3);
    // The integer 7 is not converted: a float field takes nothing from an Integer parameter.
    EXPECT_EQ(Action::AssignFloat(&parameters, 2, 1.5f), 1.5f);
}

TEST_F(ActionContract, AVariableParameterOfAnotherTypeGivesNoVariable)
{
    const ParameterList parameters = {Parameter(0, ParameterType::String)};
    const auto field = std::make_shared<GVar>();
    // Unlike the numbers above, a variable does not fall back to its field when the parameter has
    // the wrong type. It does so only when there is no such parameter, as with id 1.
    EXPECT_EQ(Action::AssignVariable(&parameters, 0, field), nullptr);
    EXPECT_EQ(Action::AssignVariable(&parameters, 1, field), field);
}

TEST_F(ActionContract, AnEmptyObjectParameterGivesNoObjectButTheTransformField)
{
    const ParameterList parameters = {Parameter(0, ParameterType::GameObject, 0)};
    const Engine::Ref<GameObject> field = AddObject("Field");

    // The parameter exists but holds no object. For a GameObject that counts as the answer, so the
    // field is not used; the Transform overload falls back to its field.
    EXPECT_FALSE(Action::AssignFile(&parameters, 0, 0, field));
    EXPECT_TRUE(Action::AssignFile(&parameters, 0, 0, field->GetTransform()) == field->GetTransform());
    EXPECT_TRUE(Action::AssignFile(&parameters, 5, 0, field) == field) << "no such parameter: the field";
}

TEST_F(ActionContract, AnObjectParameterOfAnotherTypeIsRefusedWithAWarning)
{
    auto parameter = Parameter(0, ParameterType::EngineObject);
    const Engine::Ref<Cutscene> list = Add<Cutscene>("Intro");
    parameter->objectValue = list;
    const ParameterList parameters = {parameter};

    // The field is empty, so the list can only have come from the parameter. A Cutscene is
    // accepted where an ActionList is asked for.
    EXPECT_TRUE(Action::AssignObject<ActionList>(&parameters, 0, {}) == list);
    // The refusal gives nothing, not the manager passed as the field.
    EXPECT_FALSE(Action::AssignObject<ActionListManager>(&parameters, 0, VaraZirizev::GetActionListManager()));
    const std::vector<std::string> warnings = TakeWarnings();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_THAT(warnings[0], HasSubstr("Cannot convert Intro to type 'ActionListManager'"));
}

TEST_F(ActionContract, ActionCommentsAreLoggedByTheSettingsMode)
{
    const Engine::Ref<Cutscene> list = Add<Cutscene>("Intro");
    // The two actions differ in showComment, and their texts tell them apart.
    auto shown = std::make_shared<Action>(ActionCategory::Engine, "Wait", "");
    shown->comment = "seen";
    shown->showComment = true;
    auto hidden = std::make_shared<Action>(ActionCategory::Engine, "Wait", "");
    hidden->comment = "unseen";
    list->actions = {shown, hidden};

    // Runs the list once under a mode and counts the comments logged. Older messages are taken
    // first, so that an earlier run is not counted again.
    const auto commentsLogged = [&](ActionCommentLogging mode) {
        GetSettings()->actionCommentLogging = mode;
        TakeInfos();
        list->Interact();
        RunFrame();
        int found = 0;
        for (const std::string& info : TakeInfos())
            found += info.find("(From Action '(") != std::string::npos;
        return found;
    };

    EXPECT_EQ(commentsLogged(ActionCommentLogging::Never), 0);
    EXPECT_EQ(commentsLogged(ActionCommentLogging::OnlyIfVisible), 1);
    EXPECT_EQ(commentsLogged(ActionCommentLogging::Always), 2);

    // The mode is still Always from the last run, and that run's messages are out of the way.
    TakeInfos();
    shown->PrintComment(list.Get());
    const std::vector<std::string> infos = TakeInfos();
    ASSERT_EQ(infos.size(), 1u);
    // The number in brackets is the action's place in its list.
    EXPECT_THAT(infos[0], HasSubstr("seen\n(From Action '(0) Engine: Wait' in ActionList 'Intro')"));
}

TEST_F(ActionContract, ListsComeFromContentAndTheirCopiesJumpWithinTheCopy)
{
    // The second action refers back to the first by the id given there, so the link must be
    // resolved to an object when the content is read.
    AddJson(R"({"name": "Intro", "components": [{"type": "Cutscene", "triggerTime": 0.5, "actions": [
        {"type": "ActionPause", "$id": "again", "timeToPause": 1.5},
        {"type": "ActionComment", "commentText": "Hi", "endAction": "Skip", "skipActionActual": "#again"}]}]})");
    const Engine::Ref<Cutscene> list = Find<Cutscene>("Intro");
    // Stops the test before the indexing below if an action is lacking.
    ASSERT_EQ(list->actions.size(), 2u);
    const auto pause = std::dynamic_pointer_cast<ActionPause>(list->actions[0]);
    ASSERT_TRUE(pause);
    EXPECT_EQ(pause->timeToPause, 1.5f);
    EXPECT_EQ(list->triggerTime, 0.5f);
    EXPECT_TRUE(list->actions[1]->skipActionActual == pause.get());

    const ActionSteps copy = Engine::Clone(list->actions);

    ASSERT_EQ(copy.size(), 2u);
    EXPECT_NE(copy[0], list->actions[0]);
    // The link must lead to the copy's own pause. A link still leading to the first list would let
    // running the copy jump to an action it does not hold.
    EXPECT_TRUE(copy[1]->skipActionActual == copy[0].get());
    // Index 5 lies outside the copy, so 0 can only come from finding the target in it.
    EXPECT_EQ(Action::GenerateActionEnd(ResultAction::Skip, {}, {}, 5, copy[1]->skipActionActual, copy).skipAction, 0);
}

TEST_F(ActionContract, AnUnknownActionTypeInContentIsReported)
{
    AddJson(R"({"name": "Intro", "components": [{"type": "Cutscene", "actions": [{"type": "ActionNoSuch"}]}]})");
    const std::vector<std::string> errors = TakeErrors();
    // At least one error must be there before the first is read; more may follow it.
    ASSERT_FALSE(errors.empty());
    EXPECT_THAT(errors[0], HasSubstr("ActionNoSuch"));
}

} // namespace
