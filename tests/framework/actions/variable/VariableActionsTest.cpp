/*
 * Exercises the actions that set, check, copy, count and switch on variables. A typical test
 * builds an action with a factory, adjusts its public fields, calls AssignValues and then Run,
 * CheckCondition or End, and reads the outcome from the global variable, the returned ending or
 * the warnings. The global variables are the state shared by the actions of one test, which is why
 * loops put a known value back before each round. Near the end, actions also run from JSON and
 * from a scripted list, and a text is fetched from menu elements under a separate fixture.
 */
#include "tests/support/GameTest.h"

#include "framework/actionlists/ActionComparison.h"
#include "framework/actionlists/ActionListAsset.h"
#include "framework/actionlists/ScriptedActionListExample.h"
#include "framework/actions/variable/ActionVarCheck.h"
#include "framework/actions/variable/ActionVarCopy.h"
#include "framework/actions/variable/ActionVarPopup.h"
#include "framework/actions/variable/ActionVarSequence.h"
#include "framework/actions/variable/ActionVarSet.h"
#include "framework/core/GVar.h"
#include "framework/core/VaraZirizev.h"
#include "framework/save/Options.h"
#include "framework/save/OptionsData.h"

using namespace Ovix;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

namespace
{

// Starts a game with one global variable of each type the tests need. They are addressed by bare
// number throughout: 0 is an integer, 1 a float, 2 a text, 3 a pop-up and 4 a boolean, so changing
// an ID here changes the meaning of the tests.
class VariableActions : public GameTest
{
protected:
    void SetUp() override
    {
        PatchManager("VariablesManager", R"({"vars": [
            {"id": 0, "label": "Count", "type": "Integer", "val": 0},
            {"id": 1, "label": "Weight", "type": "Float", "floatVal": 0},
            {"id": 2, "label": "Word", "type": "String", "textVal": "Key"},
            {"id": 3, "label": "Mood", "type": "PopUp", "popUps": ["Calm", "Cross", "Glad"], "val": 1},
            {"id": 4, "label": "Seen", "type": "Boolean", "val": 0}]})");
        Start();
        TakeWarnings(); // the game has no player
    }

    /// The output that a multi-way action followed, told apart by what each ending does.
    static int OutputOf(const ActionEnd& ending) { return static_cast<int>(ending.resultAction); }
    // The endings differ in their result so that OutputOf can tell them apart. The numbers it
    // yields are values of ResultAction and not positions: the first, second and third outputs
    // read as 0, 1 and 3, which is why the expected lists below hold no 2.
    static std::vector<ActionEnd> ThreeOutputs()
    {
        return {{ResultAction::Continue}, {ResultAction::Stop}, {ResultAction::RunCutscene}};
    }
};

TEST_F(VariableActions, ARandomIntegerStaysBelowItsOperand_AndAFloatReachesIt)
{
    auto set = ActionVarSet::CreateNew_Global(0, 5);
    set->setVarMethod = ActionVarSet::SetVarMethod::SetAsRandom;
    set->AssignValues(nullptr);
    std::set<int> drawn;
    // With five possible values, 300 even draws leave practically no chance of missing one, so the
    // set can be compared exactly: 0 to 4, with the operand 5 itself excluded.
    for (int i = 0; i < 300; ++i)
    {
        set->Run();
        drawn.insert(Variable(0)->IntegerValue());
    }
    EXPECT_EQ(drawn, (std::set<int>{0, 1, 2, 3, 4}));

    // No whole number from 0 up lies below an operand of 0, so this edge has to give 0 and not
    // fail on an empty range.
    set->intValue = 0;
    set->Run();
    EXPECT_EQ(Variable(0)->IntegerValue(), 0);

    auto weight = ActionVarSet::CreateNew_Global(1, 5.f);
    weight->setVarMethod = ActionVarSet::SetVarMethod::SetAsRandom;
    weight->AssignValues(nullptr);
    for (int i = 0; i < 100; ++i)
    {
        weight->Run();
        // Unlike the integer draw, the upper bound is allowed here, hence LE and not LT.
        EXPECT_GE(Variable(1)->FloatValue(), 0);
        EXPECT_LE(Variable(1)->FloatValue(), 5);
    }
}

TEST_F(VariableActions, AFormulaTruncatesTowardZero_AndOneThatGivesNoWholeNumberSetsZeroWithAWarning)
{
    // -7 / 2 is -3.5 and must give -3, where rounding down would give -4. The last three rows have
    // no usable integer: 1e12 exceeds a 32-bit int, 1 / 0 is not finite and "two" is not a number.
    const struct
    {
        std::string_view formula;
        int value;
        bool warns;
    } cases[] = {{"7 / 2", 3, false}, {"-7 / 2", -3, false}, {"2 * (3 + 4)", 14, false},
                 {"1e12", 0, true},   {"1 / 0", 0, true},    {"two", 0, true}};
    for (const auto& row : cases)
    {
        // Starting from 99 shows that a failed formula really writes 0 and does not just leave the
        // old value.
        Variable(0)->SetIntegerValue(99);
        auto set = ActionVarSet::CreateNew_Global(0, 0);
        set->setVarMethod = ActionVarSet::SetVarMethod::Formula;
        set->formula = row.formula;
        set->AssignValues(nullptr);
        set->Run();
        EXPECT_EQ(Variable(0)->IntegerValue(), row.value) << row.formula;
        EXPECT_EQ(!Warnings().empty(), row.warns) << row.formula;
    }
}

TEST_F(VariableActions, APopUpIsSetWithinItsLabels)
{
    // Three labels allow the indices 0 to 2, so the operand 7 is held to the last one, 2.
    auto set = ActionVarSet::CreateNew_Global(3, 7);
    set->AssignValues(nullptr);
    set->Run();
    EXPECT_EQ(Variable(3)->IntegerValue(), 2);

    // The operand is still 7, yet the draw must be bounded by the number of labels, 3.
    set->setVarMethod = ActionVarSet::SetVarMethod::SetAsRandom;
    for (int i = 0; i < 50; ++i)
    {
        set->Run();
        EXPECT_LT(Variable(3)->IntegerValue(), 3);
    }
}

TEST_F(VariableActions, TextIsComparedWithoutCase_ByUnicode_WhenAsked)
{
    // The accented rows need case mapping by Unicode: lowering ASCII letters alone would leave É
    // as it is and find the words different. The "kez" row makes sure that ignoring case does not
    // also ignore a differing letter.
    const struct
    {
        std::string_view stored;
        std::string_view entered;
        bool checkCase;
        bool equal;
    } cases[] = {{"Key", "key", false, true},
                 {"Key", "key", true, false},
                 {"ÉTÉ", "été", false, true},
                 {"ÉTÉ", "été", true, false},
                 {"Key", "kez", false, false}};
    for (const auto& row : cases)
    {
        Variable(2)->SetTextValue(std::string(row.stored));
        auto check = ActionVarCheck::CreateNew_Global(2, std::string(row.entered));
        check->checkCase = row.checkCase;
        check->AssignValues(nullptr);
        EXPECT_EQ(check->CheckCondition(), row.equal) << row.stored << " / " << row.entered;
    }
}

TEST_F(VariableActions, NumbersCompareByTheirCondition_FloatsEqualApproximately)
{
    using C = IntCondition;
    EXPECT_TRUE(ActionComparison::Compare(2, C::LessThan, 3));
    // Equal numbers are not less than each other: the comparison is strict.
    EXPECT_FALSE(ActionComparison::Compare(3, C::LessThan, 3));
    EXPECT_TRUE(ActionComparison::Compare(4, C::MoreThan, 3));
    EXPECT_TRUE(ActionComparison::Compare(3, C::NotEqualTo, 4));
    EXPECT_TRUE(ActionComparison::Compare(0.1f + 0.2f, C::EqualTo, 0.3f));
    // EqualTo and NotEqualTo are asked about the same pair and have to give opposite answers.
    EXPECT_FALSE(ActionComparison::Compare(0.1f + 0.2f, C::NotEqualTo, 0.3f));
    EXPECT_FALSE(ActionComparison::Compare(0.3f, C::LessThan, 0.3f));

    Variable(0)->SetIntegerValue(5);
    auto check = ActionVarCheck::CreateNew_Global(0, 4);
    // The variable stands on the left of the condition: its 5 is more than the constant 4. With
    // the sides exchanged this would be false.
    check->intCondition = C::MoreThan;
    check->AssignValues(nullptr);
    EXPECT_TRUE(check->CheckCondition());
}

TEST_F(VariableActions, AComparedVariableOfAnotherTypeIsFalseWithAWarning)
{
    auto check = ActionVarCheck::CreateNew_Global(0, 0);
    // The right side now comes from compareVariableID and not from the constant passed to the
    // factory. An integer meets a text here, which counts as a failed comparison and does not halt
    // the list.
    check->getVarMethod = ActionVarCheck::GetVarMethod::GlobalVariable;
    check->compareVariableID = 2;
    check->AssignValues(nullptr);
    EXPECT_FALSE(check->CheckCondition());
    EXPECT_THAT(Warnings(), Contains(HasSubstr("Cannot compare Count and Word as they are not the same type!")));
}

TEST_F(VariableActions, ALocalVariableInAnAssetIsNotFound_SoTheSetDoesNothingAndTheCheckStops)
{
    auto set = ActionVarSet::CreateNew_Local(0, 8);
    set->isAssetFile = true;
    set->AssignValues(nullptr);
    set->Run();
    // The lookup leaves no variable behind, and the Run above has to cope with that.
    EXPECT_FALSE(set->runtimeVariable);

    auto check = ActionVarCheck::CreateNew_Local(0, 8);
    check->isAssetFile = true;
    check->AssignValues(nullptr);
    // A variable that cannot be found is no plain "false": End answers Stop, so neither branch of
    // the check is followed.
    EXPECT_EQ(check->End({}).resultAction, ResultAction::Stop);
    EXPECT_THAT(Warnings(), Contains(HasSubstr("The 'Variable: Check' Action halted the ActionList because it cannot "
                                               "find the Local Variable with an ID of 0")));

    // Here the checked variable exists and the one to compare with, 42, does not. That halts the
    // list too, unlike the mismatch of types in the test above.
    auto missing = ActionVarCheck::CreateNew_Global(0, 0);
    missing->getVarMethod = ActionVarCheck::GetVarMethod::GlobalVariable;
    missing->compareVariableID = 42;
    missing->AssignValues(nullptr);
    EXPECT_EQ(missing->End({}).resultAction, ResultAction::Stop);
    EXPECT_THAT(Warnings(), Contains(HasSubstr("cannot find the GlobalVariable to compare with.")));
}

TEST_F(VariableActions, ASequenceCountsFromOneInItsVariable_StayingOnTheLastOrLooping)
{
    for (const bool loop : {false, true})
    {
        // Both rounds use the same variable, so the count has to start over for the second one.
        Variable(0)->SetIntegerValue(0);
        auto sequence = ActionVarSequence::CreateNew(3, loop);
        sequence->endings = ThreeOutputs();
        std::vector<int> outputs;
        std::vector<int> stored;
        for (int run = 0; run < 4; ++run)
        {
            sequence->AssignValues(nullptr);
            // The variable holds the one-based number of the output to take next, and 0 is treated
            // as 1. Starting from 0, the first run takes output 1 and stores 2, the second takes 2
            // and stores 3, and the third takes 3. It then stores 1 when looping, so that the
            // fourth run takes output 1 again, or else stays at 3.
            outputs.push_back(OutputOf(sequence->End({})));
            stored.push_back(Variable(0)->IntegerValue());
        }
        EXPECT_EQ(outputs, (loop ? std::vector<int>{0, 1, 3, 0} : std::vector<int>{0, 1, 3, 3}));
        EXPECT_EQ(stored, (loop ? std::vector<int>{2, 3, 1, 2} : std::vector<int>{2, 3, 3, 3}));
    }

    auto own = ActionVarSequence::CreateNew(3, false);
    // Without a variable the action keeps the count itself, so the same object must serve all four
    // runs.
    own->saveToVariable = false;
    own->endings = ThreeOutputs();
    std::vector<int> outputs;
    outputs.reserve(4);
    for (int run = 0; run < 4; ++run)
        outputs.push_back(OutputOf(own->End({})));
    EXPECT_EQ(outputs, (std::vector<int>{0, 1, 3, 3}));

    Variable(2)->SetTextValue("x");
    auto wrongType = ActionVarSequence::CreateNew(3, false);
    wrongType->variableID = 2;
    wrongType->AssignValues(nullptr);
    EXPECT_EQ(wrongType->End({}).resultAction, ResultAction::Stop);
    EXPECT_THAT(Warnings(), Contains(HasSubstr("is referencing a Variable that does not exist or is not an Integer!")));
}

TEST_F(VariableActions, APopUpSwitchFollowsTheChosenLabel_AndStopsOnAnotherType)
{
    auto popup = ActionVarPopup::CreateNew_Global(3);
    popup->endings = ThreeOutputs();
    popup->AssignValues(nullptr);
    // Mood starts at 1, "Cross", and so leads to the second output.
    EXPECT_EQ(OutputOf(popup->End({})), 1);

    auto notPopUp = ActionVarPopup::CreateNew_Global(0);
    notPopUp->endings = ThreeOutputs();
    notPopUp->AssignValues(nullptr);
    // Count holds 0, which would pick the first output, Continue, if its type were accepted.
    EXPECT_EQ(notPopUp->End({}).resultAction, ResultAction::Stop);
    EXPECT_THAT(Warnings(),
                Contains(HasSubstr("Variable: Pop Up switch Action is referencing a Variable that is not a PopUp!")));
}

TEST_F(VariableActions, ACopyConvertsToTheTargetsType_AndWarnsWhenEitherIsMissing)
{
    Variable(0)->SetIntegerValue(12);
    auto copy = ActionVarCopy::CreateNew(VariableLocation::Global, {}, 0, VariableLocation::Global, {}, 1);
    copy->AssignValues(nullptr);
    copy->Run();
    EXPECT_EQ(Variable(1)->FloatValue(), 12);
    EXPECT_THAT(Warnings(), IsEmpty());

    // The source is still there and just the target is missing, which is enough to warn.
    copy->newVariableID = 42;
    copy->AssignValues(nullptr);
    copy->Run();
    EXPECT_THAT(Warnings(), Contains(HasSubstr("Cannot copy variable since it cannot be found!")));
}

TEST_F(VariableActions, AListReadsVariableActionsFromContent)
{
    // Enum values and the boolean are given by name here, as content files may do. Count is still
    // 0, so the check in the middle holds, and the last action appends "ring" to the fixture's
    // "Key".
    RunList(R"([{"type": "ActionVarSet", "variableID": 4, "boolValue": "True"},
                {"type": "ActionVarCheck", "variableID": 0, "intValue": 0, "intCondition": "EqualTo"},
                {"type": "ActionVarSet", "variableID": 2, "setVarMethodString": "CombinedWithOtherString",
                 "stringValue": "ring"}])");
    RunFrames(2);
    EXPECT_TRUE(Variable(4)->BooleanValue());
    EXPECT_EQ(Variable(2)->TextValue(), "Keyring");
}

TEST_F(VariableActions, TheScriptedExampleBranchesOnItsGlobalFlag)
{
    const Ref<ScriptedActionListExample> example = Add<ScriptedActionListExample>("Example");
    example->globalBoolVariableID = 4;
    example->RunExampleTwo();
    // Lets the first list speak before the flag is flipped, since both runs read the same
    // variable.
    RunFrames(2);
    Variable(4)->SetBooleanValue(true);
    example->RunExampleTwo();
    RunFrames(2);
    const std::vector<std::string> said = TakeInfos();
    EXPECT_THAT(said, Contains(HasSubstr("The bool variable is currently False!")));
    EXPECT_THAT(said, Contains(HasSubstr("The bool variable is currently True!")));
    // Finding both lines would also be possible if one run took both branches. Exactly two lines
    // in all means one for each run.
    EXPECT_EQ(std::count_if(said.begin(), said.end(),
                            [](const std::string& line) { return line.find("currently") != std::string::npos; }),
              2);
}

using VariableActionsFromMenus = GameTest;

// Uses the bare GameTest because VariableActions already starts the game in its SetUp, and these
// managers have to be patched before the start.
TEST_F(VariableActionsFromMenus, ATextIsTakenFromAnInputBox_ReversedByLetterForARightToLeftLanguage_OrFromALabel)
{
    PatchManager("VariablesManager", R"({"vars": [{"id": 2, "label": "Word", "type": "String"}]})");
    PatchManager("SpeechManager", R"({"languages": ["Original", "Mirror"], "languageIsRightToLeft": [0, 1]})");
    PatchManager("MenuManager", R"({"hasUpgraded": true, "menus": [{"type": "Menu", "id": 0, "title": "Log",
        "elements": [{"type": "MenuInput", "ID": 0, "title": "Entry", "label": "Ahoy é"},
                     {"type": "MenuLabel", "ID": 1, "title": "Caption", "label": "Harbour"}]}]})");
    Start();
    TakeWarnings();

    // A fresh action each time copies the named element's text into variable 2, whose content is
    // then returned.
    const auto textOf = [&](std::string element) {
        auto set = ActionVarSet::CreateNew_Global(2, std::string());
        set->setVarMethodString = ActionVarSet::SetVarMethodString::SetAsMenuElementText;
        set->menuName = "Log";
        set->elementName = std::move(element);
        set->AssignValues(nullptr);
        set->Run();
        return Variable(2)->TextValue();
    };
    EXPECT_EQ(textOf("Entry"), "Ahoy é");
    EXPECT_EQ(textOf("Caption"), "Harbour");
    // The variable held "Harbour" before this call, so a missing element empties it and does not
    // leave the old text.
    EXPECT_EQ(textOf("Missing"), "");
    EXPECT_THAT(Warnings(), Contains(HasSubstr("Could not find MenuInput 'Missing' in Menu 'Log'")));

    auto options = std::make_shared<OptionsData>();
    // Index 1 is "Mirror", the language marked as right to left in the table above.
    options->language = 1;
    VaraZirizev::GetOptions()->optionsData = options;
    // é takes more than one byte in UTF-8, so the reversal has to move whole characters. Reversing
    // bytes would yield invalid text.
    EXPECT_EQ(textOf("Entry"), "é yohA");
}

} // namespace
