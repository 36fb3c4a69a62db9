/*
 * Checks how the store-service buttons on a title menu follow the sign-in state, and when the
 * achievement popup accepts a request. The canvas starts with its four buttons active, so a hidden
 * one was hidden by the controller. StartTitle installs a scripted service client, starts the game
 * and turns the menu on. Tests then start a sign-in or switch the menu, run a frame where the
 * controller needs one, and read the buttons back through the menu's run-time canvas.
 */
#include "tests/support/PortingTest.h"

#include "engine/services/GameServices.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/interface/Menu.h"
#include "framework/interface/PlayerMenus.h"
#include "porting/services/AchievementManager.h"
#include "porting/services/StoreServices.h"
#include "porting/ui/AchievementPopup.h"
#include "porting/ui/StoreServicesButtonsController.h"
#include "tests/porting/services/ScriptedGameServices.h"
#include "tests/porting/ui/MenuCanvas.h"

#include <gmock/gmock.h>

namespace Kestrum
{
namespace
{

/// The title screen's four game-service buttons, all shown at first; the one for the other platform has no canvas
/// group.
constexpr std::string_view titleCanvas = R"({"name": "TitleCanvas", "components": [{"type": "RectTransform"},
  {"type": "Canvas"}, {"type": "StoreServicesButtonsController", "_gpgSigninButton": "TitleCanvas/SignIn",
   "_gpgSignoutButton": "TitleCanvas/SignOut", "_gpgAchievementsButton": "TitleCanvas/Achievements",
   "_gcAchievementsButton": "TitleCanvas/OtherAchievements"}],
 "children": [
  {"name": "SignIn", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"},
     {"type": "CanvasGroup"}, {"type": "ConstantID", "constantID": 41}]},
  {"name": "SignOut", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"},
     {"type": "CanvasGroup"}, {"type": "ConstantID", "constantID": 42}]},
  {"name": "Achievements", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"},
     {"type": "CanvasGroup"}, {"type": "ConstantID", "constantID": 43}]},
  {"name": "OtherAchievements", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"},
     {"type": "ConstantID", "constantID": 44}]}]})";

// There is no SetUp here: each test calls StartTitle first, which fills `service` and `title`.
class GameServiceButtons : public PortingTest
{
protected:
    GameServiceButtons()
    {
        PatchManager("SettingsManager", R"({"movementMethod": "None"})");
        WriteContent("ui/Title.json", titleCanvas);
        // Elements find their objects by number: linkedUiID 41 is the ConstantID of SignIn on the
        // canvas, 42 that of SignOut, and so on. The two lists have to be changed together.
        PatchManager("MenuManager", R"({"menus": [
            {"type": "Menu", "title": "Title", "id": 4, "menuSource": "EngineUiPrefab", "canvas": "ui/Title.json",
             "elements": [{"type": "MenuButton", "title": "GooglePlaySignInButton", "ID": 8, "linkedUiID": 41},
                          {"type": "MenuButton", "title": "GooglePlaySignOutButton", "ID": 9, "linkedUiID": 42},
                          {"type": "MenuButton", "title": "GooglePlayAchievementsButton", "ID": 10, "linkedUiID": 43},
                          {"type": "MenuButton", "title": "GameCenterAchievementsButton", "ID": 11,
                           "linkedUiID": 44}]}]})");
    }

    // Returns void because ASSERT_TRUE can be used only in a function that does. The client goes
    // in before Start, so the game starts up with the scripted one.
    void StartTitle()
    {
        auto client = std::make_unique<ScriptedGameServices>();
        // Keeps a sign-in unanswered until the test calls AnswerSignIn, which gives it time to
        // look at the buttons in between.
        client->holdSignIn = true;
        client->signIns = {ScriptedGameServices::Success()};
        // Taken before the move, which leaves `client` empty. Ownership passes to GameServices, so
        // `service` only observes and must not be deleted.
        service = client.get();
        Engine::GameServices::SetClient(std::move(client));
        Start();
        title = Ovix::PlayerMenus::GetMenuWithName("Title");
        ASSERT_TRUE(title && title->RuntimeCanvas());
        title->TurnOn(false);
        RunFrame();
        // Drains what the start logged, so that later messages stand apart from it.
        TakeWarnings();
        TakeInfos();
    }

    // The lookup includes inactive objects, which the checks for hidden buttons depend on. An
    // unknown name gives an empty reference, and Shown and Usable do not test for that.
    Ref<GameObject> Button(std::string_view name) { return InMenuCanvas(title, name); }
    bool Shown(std::string_view name) { return Button(name)->ActiveSelf(); }
    // Works only for buttons with a canvas group, so it cannot be asked about OtherAchievements.
    bool Usable(std::string_view name) { return Button(name)->GetComponent<Engine::CanvasGroup>()->interactable; }

    ScriptedGameServices* service = nullptr;
    std::shared_ptr<Ovix::Menu> title;
};

TEST_F(GameServiceButtons, OnlyTheServicesAchievementsButtonShowsAndItRestsWhileASignInRuns)
{
    StartTitle();
    EXPECT_EQ(title->RuntimeCanvas()->GetComponent<StoreServicesButtonsController>()->OwningMenuName(), "Title");
    EXPECT_FALSE(Shown("SignIn"));
    EXPECT_FALSE(Shown("SignOut"));
    EXPECT_FALSE(Shown("OtherAchievements"));
    EXPECT_TRUE(Shown("Achievements"));
    EXPECT_TRUE(Usable("Achievements"));

    // The answer is held, so the sign-in is still running after the frame: the button stays
    // visible but cannot be used.
    StoreServices::SignIn(true);
    RunFrame();
    EXPECT_TRUE(Shown("Achievements"));
    EXPECT_FALSE(Usable("Achievements"));

    // Delivers the scripted success and so ends the sign-in.
    service->AnswerSignIn();
    RunFrame();
    EXPECT_TRUE(Usable("Achievements"));
}

TEST_F(GameServiceButtons, TurningTheMenuOnAppliesTheLayoutAgain)
{
    StartTitle();
    // Shows by hand a button that the layout hides; only a layout applied afresh can hide it
    // again.
    Button("SignIn")->SetActive(true);
    title->TurnOff(false);
    RunFrame();
    title->TurnOn(false);
    // No frame lies between the turn-on and this check, so the layout is applied during the
    // turn-on.
    EXPECT_FALSE(Shown("SignIn"));
}

TEST_F(GameServiceButtons, ButtonsThatNoMenuOwnsAreLeftAlone)
{
    StartTitle();
    // The same controller outside any menu. Its SignIn object starts active, and on the title menu
    // it would be hidden.
    const Ref<GameObject> loose = AddJson(R"({"name": "Loose", "components": [{"type": "RectTransform"},
        {"type": "StoreServicesButtonsController", "_gpgSigninButton": "Loose/SignIn"}],
      "children": [{"name": "SignIn", "components": [{"type": "RectTransform"}, {"type": "CanvasGroup"}]}]})");
    RunFrame();
    StoreServices::SignIn(true);
    RunFrame();
    EXPECT_EQ(loose->GetComponent<StoreServicesButtonsController>()->OwningMenuName(), "");
    EXPECT_TRUE(Find("Loose/SignIn")->ActiveSelf());
}

TEST_F(GameServiceButtons, TheAchievementPopupTurnsOnOnlyFromOffAndNeverByAnUnlock)
{
    StartTitle();
    const Ref<AchievementPopup> popup = AddJson(R"({"name": "Notice", "components": [
        {"type": "AchievementPopup", "_popupRoot": "Notice/Root", "_appearTime": 5}],
      "children": [{"name": "Root", "components": [{"type": "RectTransform"}]}]})")
                                            ->GetComponent<AchievementPopup>();
    // Reports a change to an achievement; the popup must still be off a frame later.
    AchievementManager::OnAchievementStateChanged(Achievement(10));
    RunFrame();
    EXPECT_EQ(popup->GetState(), PopupDialogComponentBase::State::Off);

    popup->TurnOn(true);
    // A request is only stored at first, and the next frame carries it out.
    EXPECT_EQ(popup->PendingRequest(), PopupDialogComponentBase::Request::TurnOnInstant);
    RunFrame();
    ASSERT_NE(popup->GetState(), PopupDialogComponentBase::State::Off);
    popup->TurnOff(true);
    // The popup is no longer off, so this request is ignored and the stored turn-off stays in
    // place.
    popup->TurnOn(true);
    EXPECT_EQ(popup->PendingRequest(), PopupDialogComponentBase::Request::TurnOffInstant);
}

} // namespace
} // namespace Kestrum
