/*
 * Drives objectives through their states and checks the two screens that show them: the list of
 * ObjectivesMenu and the timed ObjectivePopup. The fixture patches the objectives, menus and
 * icons, StartScreen() starts the game and adds the list screen, and Set() changes a state through
 * the runtime objectives. Rows() then reads the list back as plain values for comparison. The
 * popup fixture builds on the same start, so both screens are present in its tests and react to
 * the same changes.
 */
#include "tests/support/PortingTest.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiText.h"
#include "framework/core/VaraZirizev.h"
#include "framework/gameplay/RuntimeObjectives.h"
#include "framework/interface/Menu.h"
#include "framework/interface/PlayerMenus.h"
#include "porting/ui/ObjectivePopup.h"
#include "porting/ui/ObjectivesMenu.h"
#include "porting/ui/ObjectivesMenuEntry.h"

#include <gmock/gmock.h>

namespace Kestrum
{
namespace
{

using testing::ElementsAre;

// One drawing serves for all icons. The tests tell them apart by file name, so the picture itself
// does not matter.
constexpr std::string_view square =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><rect width="8" height="8"/></svg>)";

/// Objectives 1 to 5, of which 2 may also fail, and an achievement, 10. The screen starts with a placeholder row.
class ObjectiveScreens : public PortingTest
{
protected:
    ObjectiveScreens()
    {
        for (const char* name : {"a", "b", "done", "strike"})
            WriteContent(std::string("art/") + name + ".svg", square);
        PatchManager("SettingsManager", R"({"movementMethod": "None"})");
        // Objective 2 spells out its states, so the tests can fail it with state 2. The others
        // list none, and the tests use just 0 to start them and 1 to complete them.
        PatchManager("InventoryManager", R"({"objectives": [
            {"ID": 1, "title": "Find the key"},
            {"ID": 2, "title": "Cross the bay", "states": [
                {"ID": 0, "label": "Started", "stateType": "Active"},
                {"ID": 1, "label": "Sailed", "stateType": "Complete"},
                {"ID": 2, "label": "Sank", "stateType": "Fail"}]},
            {"ID": 3, "title": "Feed the cat"}, {"ID": 4, "title": "Mend the net"}, {"ID": 5, "title": "Light the lamp"},
            {"ID": 10, "title": "A/Oily hands"}]})");
        PatchManager("MenuManager", R"({"menus": [
            {"type": "Menu", "title": "Objectives", "id": 10},
            {"type": "Menu", "title": "ObjectivePopup", "id": 9, "transitionType": "Fade", "fadeSpeed": 0.25}]})");
    }

    // Settings have to be patched before Start() so that the game starts with them; empty text
    // leaves them alone. The screen is added afterwards, and the warnings raised up to then are
    // taken away so that they don't reach the test's own checks. A test may call this again, which
    // replaces both screen and objectives.
    void StartScreen(std::string_view settings = {})
    {
        if (!settings.empty())
            PatchSettings(settings);
        Start();
        screen = AddJson(R"({"name": "Screen", "components": [{"type": "ObjectivesMenu",
            "_objectivesContainer": "Screen/List", "_objectivePrefab": "Screen/Row", "_textColorStarted": [1, 1, 0, 1],
            "_iconStarted": ["art/a.svg", "art/b.svg"], "_iconCompleted": ["art/done.svg"],
            "_strikeImage": ["art/strike.svg"]}],
          "children": [
            {"name": "List", "components": [{"type": "RectTransform"}], "children": [
              {"name": "Placeholder", "components": [{"type": "RectTransform"}, {"type": "ObjectivesMenuEntry"}]}]},
            {"name": "Row", "components": [{"type": "RectTransform"}, {"type": "ObjectivesMenuEntry",
                "_stateImage": "Screen/Row/Icon", "_strikeImage": "Screen/Row/Strike",
                "_objectiveTextComponent": "Screen/Row/Label"}],
             "children": [{"name": "Icon", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
                          {"name": "Strike", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
                          {"name": "Label", "components": [{"type": "RectTransform"}, {"type": "UiText"}]}]}]})")
                     ->GetComponent<ObjectivesMenu>();
        objectives = Ovix::VaraZirizev::GetRuntimeObjectives();
        TakeWarnings();
    }

    // What one row of the list shows. The comparison lets ElementsAre match whole rows, and the
    // stream operator makes a mismatch readable, for example: Row_0 'Find the key' a.svg.
    struct Row
    {
        std::string name;
        std::string text;
        std::string icon;
        bool struck = false;

        bool operator==(const Row&) const = default;
        friend std::ostream& operator<<(std::ostream& out, const Row& row)
        {
            return out << row.name << " '" << row.text << "' " << row.icon << (row.struck ? " struck" : "");
        }
    };

    static std::string SpriteName(const Ref<Engine::Sprite>& sprite)
    {
        if (!sprite)
            return "none";
        const std::string path = sprite->SourcePath();
        // Cuts "art/a.svg" to "a.svg". Without a slash rfind() gives npos, and adding 1 wraps it
        // to 0, so the whole path is returned.
        return path.substr(path.rfind('/') + 1);
    }

    // Reads the children in their order under the list, which is the order shown. Each must come
    // from the Row prefab, because its text, icon and strike image are used unchecked; the
    // placeholder has none of them set and would not do.
    std::vector<Row> Rows()
    {
        std::vector<Row> rows;
        const Ref<Transform> list = Find("Screen/List")->GetTransform();
        for (int i = 0; i < list->ChildCount(); ++i)
        {
            const Ref<ObjectivesMenuEntry> entry = list->GetChild(i)->GetComponent<ObjectivesMenuEntry>();
            rows.push_back({list->GetChild(i)->GetGameObject()->Name(), entry->_objectiveTextComponent->text,
                            SpriteName(entry->_stateImage->sprite), entry->_strikeImage->Enabled()});
        }
        return rows;
    }

    static std::shared_ptr<Ovix::Menu> MenuNamed(std::string_view name)
    {
        return Ovix::PlayerMenus::GetMenuWithName(name);
    }

    // The state is a state ID: for objective 2, 0 is active, 1 complete and 2 failed.
    void Set(int id, int state) { objectives->SetObjectiveState(id, state, false); }

    Ref<ObjectivesMenu> screen;
    Ref<Ovix::RuntimeObjectives> objectives;
};

TEST_F(ObjectiveScreens, TheScreenListsEachObjectiveButTheAchievementsWithIconsInTurn)
{
    StartScreen();
    // The placeholder is already gone before any objective has started.
    EXPECT_EQ(Find("Screen/List")->GetTransform()->ChildCount(), 0);
    // The achievement, 10, is started second, so it would show if it used up a row number or an
    // icon. It does not: the four rows are numbered 0 to 3 and take a, b, a, b from the two
    // started icons.
    for (int id : {1, 10, 3, 4, 5})
        Set(id, 0);
    MenuNamed("Objectives")->TurnOn(false);
    EXPECT_THAT(Rows(), ElementsAre(Row{"Row_0", "Find the key", "a.svg"}, Row{"Row_1", "Feed the cat", "b.svg"},
                                    Row{"Row_2", "Mend the net", "a.svg"}, Row{"Row_3", "Light the lamp", "b.svg"}));
    EXPECT_EQ(Find("Screen/List/Row_0/Label")->GetComponent<Engine::UiText>()->color, (Color{1, 1, 0, 1}));
}

TEST_F(ObjectiveScreens, AFinishedObjectiveKeepsItsPlaceOrGoesAfterTheRunningOnes)
{
    for (const bool activeFirst : {false, true})
    {
        StartScreen(activeFirst ? R"({"_objectives": {"_activeObjectivesFirst": true}})" : "");
        // The start order is 2, 1, 3. After 2 fails and 1 completes, the plain order stays bay,
        // key, cat. With active ones first, the cat leads and the finished two follow the other
        // way round, key before bay.
        for (int id : {2, 1, 3})
            Set(id, 0);
        Set(2, 2);
        Set(1, 1);
        MenuNamed("Objectives")->TurnOn(false);
        // A failed objective looks like a completed one here: same icon, struck through. Names are
        // blank because the row numbers differ between the two orders.
        const Row bay{"", "Cross the bay", "done.svg", true};
        const Row key{"", "Find the key", "done.svg", true};
        const Row cat{"", "Feed the cat", "a.svg", false};
        std::vector<Row> rows = Rows();
        for (Row& row : rows)
            row.name.clear();
        if (activeFirst)
            EXPECT_THAT(rows, ElementsAre(cat, key, bay));
        else
            EXPECT_THAT(rows, ElementsAre(bay, key, cat));
        // The first row is the running cat in one case and the failed bay in the other, so it
        // shows the started colour or grey.
        EXPECT_EQ(Find("Screen/List/Row_0/Label")->GetComponent<Engine::UiText>()->color,
                  (activeFirst ? Color{1, 1, 0, 1} : Color::grey));
    }
}

TEST_F(ObjectiveScreens, TheListFollowsChangesAtOnceWhileShownAndOnTheNextOpeningOtherwise)
{
    StartScreen();
    for (int id : {1, 2, 3, 4, 5})
        Set(id, 0);
    // Opening and closing once fills the list, so there are rows that can be out of date after the
    // next change.
    MenuNamed("Objectives")->TurnOn(false);
    MenuNamed("Objectives")->TurnOff(false);
    RunFrame();
    Set(1, 1);
    // The menu is closed, so the finished objective is not yet struck; the reopening below brings
    // the list up to date.
    EXPECT_FALSE(Rows()[0].struck);

    MenuNamed("Objectives")->TurnOn(false);
    EXPECT_TRUE(Rows()[0].struck);
    objectives->CancelObjective(4);
    objectives->CancelObjective(5);
    // A second refresh in the same frame must not count the rows that are going.
    screen->UpdateTaskList();
    std::vector<std::string> names;
    for (const Row& row : Rows())
        names.push_back(row.name + " " + row.text);
    EXPECT_THAT(names, ElementsAre("Row_0 Find the key", "Row_1 Cross the bay", "Row_2 Feed the cat"));
    // The cancelled rows are removed as objects by the next frame, after which the list holds
    // exactly the three that are left.
    RunFrame();
    EXPECT_EQ(Find("Screen/List")->GetTransform()->ChildCount(), 3);
}

/// The popup's screen: its headings, icon and label.
class ObjectivePopups : public ObjectiveScreens
{
protected:
    // Starts the list screen first, then adds the popup with the given time written into its JSON.
    // The Started heading is authored inactive, and the check shows that the popup turns it on as
    // soon as it is added. EXPECT is used because the function returns a value.
    Ref<ObjectivePopup> StartPopup(float appearTime)
    {
        StartScreen();
        const Ref<ObjectivePopup> popup =
            AddJson(R"({"name": "Popup", "components": [{"type": "ObjectivePopup", "_appearTime": )" +
                    std::to_string(appearTime) + R"(, "_iconStarted": "art/a.svg", "_iconCompleted": "art/done.svg",
                "_stateImage": "Popup/Icon", "_titleStarted": "Popup/Started", "_titleCompleted": "Popup/Completed",
                "_objectiveTextComponent": "Popup/Label"}],
              "children": [{"name": "Icon", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
                           {"name": "Started", "active": false, "components": [{"type": "RectTransform"}]},
                           {"name": "Completed", "components": [{"type": "RectTransform"}]},
                           {"name": "Label", "components": [{"type": "RectTransform"}, {"type": "UiText"}]}]})")
                ->GetComponent<ObjectivePopup>();
        EXPECT_TRUE(Find("Popup/Started")->ActiveSelf());
        EXPECT_EQ(popup->_closeSoundIndex, -1);
        return popup;
    }

    bool Showing(std::string_view heading) { return Find(std::string("Popup/") + std::string(heading))->ActiveSelf(); }
    std::shared_ptr<Ovix::Menu> Menu() { return MenuNamed("ObjectivePopup"); }
};

TEST_F(ObjectivePopups, AStartedObjectiveShowsForItsTimeInRealSecondsEvenWhilePaused)
{
    const Ref<ObjectivePopup> popup = StartPopup(2);
    // At scale 0 the game clock stands still, so the popup can close only if it counts real time.
    Time::SetScale(0);
    Set(3, 0);
    // A second objective starting while the first is shown does not replace it.
    Set(4, 0);
    EXPECT_EQ(popup->CurrentObjective(), "Feed the cat");
    EXPECT_TRUE(Showing("Started"));
    EXPECT_FALSE(Showing("Completed"));
    EXPECT_EQ(SpriteName(Find("Popup/Icon")->GetComponent<Engine::Image>()->sprite), "a.svg");
    EXPECT_EQ(Find("Popup/Label")->GetComponent<Engine::UiText>()->text, "Feed the cat");
    EXPECT_EQ(popup->_openSoundIndex, 0);

    // The limit is 2 seconds: at 1.9 the menu is still on, and at 2.1 it no longer counts as on.
    // The last half second lets the fade finish, and only then is IsOff() expected.
    RunFor(1.9f);
    EXPECT_TRUE(Menu()->IsOn());
    RunFor(0.2f);
    EXPECT_FALSE(Menu()->IsOn());
    RunFor(0.5f);
    EXPECT_TRUE(Menu()->IsOff());
    // The scale is global, so it is put back before going on.
    Time::SetScale(1);

    // The objectives screen lists it too.
    MenuNamed("Objectives")->TurnOn(false);
    EXPECT_EQ(Rows().front().text, "Feed the cat");
}

TEST_F(ObjectivePopups, AnyStateButRunningShowsTheCompletedHeadingAndAchievementsNeverPopUp)
{
    const Ref<ObjectivePopup> popup = StartPopup(1);
    Set(10, 0);
    EXPECT_TRUE(Menu()->IsOff());
    Set(2, 0);
    // One second of showing plus the fade fits into 1.5 seconds. The popup has to be off again, or
    // the next state change would meet one that is still running.
    RunFor(1.5f);
    ASSERT_TRUE(Menu()->IsOff());
    // State 2 is a failure, yet it gets the completed heading and icon, and the sound index is 1
    // instead of the 0 of a start.
    Set(2, 2);
    EXPECT_FALSE(Showing("Started"));
    EXPECT_TRUE(Showing("Completed"));
    EXPECT_EQ(SpriteName(Find("Popup/Icon")->GetComponent<Engine::Image>()->sprite), "done.svg");
    EXPECT_EQ(popup->_openSoundIndex, 1);
}

TEST_F(ObjectivePopups, NoTimeOrADismissalClosesItOnTheNextFrameAndItNeverStaysOn)
{
    for (const float appearTime : {0.0f, -1.0f, 60.0f})
    {
        const Ref<ObjectivePopup> popup = StartPopup(appearTime);
        Set(1, 0);
        // Even a time of zero or less opens the popup; it goes away on a later frame, not within
        // the same call.
        EXPECT_FALSE(Menu()->IsOff()) << appearTime;
        // The 60 seconds would far outlast the wait below, so that popup is closed by hand. The
        // other two have to close unaided.
        if (appearTime > 0)
            popup->Dismiss();
        // The frame starts the closing, and the half second after it covers the fade.
        RunFrame();
        RunFor(0.5f);
        EXPECT_TRUE(Menu()->IsOff()) << appearTime;
        EXPECT_FALSE(popup->IsPopupRunning()) << appearTime;
    }
}

} // namespace
} // namespace Kestrum
