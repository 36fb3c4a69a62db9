/*
 * Checks the catalogue of action types: how types are labelled, found and sorted, and which one a
 * new list begins with. Most tests patch the fields of the ActionsManager through StartWith before
 * the game starts and then query the manager or initialise a list. The last one writes a whole
 * scene instead and reads the log to see whether a starter ran its list.
 */
#include "tests/support/GameTest.h"

#include "framework/actionlists/ActionListStarter.h"
#include "framework/actionlists/ActionsManager.h"
#include "framework/actionlists/Cutscene.h"
#include "framework/actions/flow/ActionComment.h"
#include "framework/actions/flow/ActionPause.h"
#include "framework/core/VaraZirizev.h"

using namespace Ovix;
using testing::ElementsAre;
using testing::HasSubstr;

namespace
{

class ActionsManagers : public GameTest
{
protected:
    // The patch has to come before Start, so that the game comes up with these fields.
    void StartWith(std::string_view actionsManagerFields)
    {
        PatchManager("ActionsManager", actionsManagerFields);
        Start();
        TakeWarnings(); // the game has no player
    }

    // The comment type has index 0 and the wait type index 1. Only the second is disabled and has
    // a colour.
    static constexpr std::string_view twoTypes = R"({"AllActions": [
        {"fileName": "ActionComment", "category": "ActionList", "title": "Comment"},
        {"fileName": "ActionPause", "category": "Engine", "title": "Wait", "isEnabled": false,
         "color": [1, 0, 0, 1]}]})";
};

TEST_F(ActionsManagers, LabelActionsByTheirEntryOrElseByThemselves)
{
    StartWith(twoTypes);
    const Engine::Ref<ActionsManager> manager = VaraZirizev::GetActionsManager();
    ActionPause pause;
    // The label must still read "Wait", because the title of the catalogue entry wins over that of
    // the action.
    pause.title = "Renamed";
    // Has no entry in the catalogue, so its label is built from its own category and title.
    const Action unlisted(ActionCategory::Object, "Send message", "");

    EXPECT_EQ(manager->GetActionTypeLabel(&pause), "Engine: Wait");
    EXPECT_EQ(manager->GetActionTypeLabel(&unlisted), "Object: Send message");
    EXPECT_EQ(manager->GetActionTypeLabel(nullptr), "");
    EXPECT_EQ(manager->GetActionTypeIndex(&pause), 1);
    EXPECT_EQ(manager->GetActionTypeColor(&pause), Color::red);
    // The entry holds the bare class name, yet a name with the namespace in front is found as
    // well.
    EXPECT_TRUE(manager->DoesActionExist("Ovix.ActionPause"));
    EXPECT_FALSE(manager->DoesActionExist("ActionNoSuch"));
    EXPECT_THAT(manager->GetActionSubCategories(ActionCategory::Engine), testing::IsEmpty()) << "disabled";
    EXPECT_EQ(manager->GetActionSubCategory(&pause), 0);

    EXPECT_EQ(manager->GetActionTypeIndex(nullptr), -1);
    const std::vector<std::string> warnings = TakeWarnings();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_THAT(warnings[0], HasSubstr("Null Action found.  Was an Action class deleted?"));
}

TEST_F(ActionsManagers, CustomTypesSortLast)
{
    ActionType custom;
    custom.title = "Shake";
    EXPECT_EQ(custom.GetFullTitle(), "Custom: Shake");
    // In the form used for sorting, "ZZ" replaces the category, which puts the title after one
    // such as "Engine: Wait".
    EXPECT_EQ(custom.GetFullTitle(true), "ZZShake");
    ActionType wait("ActionPause", ActionPause());
    EXPECT_EQ(wait.GetFullTitle(true), "Engine: Wait");
    EXPECT_TRUE(wait.IsMatch(ActionType(wait)));
    EXPECT_FALSE(wait.IsMatch(custom));
}

TEST_F(ActionsManagers, ALegacyDefaultIndexBecomesAName)
{
    // The index counts from 0 through AllActions, so 1 selects ActionPause. Once converted, the
    // index is -1 and the name alone holds the choice.
    StartWith(R"({"defaultClass": 1, "AllActions": [{"fileName": "ActionComment"}, {"fileName": "ActionPause"}]})");
    const Engine::Ref<ActionsManager> manager = VaraZirizev::GetActionsManager();

    EXPECT_EQ(ActionsManager::GetDefaultAction(), "ActionPause");
    EXPECT_EQ(manager->defaultClass, -1);
    EXPECT_EQ(manager->defaultClassName, "ActionPause");
}

TEST_F(ActionsManagers, ANewListStartsWithOneActionOfTheDefaultType)
{
    StartWith(R"({"defaultClassName": "ActionComment"})");
    const Engine::Ref<Cutscene> list = Add<Cutscene>("Intro");

    list->Initialise();

    ASSERT_EQ(list->actions.size(), 1u);
    // The cast succeeds only if the action made is really of the configured type.
    EXPECT_TRUE(std::dynamic_pointer_cast<ActionComment>(list->actions[0]));
}

TEST_F(ActionsManagers, WithoutADefaultNoActionIsMade)
{
    // With no fields patched there is no default type. The list stays empty and an error is
    // logged, not a warning.
    StartWith("{}");
    const Engine::Ref<Cutscene> list = Add<Cutscene>("Intro");

    list->Initialise();

    EXPECT_TRUE(list->actions.empty());
    const std::vector<std::string> errors = TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], HasSubstr("Cannot create default Action - no default set."));
}

TEST_F(ActionsManagers, AStarterRunsItsListWhenTheSceneStarts)
{
    // Both starters name the same list, but only one has runOnStart. The text would be logged
    // twice if the idle one ran it too.
    WriteGameScene("Main", R"({"name": "Intro", "components": [{"type": "Cutscene", "actions": [
                                   {"type": "ActionComment", "commentText": "Started"}]}]},
                              {"name": "Starter", "components": [
                                   {"type": "ActionListStarter", "actionList": "Intro", "runOnStart": true}]},
                              {"name": "Idle", "components": [
                                   {"type": "ActionListStarter", "actionList": "Intro"}]})");
    Start();
    TakeWarnings();

    int started = 0;
    for (const std::string& info : TakeInfos())
        started += info.find("Started") != std::string::npos;
    EXPECT_EQ(started, 1);
}

} // namespace
