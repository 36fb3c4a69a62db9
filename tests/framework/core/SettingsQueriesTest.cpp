/*
 * Sets the fields of a SettingsManager in different combinations and checks the answers its
 * queries derive from them. The Settings fixture starts an engine and makes a new asset for each
 * test, and the tests then write its public fields directly. Several tests change the same asset
 * step by step, so a later check also depends on the fields that earlier steps left behind, and an
 * answer kept from an earlier call would show up as a failure. Warnings are read with
 * TakeWarnings, which empties the log, so each check sees just what was logged since the one
 * before.
 */
#include "tests/support/EngineTest.h"

#include "engine/assets/Assets.h"
#include "engine/scene/Application.h"
#include "framework/characters/Player.h"
#include "framework/core/SettingsManager.h"
#include "framework/core/VaraZirizev.h"
#include "framework/interface/ActiveInput.h"

#include <filesystem>

using namespace Ovix;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace
{

class Settings : public EngineTest
{
protected:
    Settings()
    {
        Start();
        settings = Engine::Assets::Create<SettingsManager>();
    }

    // Breaks the one string from GetInputList at its line ends, so that tests can compare whole
    // entries and their order.
    std::vector<std::string> InputList() const
    {
        const std::string list = settings->GetInputList();
        std::vector<std::string> lines;
        // The pieces are handled as views, so each is copied into a string of its own that can
        // outlive the local list.
        for (const std::string_view line : Text::Split(list, '\n'))
            lines.emplace_back(line);
        return lines;
    }

    // The tests query this object directly; the fixture does not install it as the settings of the
    // running game.
    Engine::Ref<SettingsManager> settings;
};

} // namespace

TEST_F(Settings, TheContentFormReadsEnumerationsByNameAndKeepsTheDefaults)
{
    // The file names only a few fields. The checks on movementMethod, the default player and
    // dragLineColor read what it says; those on customSaveFormat, cameraPerspective, movingTurning
    // and deactivatedLayer read fields it leaves out.
    WriteContent("managers/Settings.json", R"({"type": "SettingsManager", "movementMethod": "Direct",
        "playerSwitching": "Allow", "players": [{"ID": 3, "isDefault": true}], "dragLineColor": "#ff0000"})");
    const Engine::Ref<SettingsManager> loaded = Engine::Assets::Load<SettingsManager>("managers/Settings.json");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->movementMethod, MovementMethod::Direct);
    // The answer is the ID of the entry marked isDefault, 3, and not its position in the list,
    // which is 0.
    EXPECT_EQ(loaded->GetDefaultPlayerID(), 3);
    // The entry in the file gives just ID and isDefault, so defaults must also survive inside the
    // elements of an array.
    EXPECT_TRUE(loaded->players[0].useSceneDefaultPlayerStart);
    EXPECT_EQ(loaded->dragLineColor, Engine::Color::red);
    EXPECT_EQ(loaded->customSaveFormat, "MMMM dd, yyyy");
    EXPECT_EQ(loaded->cameraPerspective, CameraPerspective::ThreeD);
    EXPECT_EQ(loaded->movingTurning, MovingTurning::Engine2D);
    EXPECT_EQ(loaded->deactivatedLayer, "Ignore Raycast");
}

TEST_F(Settings, TouchQueriesFollowTheInputMethodAsItChanges)
{
    struct Case
    {
        // The first three members are written to the settings; the other five are the expected
        // answers. In these rows canUseCursor and mouseOverMenu are true exactly when see is
        // CursorOverHotspot, and clickOffMenu is the opposite.
        InputMethod input;
        bool offsetTouchCursor;
        MovementMethod movement;
        SeeInteractions see;
        bool canUseCursor;
        bool canDragCursor;
        bool clickOffMenu;
        bool mouseOverMenu;
    };
    // On a touch screen a cursor is there only with offsetTouchCursor on and outside first person,
    // so the third row has one and the second and fourth do not. The last row keeps
    // offsetTouchCursor on with a keyboard: the cursor is usable but cannot be dragged, since the
    // flag counts for touch alone.
    const Case cases[] = {
        {InputMethod::MouseAndKeyboard, false, MovementMethod::PointAndClick, SeeInteractions::CursorOverHotspot, true,
         false, false, true},
        {InputMethod::TouchScreen, false, MovementMethod::PointAndClick, SeeInteractions::ClickOnHotspot, false, false,
         true, false},
        {InputMethod::TouchScreen, true, MovementMethod::PointAndClick, SeeInteractions::CursorOverHotspot, true, true,
         false, true},
        {InputMethod::TouchScreen, true, MovementMethod::FirstPerson, SeeInteractions::ClickOnHotspot, false, false,
         true, false},
        {InputMethod::KeyboardOrController, true, MovementMethod::FirstPerson, SeeInteractions::CursorOverHotspot, true,
         false, false, true},
    };
    // The stored choice stays the same in every row, so each ClickOnHotspot below is the query
    // overriding it for want of a cursor.
    settings->seeInteractions = SeeInteractions::CursorOverHotspot;
    // One asset for every case: the porting layer changes the input method during play.
    for (const Case& each : cases)
    {
        SCOPED_TRACE(::testing::Message()
                     << static_cast<int>(each.input) << each.offsetTouchCursor << static_cast<int>(each.movement));
        settings->inputMethod = each.input;
        settings->offsetTouchCursor = each.offsetTouchCursor;
        settings->movementMethod = each.movement;
        EXPECT_EQ(settings->GetSeeInteractions(), each.see);
        EXPECT_EQ(settings->CanUseCursor(), each.canUseCursor);
        EXPECT_EQ(settings->CanDragCursor(), each.canDragCursor);
        EXPECT_EQ(settings->CanClickOffInteractionMenu(), each.clickOffMenu);
        EXPECT_EQ(settings->MouseOverForInteractionMenu(), each.mouseOverMenu);
    }
}

TEST_F(Settings, InventoryQueriesCombineTheInteractionSettings)
{
    struct Case
    {
        // The first five members are the input, with touch standing for the input method, and the
        // last three are the expected answers.
        Ovix_InteractionMethod method;
        SelectInteractions select;
        InventoryInteractions interactions;
        bool cycleCursors;
        bool touch;
        bool canSelect;
        bool dragDrop;
        RightClickInventory rightClick;
    };
    using M = Ovix_InteractionMethod;
    using S = SelectInteractions;
    using I = InventoryInteractions;
    using R = RightClickInventory;
    // Neighbouring rows differ in few settings to show which one decides. In rows two and three,
    // turning cycleCursors off makes items selectable again; in rows four and five it brings back
    // drag and drop. In the two CyclingMenuAndClickingHotspot rows, touch alone brings it back. In
    // the two CustomScript rows, Multiple takes the right click away and Single keeps it.
    const Case cases[] = {
        {M::ContextSensitive, S::ClickingMenu, I::Multiple, true, false, true, true, R::ExaminesItem},
        {M::ChooseHotspotThenInteraction, S::CyclingCursorAndClickingHotspot, I::Single, true, false, false, false,
         R::DoesNothing},
        {M::ChooseHotspotThenInteraction, S::CyclingCursorAndClickingHotspot, I::Single, false, false, true, true,
         R::ExaminesItem},
        {M::ChooseInteractionThenHotspot, S::ClickingMenu, I::Multiple, true, false, true, false, R::DoesNothing},
        {M::ChooseInteractionThenHotspot, S::ClickingMenu, I::Multiple, false, false, true, true, R::ExaminesItem},
        {M::ChooseHotspotThenInteraction, S::CyclingMenuAndClickingHotspot, I::Multiple, false, false, true, false,
         R::ExaminesItem},
        {M::ChooseHotspotThenInteraction, S::CyclingMenuAndClickingHotspot, I::Multiple, false, true, true, true,
         R::ExaminesItem},
        {M::CustomScript, S::ClickingMenu, I::Multiple, false, false, true, true, R::DoesNothing},
        {M::CustomScript, S::ClickingMenu, I::Single, false, false, true, true, R::ExaminesItem},
    };
    // Both features are asked for throughout, so a false or DoesNothing in the table comes from
    // the other settings.
    settings->inventoryDragDrop = true;
    settings->rightClickInventory = RightClickInventory::ExaminesItem;
    for (const Case& each : cases)
    {
        SCOPED_TRACE(::testing::Message() << static_cast<int>(each.method) << static_cast<int>(each.select)
                                          << static_cast<int>(each.interactions) << each.cycleCursors << each.touch);
        settings->interactionMethod = each.method;
        settings->selectInteractions = each.select;
        settings->inventoryInteractions = each.interactions;
        settings->cycleInventoryCursors = each.cycleCursors;
        settings->inputMethod = each.touch ? InputMethod::TouchScreen : InputMethod::MouseAndKeyboard;
        EXPECT_EQ(settings->CanSelectItems(false), each.canSelect);
        EXPECT_EQ(settings->InventoryDragDrop(), each.dragDrop);
        // Dragging and dropping leaves the right click nothing to do.
        settings->inventoryDragDrop = false;
        // The row's rightClick value holds with dragging off, whereas its dragDrop value was
        // checked with dragging on. The field has to be set back afterwards, or the next row would
        // start without it.
        EXPECT_EQ(settings->GetRightClickInventory(), each.rightClick);
        settings->inventoryDragDrop = true;
        // This goes by the field and not by the InventoryDragDrop query: in the
        // CyclingMenuAndClickingHotspot row without touch the query answers false, and still the
        // right click does nothing.
        EXPECT_EQ(settings->GetRightClickInventory(), RightClickInventory::DoesNothing);
    }

    // Starts from what the last row left: ClickingMenu, no cycling and the mouse.
    settings->interactionMethod = Ovix_InteractionMethod::ContextSensitive;
    settings->inventoryInteractions = InventoryInteractions::Multiple;
    // Multiple is stored, but a context-sensitive game has one interaction for an item, so the
    // answer is Single and items cannot be given. Changing the interaction method alone brings the
    // stored value back.
    EXPECT_EQ(settings->GetInventoryInteractions(), InventoryInteractions::Single);
    EXPECT_FALSE(settings->CanGiveItems());
    settings->interactionMethod = Ovix_InteractionMethod::ChooseInteractionThenHotspot;
    EXPECT_EQ(settings->GetInventoryInteractions(), InventoryInteractions::Multiple);
    EXPECT_TRUE(settings->CanGiveItems());
}

TEST_F(Settings, ItemsThatCycleWithTheInteractionsCannotBeSelectedAndSaySoWhenAsked)
{
    // cycleInventoryCursors is not set here, so the test relies on its default. The inventory
    // table has a row with these same two settings where turning it off makes items selectable.
    settings->interactionMethod = Ovix_InteractionMethod::ChooseHotspotThenInteraction;
    settings->selectInteractions = SelectInteractions::CyclingCursorAndClickingHotspot;
    settings->autoDisableUnhandledHotspots = true;
    // The field is on, but the query refuses it in this combination.
    EXPECT_FALSE(settings->AutoDisableUnhandledHotspots());
    EXPECT_FALSE(settings->CanGiveItems());
    EXPECT_THAT(TakeWarnings(), IsEmpty());

    // The argument asks for an explanation to be logged. The table of inventory cases passes false
    // to get the bare answer.
    EXPECT_FALSE(settings->CanSelectItems(true));
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("Inventory items cannot be selected with this combination of "
                                                      "settings - they are included in Interaction cycles instead.")));
}

TEST_F(Settings, PlainQueries)
{
    // An argument of 0 still leaves a margin of 0.2, and 1 widens it to 1.2. Neither number has an
    // exact binary form, hence the float comparison.
    EXPECT_FLOAT_EQ(settings->GetDestinationThreshold(0), 0.2f);
    EXPECT_FLOAT_EQ(settings->GetDestinationThreshold(1), 1.2f);
    settings->wantedAspectRatio = 2;
    // A stored ratio of 2 counts for nothing until forceAspectRatio is on; -1 means that no ratio
    // is forced.
    EXPECT_EQ(settings->AspectRatio(), -1);
    settings->forceAspectRatio = true;
    EXPECT_EQ(settings->AspectRatio(), 2);

    EXPECT_FALSE(settings->PlayerCanReverse());
    settings->movementMethod = MovementMethod::Direct;
    settings->directMovementType = DirectMovementType::TankControls;
    EXPECT_TRUE(settings->PlayerCanReverse());

    settings->movementMethod = MovementMethod::FirstPerson;
    settings->inputMethod = InputMethod::TouchScreen;
    settings->firstPersonTouchScreen = FirstPersonTouchScreen::OneTouchToTurnAndTwoTouchesToMove;
    EXPECT_TRUE(settings->IsInFirstPerson());
    // The two-finger mode is a kind of its own, so the queries for plain drag movement and plain
    // drag rotation must both deny it.
    EXPECT_TRUE(settings->IsFirstPersonDragComplex());
    EXPECT_FALSE(settings->IsFirstPersonDragMovement());
    EXPECT_FALSE(settings->IsFirstPersonDragRotation());

    settings->inputMethod = InputMethod::MouseAndKeyboard;
    settings->interactionMethod = Ovix_InteractionMethod::ChooseHotspotThenInteraction;
    settings->selectInteractions = SelectInteractions::CyclingMenuAndClickingHotspot;
    EXPECT_EQ(settings->SelectInteractionMethod(), SelectInteractions::CyclingMenuAndClickingHotspot);
    EXPECT_FALSE(settings->ReleaseClickInteractions());
    settings->inputMethod = InputMethod::TouchScreen;
    // The stored choice is still CyclingMenuAndClickingHotspot; touch replaces it in the answer.
    // This agrees with the inventory table, where the same change of input method allows drag and
    // drop.
    EXPECT_EQ(settings->SelectInteractionMethod(), SelectInteractions::ClickingMenu);
    settings->clickUpInteractions = true;
    EXPECT_TRUE(settings->ReleaseClickInteractions());
}

TEST_F(Settings, TheLoadingSceneIsKnownOnlyWithALoadingScreen)
{
    // The one scene, "Main", is scene 0, which the default loading scene names too.
    EXPECT_FALSE(settings->IsInLoadingScene());
    settings->useLoadingScreen = true;
    EXPECT_TRUE(settings->IsInLoadingScene());
    // No scene with number 1 is running, so a match by number fails from here on.
    settings->loadingScene = 1;
    EXPECT_FALSE(settings->IsInLoadingScene());
    // loadingScene is still 1, so the match below shows that the number is ignored once scenes are
    // chosen by name.
    settings->loadingSceneIs = ChooseSceneBy::Name;
    settings->loadingSceneName = "Main";
    EXPECT_TRUE(settings->IsInLoadingScene());
}

TEST_F(Settings, TheSavePrefixIsTheProductsFolderAboveTheDataFolderUnlessNamed)
{
    const std::filesystem::path dataPath = Engine::Application::DataPath();
    // The parent is the product's folder only if the path ends in the data folder itself:
    // "Game/data" gives "Game".
    ASSERT_EQ(dataPath.filename(), "data");
    const std::string productFolder = dataPath.parent_path().filename().string();
    ASSERT_FALSE(productFolder.empty());

    EXPECT_EQ(settings->SavePrefix(), productFolder);
    // The query leaves the name it found in the field, so afterwards a derived name looks the same
    // as one that was set.
    EXPECT_EQ(settings->saveFileName, productFolder);

    settings->saveFileName = "Harbour";
    EXPECT_EQ(settings->SavePrefix(), "Harbour");
}

TEST_F(Settings, TheRosterAnswersOnlyWhileSwitchingIsAllowed)
{
    const Engine::Ref<Player> hero = Add<Player>("Hero");
    const Engine::Ref<Player> sidekick = Add<Player>("Sidekick");
    settings->player = hero;
    // The constructor takes the IDs already in use and picks a free one: none in use gives 0, and
    // {0} gives 1. The entry with ID 0 also starts as the default.
    settings->players = {PlayerPrefab(std::vector<int>{}), PlayerPrefab(std::vector<int>{0})};
    settings->players[0].playerOb = hero;
    EXPECT_EQ(settings->players[1].ID, 1);
    EXPECT_FALSE(settings->players[1].isDefault);

    // Entry 0 exists and has a template, but with switching off the list is not consulted. The
    // single player field answers instead, and SetDefaultPlayer writes to it.
    EXPECT_EQ(settings->GetPlayerPrefab(0), nullptr);
    EXPECT_EQ(settings->GetDefaultPlayerID(), 0);
    EXPECT_EQ(settings->GetEmptyPlayerID(), 0);
    EXPECT_EQ(settings->GetDefaultPlayer(), hero);
    settings->SetDefaultPlayer(sidekick);
    EXPECT_EQ(settings->player, sidekick);

    settings->playerSwitching = PlayerSwitching::Allow;
    // The answer points at the entry inside the list, so it should not be held across a call that
    // adds one, as SetDefaultPlayer does further down.
    EXPECT_EQ(settings->GetPlayerPrefab(1), &settings->players[1]);
    EXPECT_EQ(settings->GetPlayerPrefab(7), nullptr);
    // Entry 1 is the one without a playerOb, which is what makes it empty.
    EXPECT_EQ(settings->GetEmptyPlayerID(), 1);
    // The player field still holds the sidekick, so getting the hero shows that the marked entry
    // now decides.
    EXPECT_EQ(settings->GetDefaultPlayer(true), hero);

    // Marking a template moves the default to its entry; a new template gets an entry of its own.
    settings->players[1].isDefault = true;
    // isDefault is a plain flag on each entry, so setting one by hand does not clear the other.
    settings->players[0].isDefault = false;
    // The marked entry has no template, so there is nothing to return. The argument decides only
    // whether that is logged.
    EXPECT_FALSE(settings->GetDefaultPlayer(false));
    EXPECT_THAT(TakeWarnings(), IsEmpty());
    EXPECT_FALSE(settings->GetDefaultPlayer(true));
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("Default Player has no prefab!")));

    settings->SetDefaultPlayer(hero);
    EXPECT_EQ(settings->GetDefaultPlayerID(), 0);
    // No entry holds the sidekick. The empty entry 1 is not reused: a third entry is added, and
    // with 0 and 1 taken it gets ID 2.
    settings->SetDefaultPlayer(sidekick);
    ASSERT_EQ(settings->players.size(), 3u);
    EXPECT_EQ(settings->players[2].ID, 2);
    EXPECT_EQ(settings->GetDefaultPlayer(), sidekick);
    EXPECT_THAT(settings->GetPlayerIDArray(), ElementsAre(0, 1, 2));
    // Entry 1 has no template and counts for nothing.
    EXPECT_TRUE(settings->DoPlayerAnimEnginesMatch());
    sidekick->animationEngine = AnimationEngine::Animator;
    EXPECT_FALSE(settings->DoPlayerAnimEnginesMatch());

    settings->players[2].isDefault = false;
    EXPECT_FALSE(settings->GetDefaultPlayer(true));
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("Cannot find default player!")));
    // Without a marked entry the ID falls back to 0, which is also the hero's real ID, so the
    // number alone does not tell the two cases apart.
    EXPECT_EQ(settings->GetDefaultPlayerID(), 0);
}

TEST_F(Settings, TheInputListNamesEachNeededInputOnceInOrder)
{
    settings->inputMethod = InputMethod::TouchScreen;
    settings->movementMethod = MovementMethod::Direct;
    // This adds the DialogueOption line that closes the list.
    settings->runConversationsWithKeys = true;
    ActiveInput menu;
    menu.inputName = "Menu";
    // The same input is given twice and must be listed once, after the built-in ones.
    settings->activeInputs = {menu, menu};

    EXPECT_THAT(InputList(),
                ElementsAre("ToggleCursor (Button)", "Horizontal (Axis)", "Vertical (Axis)", "Run (Button/Axis)",
                            "ToggleRun (Button)", "Jump (Button)", "SkipSpeech (Button)", "EndCutscene (Button)",
                            "EndConversation (Button)", "ThrowMoveable (Button)", "RotateMoveable (Button)",
                            "RotateMoveableToggle (Button)", "ZoomMoveable (Axis)", "Menu",
                            "DialogueOption[1-9] (Buttons)"));

    settings->inputMethod = InputMethod::MouseAndKeyboard;
    const std::vector<std::string> withPointer = InputList();
    // Guards the iterator arithmetic below, which would run past the end of a shorter list.
    ASSERT_GE(withPointer.size(), 4u);
    // The mouse puts these four in front; the touch list above has none of them and starts with
    // ToggleCursor.
    EXPECT_THAT(std::vector(withPointer.begin(), withPointer.begin() + 4),
                ElementsAre("InteractionA (Button)", "InteractionB (Button)", "CursorHorizontal (Axis)",
                            "CursorVertical (Axis)"));
}
