/*
 * Checks how taps, clicks and calls from scripts become interactions with a hotspot, from
 * selecting it through walking to it to running the list of its button. The main fixture starts a
 * touch-screen game with a door at the middle of the view and attaches lists that count their
 * runs. Tests send input through the device or call PlayerInteraction directly, run frames, and
 * then compare the counters, the active hotspot and the game state. Derived fixtures add inventory
 * items, menus or a mouse pointer. Managers are patched before the game starts; what needs a live
 * scene is set afterwards.
 */
#include "framework/gameplay/PlayerInteraction.h"

#include "engine/assets/Assets.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/render/Camera.h"
#include "framework/actionlists/ActionListAsset.h"
#include "framework/actionlists/ActionParameter.h"
#include "framework/actionlists/Interaction.h"
#include "framework/camera/MainCamera.h"
#include "framework/characters/Marker.h"
#include "framework/characters/Player.h"
#include "framework/core/EventManager.h"
#include "framework/core/GameState.h"
#include "framework/core/SettingsManager.h"
#include "framework/core/StateHandler.h"
#include "framework/core/VaraZirizev.h"
#include "framework/gameplay/Button.h"
#include "framework/gameplay/Highlight.h"
#include "framework/gameplay/Hotspot.h"
#include "framework/gameplay/InvInstance.h"
#include "framework/gameplay/InvItem.h"
#include "framework/gameplay/InventoryEventType.h"
#include "framework/gameplay/InventoryManager.h"
#include "framework/gameplay/RuntimeInventory.h"
#include "framework/interface/Menu.h"
#include "framework/interface/PlayerCursor.h"
#include "framework/interface/PlayerInput.h"
#include "framework/interface/PlayerMenus.h"
#include "tests/framework/actionlists/TestActions.h"
#include "tests/support/GameTest.h"

using namespace Ovix;
using Engine::DeviceEvent;
using Engine::TouchPhase;
using testing::ElementsAre;
using testing::HasSubstr;

namespace
{

/// A touch-screen game with a "Door" hotspot under the middle of the screen, whose use button runs the list
/// "UseDoor"; the list counts its runs and takes the door in its GameObject parameter.
class PlayerInteractionTest : public GameTest
{
protected:
    // The settings are bare JSON fields without braces, as they are appended to the two fixed
    // ones. The result is one object, patched in before the game starts.
    void StartWith(std::string_view settings = {})
    {
        std::string fields = R"({"inputMethod": "TouchScreen", "movementMethod": "None")";
        if (!settings.empty())
            fields += ", " + std::string(settings);
        PatchManager("SettingsManager", fields + "}");
        WriteGameScene("Main", R"(
            {"name": "View", "tag": "MainCamera", "position": [0, 0, -10],
             "components": [{"type": "Camera"}, {"type": "MainCamera"}]},
            {"name": "Door", "components": [{"type": "BoxCollider2D", "size": [4, 4]}, {"type": "Hotspot"}]},
            {"name": "DoorMarker", "position": [4, 0, 0], "components": [{"type": "Marker"}]})");
        Start();
        TakeWarnings();
        // The scene's start arms the click delay, as after a click.
        RunFrames(6);

        // The door's marker and buttons refer to objects in the scene, so they can be set only
        // once the game has started.
        door = Find<Hotspot>("Door");
        door->walkToMarker = Find<Marker>("DoorMarker");
        use = AddButton("UseDoor", runs);
        door->useButtons = {use};
        // The look test turns this off to get a door that offers no use, although its use button
        // is still in the list.
        door->provideUseInteraction = true;
    }

    // Builds a button with a scene list of its own. The counting action comes first and the extra
    // ones follow, so the counter has already risen when an extra action runs.
    std::shared_ptr<Button> AddButton(const std::string& listName, std::shared_ptr<int> counter,
                                      std::vector<std::shared_ptr<Action>> more = {})
    {
        const Ref<Ovix::Interaction> list = Add<Ovix::Interaction>(listName);
        list->actions = {std::make_shared<TestActions::Count>(counter)};
        list->actions.insert(list->actions.end(), more.begin(), more.end());
        list->useParameters = true;
        auto parameter = std::make_shared<ActionParameter>();
        parameter->ID = 0;
        parameter->label = "Hotspot";
        parameter->parameterType = ParameterType::GameObject;
        list->parameters = {parameter};
        auto button = std::make_shared<Button>();
        button->interaction = list;
        // Points at the parameter with ID 0 made above, so the list is told which hotspot it was
        // run for.
        button->parameterID = 0;
        return button;
    }

    Ref<Ovix::Interaction> ListOf(const std::shared_ptr<Button>& button) { return button->interaction; }
    Ref<PlayerInteraction> Interacting() { return VaraZirizev::GetPlayerInteraction(); }
    GameState State() { return GetStateHandler()->GetGameState(); }

    /// A finger pressed and lifted in one poll over the middle of the screen, where the door is.
    void Tap()
    {
        // Aims at the world's origin and not at the door itself. A test that moves the door away
        // can therefore tap the spot where it used to be.
        const Vector3 centre = VaraZirizev::GetMainCamera()->Camera()->WorldToScreenPoint({0, 0, 0});
        for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended})
            Device().Inject(
                {.kind = DeviceEvent::Kind::Touch, .position = {centre.x, centre.y}, .finger = 1, .phase = phase});
        RunFrame();
    }

    /// Puts a player in the scene, so that buttons with a player action wait for it.
    void AddPlayer() { VaraZirizev::SetPlayer(Add<Player>("Hero")); }

    Ref<Hotspot> door;
    std::shared_ptr<Button> use;
    // Shared with the counting actions, which hold the same integer, so a run shows here without
    // asking the list.
    std::shared_ptr<int> runs = std::make_shared<int>(0);
};

TEST_F(PlayerInteractionTest, ATapOnAHotspotRunsItsUseListOnceWithTheHotspot)
{
    // With double tap off, a single tap both selects the door and interacts with it.
    StartWith(R"("doubleTapHotspots": false)");
    std::vector<std::shared_ptr<Button>> interacted;
    // The subscription is kept in a variable so that it stays for the length of the test.
    const auto subscription =
        EventManager::OnHotspotInteract.Subscribe([&](Ref<Hotspot> hotspot, std::shared_ptr<Button> button) {
            EXPECT_EQ(hotspot, door);
            interacted.push_back(button);
        });

    Tap();

    EXPECT_EQ(*runs, 1);
    EXPECT_THAT(interacted, ElementsAre(use));
    EXPECT_EQ(ListOf(use)->GetParameter(0)->gameObject, door->GetGameObject());
    EXPECT_EQ(Interacting()->button, nullptr) << "the button is dropped once its list has run";
    // Further frames without input would expose a tap that is handled twice.
    RunFrames(3);
    EXPECT_EQ(*runs, 1) << "a tap runs the list once";
    EXPECT_EQ(State(), GameState::Normal);
}

TEST_F(PlayerInteractionTest, WithDoubleTapTheFirstTapSelectsAndTheSecondInteracts)
{
    StartWith();

    Tap();
    EXPECT_EQ(Interacting()->GetActiveHotspot(), door);
    EXPECT_EQ(*runs, 0);
    // Lets the delay after the first click pass, so that the second tap is taken as a click of its
    // own.
    RunFrames(30);
    Tap();
    EXPECT_EQ(*runs, 1);
}

TEST_F(PlayerInteractionTest, ATapOffEveryHotspotDeselectsAndRunsNothing)
{
    StartWith();
    Tap();
    ASSERT_EQ(Interacting()->GetActiveHotspot(), door);

    // The door leaves the middle of the screen, where Tap still lands, so the second tap meets no
    // hotspot.
    door->GetGameObject()->GetTransform()->SetPosition({20, 0, 0});
    RunFrames(30);
    Tap();

    EXPECT_FALSE(Interacting()->GetActiveHotspot());
    // The door is let go but still remembered as the last hotspot.
    EXPECT_EQ(Interacting()->GetLastOrActiveHotspot(), door);
    EXPECT_EQ(*runs, 0);
}

TEST_F(PlayerInteractionTest, AHotspotTurnedOffWhileSelectedIsLetGoThoughNoFingerIsDown)
{
    // A touch screen reads no pointer between taps, so nothing else would take the label of a picked-up thing away.
    StartWith();
    Tap();
    ASSERT_EQ(Interacting()->GetActiveHotspot(), door);

    // Turned off from code, without any input that could make the interaction look for a hotspot
    // again.
    door->TurnOff();
    RunFrames(2); // the label is taken before the interaction's update

    EXPECT_FALSE(Interacting()->GetActiveHotspot());
    EXPECT_EQ(Interacting()->InteractionLabel(), "");
}

TEST_F(PlayerInteractionTest, ADoNothingButtonRunsItsScriptInsideTheClick)
{
    StartWith();
    // A player is present, so nothing but the button's missing player action explains why the list
    // does not wait.
    AddPlayer();

    // The -1 names no particular use, and the door's first use button is run.
    Interacting()->UseHotspot(door, -1);

    EXPECT_EQ(*runs, 1) << "no frame has passed";
    EXPECT_FALSE(Interacting()->InPreInteractionCutscene());
}

TEST_F(PlayerInteractionTest, ABlockingWalkIsACutsceneUntilTheHotspotIsReached)
{
    StartWith();
    AddPlayer();
    // Turns the default button into one that makes the player walk first, and holds the game in a
    // cutscene meanwhile.
    use->playerAction = PlayerAction::WalkTo;
    use->isBlocking = true;
    std::vector<Ref<Hotspot>> reached;
    const auto subscription = EventManager::OnHotspotReach.Subscribe(
        [&](Ref<Hotspot> hotspot, std::shared_ptr<Button>) { reached.push_back(hotspot); });

    Interacting()->UseHotspot(door, -1);

    // No frame has run since the call: the cutscene and the hotspot being walked to are set within
    // it, while the list waits for the arrival.
    EXPECT_EQ(State(), GameState::Cutscene);
    EXPECT_EQ(Interacting()->GetHotspotMovingTo(), door);
    EXPECT_EQ(*runs, 0);
    ASSERT_TRUE(RunUntil([&] { return *runs > 0; }));
    EXPECT_THAT(reached, ElementsAre(door));
    EXPECT_EQ(*runs, 1);
    EXPECT_FALSE(Interacting()->GetHotspotMovingTo());
    // The state is checked a frame after the list has run, which gives the game time to leave the
    // cutscene.
    RunFrame();
    EXPECT_EQ(State(), GameState::Normal);
}

TEST_F(PlayerInteractionTest, TappingADoorWalksToItsMarkerAsACutsceneAndRunsItsListOnArrival)
{
    StartWith(R"("doubleTapHotspots": false)");
    AddPlayer();
    use->playerAction = PlayerAction::WalkToMarker;
    use->isBlocking = true;
    const Ref<Player> hero = VaraZirizev::GetPlayer();
    std::vector<Vector3> reachedAt;
    const auto subscription =
        EventManager::OnHotspotReach.Subscribe([&](Ref<Hotspot> hotspot, std::shared_ptr<Button> button) {
            EXPECT_EQ(hotspot, door);
            EXPECT_EQ(button, use);
            // Takes the position at the moment of arrival. Reading it after RunUntil could miss a
            // list that ran too early.
            reachedAt.push_back(hero->GetTransform()->Position());
        });

    Tap();
    EXPECT_EQ(State(), GameState::Cutscene);
    EXPECT_EQ(Interacting()->GetHotspotMovingTo(), door);
    // Ten frames are too few for the four units to the marker, so both the walk and the cutscene
    // must still be going on.
    RunFrames(10);
    EXPECT_EQ(State(), GameState::Cutscene) << "still walking";
    EXPECT_EQ(*runs, 0);

    ASSERT_TRUE(RunUntil([&] { return *runs > 0; }));
    ASSERT_EQ(reachedAt.size(), 1u);
    // The marker is at x = 4 and the door at x = 0, so this also shows that the walk went to the
    // marker and not to the door.
    EXPECT_NEAR(reachedAt[0].x, 4, 0.3f)
        << "the marker is reached, within the walk's stopping distance, before the list runs";
    EXPECT_EQ(ListOf(use)->GetParameter(0)->gameObject, door->GetGameObject());
    RunFrames(3);
    EXPECT_EQ(*runs, 1);
    EXPECT_EQ(State(), GameState::Normal);
}

TEST_F(PlayerInteractionTest, AWalkToButtonWalksOnlyWhenOutOfReach)
{
    // Where the player starts, how the button is set up and what is expected. The last field is
    // the distance at which the list runs, either exactly or as an upper limit.
    struct Case
    {
        float distance;
        bool setProximity;
        float proximity;
        bool runsAtOnce;
        float reachAtRun;
    };
    // Without a set proximity the reach is 2 and the walk lasts 0.6 s; a proximity below 1 is raised to 1.
    const Case cases[] = {{1.5f, false, 1, true, 1.5f}, {3, false, 1, false, 3}, {3, true, 0.5f, false, 1}};
    StartWith();
    AddPlayer();
    // With the marker gone, what counts is the distance to the door. The door is at the origin, so
    // that distance is the length of the player's position.
    door->walkToMarker = {};
    use->playerAction = PlayerAction::WalkTo;
    const Ref<Player> hero = VaraZirizev::GetPlayer();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "from " << c.distance << ", proximity " << c.setProximity);
        *runs = 0;
        use->setProximity = c.setProximity;
        use->proximity = c.proximity;
        hero->Teleport({c.distance, 0, 0});
        float distanceAtRun = -1;
        // Appended after the counter, so it notes the distance in the same run that the counter
        // reports.
        ListOf(use)->actions.push_back(std::make_shared<TestActions::Call>([&] {
            distanceAtRun = glm::length(hero->GetTransform()->Position());
            return 0.0f;
        }));

        Interacting()->UseHotspot(door, -1);
        // Checked before any frame has run: 1.5 is within the default reach of 2 and runs inside
        // the call, while both starts from 3 have to wait.
        EXPECT_EQ(*runs > 0, c.runsAtOnce);
        ASSERT_TRUE(RunUntil([&] { return *runs > 0; }));
        if (c.setProximity)
        {
            // The proximity of 0.5 is raised on the button itself, which then reads 1. The list
            // may run at up to that distance, with 0.05 to spare.
            EXPECT_EQ(use->proximity, 1);
            EXPECT_LE(distanceAtRun, c.reachAtRun + 0.05f);
        }
        else if (c.runsAtOnce)
            EXPECT_FLOAT_EQ(distanceAtRun, c.reachAtRun) << "no walk";
        else
            EXPECT_LT(distanceAtRun, c.reachAtRun) << "the walk began";
        // The action refers to a variable of this pass of the loop, so it has to go before the
        // next pass uses the same list.
        ListOf(use)->actions.pop_back();
        RunFrames(2);
    }
}

TEST_F(PlayerInteractionTest, AClickFromInsideTheRunningScriptKeepsItsOwnButton)
{
    StartWith();
    AddPlayer();
    const auto laterRuns = std::make_shared<int>(0);
    const std::shared_ptr<Button> later = AddButton("KnockAgain", laterRuns);
    // The second button is the one that the running script asks for with the value 1 below. It
    // starts a blocking walk, so it is still pending when the first script ends.
    later->iconID = 1;
    later->playerAction = PlayerAction::WalkTo;
    later->isBlocking = true;
    // The list of the first button starts another interaction with the same door while it is still
    // running itself.
    const std::shared_ptr<Button> first = AddButton("Knock", runs, {std::make_shared<TestActions::Call>([this] {
                                                        Interacting()->UseHotspot(door, 1);
                                                        return 0.0f;
                                                    })});
    door->useButtons = {first, later};

    Interacting()->UseHotspot(door, -1);

    EXPECT_EQ(*runs, 1);
    // Finishing an interaction normally drops the button. Here the field already belongs to the
    // newer interaction, and clearing it would lose the walk that has just begun.
    EXPECT_EQ(Interacting()->button, later) << "the finished task left the new one's button alone";
    EXPECT_TRUE(Interacting()->InPreInteractionCutscene());
    ASSERT_TRUE(RunUntil([&] { return *laterRuns > 0; }));
    EXPECT_EQ(*runs, 1);
    EXPECT_EQ(Interacting()->button, nullptr);
    // Once the second list has run, nothing is left over: no button and no cutscene before an
    // interaction.
    EXPECT_FALSE(Interacting()->InPreInteractionCutscene());
}

TEST_F(PlayerInteractionTest, StoppingFromInsideTheRunningScriptEndsTheInteraction)
{
    StartWith();
    AddPlayer();
    // The list of this button stops the very interaction that is running it.
    use = AddButton("Knock", runs, {std::make_shared<TestActions::Call>([this] {
                        Interacting()->StopInteraction();
                        return 0.0f;
                    })});
    door->useButtons = {use};

    Interacting()->UseHotspot(door, -1);

    EXPECT_EQ(*runs, 1);
    // The button is gone as soon as the call returns. The frames that follow would show a game
    // state left hanging by the stop.
    EXPECT_EQ(Interacting()->button, nullptr);
    RunFrames(3);
    EXPECT_EQ(State(), GameState::Normal);
}

TEST_F(PlayerInteractionTest, AHotspotDestroyedDuringTheWalkReturnsTheGameToNormal)
{
    StartWith();
    AddPlayer();
    use->playerAction = PlayerAction::WalkTo;
    use->isBlocking = true;
    Interacting()->UseHotspot(door, -1);
    // Makes sure the walk has begun, as otherwise the return to normal at the end would prove
    // nothing.
    ASSERT_EQ(State(), GameState::Cutscene);

    // The target disappears during the walk, so there will be no arrival to end the cutscene.
    Engine::Destroy(door->GetGameObject());
    // The game gets a second to notice. The list must not run for the lost door, and the
    // interaction must forget it.
    RunFor(1);

    EXPECT_EQ(*runs, 0);
    EXPECT_EQ(State(), GameState::Normal);
    EXPECT_FALSE(Interacting()->GetHotspotMovingTo());
}

TEST_F(PlayerInteractionTest, ClicksWithoutAHotspotOrOnAManualHotspotWarn)
{
    StartWith();

    // A use without a hotspot is refused with the first of the two warnings expected below.
    Interacting()->ClickButton(InteractionType::Use, -1, nullptr);
    // The interaction method here is not 'Custom Script', so setting the hotspot by hand gives the
    // second warning. It does not undo the assignment.
    Interacting()->SetActiveHotspot(door);

    EXPECT_THAT(TakeWarnings(),
                ElementsAre(HasSubstr("Cannot process Hotspot interaction, because no Hotspot was set!"),
                            HasSubstr("must be set to 'Custom Script' in order for Hotspots to be set active")));
    EXPECT_EQ(Interacting()->GetActiveHotspot(), door) << "the assignment stands";
}

} // namespace

namespace
{

TEST_F(PlayerInteractionTest, TheLabelNamesTheSelectedHotspot_OrTheWalkPrefix_AndIsEmptyInACutscene)
{
    // Patched before StartWith, which starts the game.
    PatchManager("CursorManager", R"({"addWalkPrefix": true})");
    StartWith();
    door->hotspotName = "Door";

    // No finger has touched the screen and no hotspot is selected, so the label is the walk prefix
    // alone.
    RunFrame();
    EXPECT_EQ(Interacting()->InteractionLabel(), "Walk to");
    // Double tap is on by default, so this tap selects the door without using it and the label
    // takes its name.
    Tap();
    RunFrame();
    EXPECT_THAT(Interacting()->InteractionLabel(), HasSubstr("Door"));

    use->playerAction = PlayerAction::WalkTo;
    use->isBlocking = true;
    AddPlayer();
    // The blocking walk begins a cutscene, in which even the prefix disappears from the label.
    Interacting()->UseHotspot(door, -1);
    RunFrame();
    EXPECT_EQ(Interacting()->InteractionLabel(), "");
}

} // namespace

TEST_F(PlayerInteractionTest, ALeftClickExaminesAHotspotWithoutAUseOnlyWhenTheCursorSaysSo)
{
    // Each pass starts a game of its own and stops it at the end, so the cursor setting of the
    // first does not carry over into the second.
    for (const bool leftClickExamine : {false, true})
    {
        PatchManager("CursorManager", leftClickExamine ? R"({"leftClickExamine": true})" : "{}");
        StartWith(R"("doubleTapHotspots": false)");
        const auto looks = std::make_shared<int>(0);
        door->lookButton = AddButton("LookAtDoor", looks);
        door->provideLookInteraction = true;
        // The use button stays in the door's list but is no longer offered, which leaves the look
        // as the one thing a click could run.
        door->provideUseInteraction = false;

        Tap();

        // The first pass expects no look and the second exactly one. The use list must stay at
        // zero in both.
        EXPECT_EQ(*looks, leftClickExamine ? 1 : 0) << leftClickExamine;
        EXPECT_EQ(*runs, 0);
        Stop();
    }
}

namespace
{

/// The door of PlayerInteractionTest takes the item "Key" (ID 4) on an inventory button that runs "UnlockDoor".
class ItemsOnHotspots : public PlayerInteractionTest
{
protected:
    void StartWithKey(std::string_view settings = {})
    {
        // The items are defined before the game starts, since InvInstance::Create below finds the
        // key by its ID.
        PatchManager("InventoryManager", R"({"items": [{"label": "Key", "id": 4}, {"label": "Coin", "id": 5}]})");
        StartWith(settings);
        unlock = AddButton("UnlockDoor", unlocks);
        // Ties the button to the key: the door answers item 4 with this list and has no button for
        // the coin, item 5.
        unlock->invID = 4;
        door->invButtons = {unlock};
        inventory = VaraZirizev::GetRuntimeInventory();
        // The key exists but is not carried yet. Tests put it into the player's collection when
        // they need it there.
        key = InvInstance::Create(4);
    }

    std::shared_ptr<Button> unlock;
    std::shared_ptr<int> unlocks = std::make_shared<int>(0);
    Ref<RuntimeInventory> inventory;
    std::shared_ptr<InvInstance> key;
};

} // namespace

TEST_F(ItemsOnHotspots, AScriptUsesAnItemThatMustBeCarriedOnlyWhenThePlayerCarriesIt)
{
    StartWithKey(R"("interactionMethod": "CustomScript")");
    ASSERT_TRUE(InvInstance::IsValid(key)) << "the item's definition is found by its ID";

    // The last argument demands that the player carries the item. The collection does not hold the
    // key yet, so the use is refused with a warning.
    Interacting()->UseInventoryOnHotspot(door, key, true);
    EXPECT_EQ(*unlocks, 0);
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("Cannot use item Key as the player is not carrying it.")));

    inventory->playerInvCollection->SetInvInstances({key});
    Interacting()->UseInventoryOnHotspot(door, key, true);
    RunFrames(2);
    EXPECT_EQ(*unlocks, 1);

    // A second key that was never put into the collection. With the demand lifted it works all the
    // same.
    Interacting()->UseInventoryOnHotspot(door, InvInstance::Create(4), false);
    RunFrames(2);
    EXPECT_EQ(*unlocks, 2) << "without requireCarry the item need not be carried";
}

TEST_F(ItemsOnHotspots, AnItemIsSelectedByIDFromWhatThePlayerCarries)
{
    StartWithKey();
    // Records both kinds of event in one list, so that their order can be checked too.
    std::vector<InventoryEventType> events;
    const auto selected = EventManager::OnInventorySelect.Subscribe(
        [&](std::shared_ptr<InvItem>) { events.push_back(InventoryEventType::Select); });
    const auto deselected = EventManager::OnInventoryDeselect.Subscribe(
        [&](std::shared_ptr<InvItem>) { events.push_back(InventoryEventType::Deselect); });

    // The player carries nothing, so the call is refused with a warning, and no event is raised.
    inventory->SelectItemByID(4, SelectItemMode::Use);
    EXPECT_FALSE(inventory->SelectedInstance());
    EXPECT_THAT(TakeWarnings(),
                ElementsAre(HasSubstr("Want to select inventory item Key but player is not carrying it.")));

    // The empty slot before the key must be passed over in the search by ID.
    inventory->playerInvCollection->SetInvInstances({nullptr, key});
    // Asks for Give, but the key ends up in Use mode, as the check below explains.
    inventory->SelectItemByID(4, SelectItemMode::Give);
    EXPECT_EQ(inventory->SelectedInstance(), key) << "the carried stack itself";
    EXPECT_EQ(key->GetSelectItemMode(), SelectItemMode::Use) << "a context-sensitive game gives no items";

    // The last argument allows an item that is not carried, so a new stack of coins is made and
    // selected in place of the key.
    inventory->SelectItemByID(5, SelectItemMode::Use, true);
    ASSERT_TRUE(inventory->SelectedInstance());
    EXPECT_EQ(inventory->SelectedInstance()->GetInvItem()->label, "Coin") << "a new one, carried or not";
    EXPECT_EQ(inventory->LastSelectedInstance(), inventory->SelectedInstance());

    // An ID of -1 clears the selection.
    inventory->SelectItemByID(-1, SelectItemMode::Use);
    EXPECT_FALSE(inventory->SelectedInstance());
    // Three events for four calls. The refused one left no trace, and changing from key to coin
    // raised a second Select without a Deselect between them.
    EXPECT_THAT(events,
                ElementsAre(InventoryEventType::Select, InventoryEventType::Select, InventoryEventType::Deselect));
}

TEST_F(ItemsOnHotspots, ATapWithACarriedItemSelectedUsesItOnTheHotspot)
{
    StartWithKey(R"("doubleTapHotspots": false)");
    inventory->playerInvCollection->SetInvInstances({key});
    inventory->SelectItemByID(4, SelectItemMode::Use);
    // The question is about the selected item and the active hotspot together, so a selected key
    // alone is not enough.
    EXPECT_FALSE(Interacting()->DoesHotspotHaveInventoryInteraction()) << "no hotspot is active yet";
    Interacting()->SetActiveHotspot(door);
    EXPECT_TRUE(Interacting()->DoesHotspotHaveInventoryInteraction());
    // Lets the door go again, so the tap has to find it by itself.
    Interacting()->SetActiveHotspot({});

    Tap();
    RunFrames(2);
    EXPECT_EQ(*unlocks, 1);
    EXPECT_EQ(*runs, 0) << "the item is used, not the hotspot";
}

TEST_F(ItemsOnHotspots, AnItemDraggedOntoAHotspotIsUsedOnItOnce_AndDroppedOnTheFloorIsPutAway)
{
    StartWithKey(R"("doubleTapHotspots": false, "inventoryDragDrop": true)");
    auto itemParameter = std::make_shared<ActionParameter>();
    itemParameter->ID = 1;
    itemParameter->parameterType = ParameterType::InventoryItem;
    // The list gets a second parameter beside the hotspot, and the button is told its ID, so the
    // key's ID should arrive there.
    ListOf(unlock)->parameters.push_back(itemParameter);
    unlock->invParameterID = 1;
    inventory->playerInvCollection->SetInvInstances({key});

    const Vector3 centre = VaraZirizev::GetMainCamera()->Camera()->WorldToScreenPoint({0, 0, 0});
    const auto drag = [&](Engine::Vector2 to) {
        // The finger goes down away from the door, where the box takes the press and selects the item.
        const Engine::Vector2 from{centre.x + 300, centre.y};
        Device().Inject({.kind = DeviceEvent::Kind::Touch, .position = from, .finger = 1, .phase = TouchPhase::Began});
        RunFrame();
        // The test makes the selection itself, between the press and the first movement.
        inventory->SelectItem(key, SelectItemMode::Use);
        // Movement and release are separate frames at the same point, so the pointer is already
        // over the target when the finger lifts.
        for (const TouchPhase phase : {TouchPhase::Moved, TouchPhase::Ended})
        {
            Device().Inject({.kind = DeviceEvent::Kind::Touch, .position = to, .finger = 1, .phase = phase});
            RunFrame();
        }
        RunFrames(3);
    };

    // A release over the door runs the key's list and ends the selection.
    drag({centre.x, centre.y});
    EXPECT_EQ(*unlocks, 1);
    EXPECT_EQ(itemParameter->intValue, 4) << "the list is told which item was used";
    EXPECT_FALSE(inventory->SelectedInstance());

    // The second drag ends on the far side of the door, with no hotspot below. The key is
    // deselected there too, but stays in the inventory.
    drag({centre.x - 300, centre.y});
    EXPECT_EQ(*unlocks, 1) << "nothing runs over the floor";
    EXPECT_FALSE(inventory->SelectedInstance());
    EXPECT_TRUE(inventory->IsCarryingItem(4));
}

TEST_F(ItemsOnHotspots, AnItemWithoutAButtonRunsItsOwnListElseTheInventorysFallbackAndIsPutAway)
{
    StartWithKey(R"("doubleTapHotspots": false)");
    const Ref<InventoryManager> definitions = VaraZirizev::GetInventoryManager();
    // Makes an asset whose one action raises the given counter, so the fallback and the coin's own
    // list can be told apart.
    const auto MakeList = [](std::shared_ptr<int> counter) {
        const auto asset = Engine::Assets::Create<ActionListAsset>();
        asset->actions = {std::make_shared<TestActions::Count>(std::move(counter))};
        return asset;
    };
    const auto fallbacks = std::make_shared<int>(0);
    const auto coinLists = std::make_shared<int>(0);
    definitions->unhandledHotspot = MakeList(fallbacks);
    // The door has no button for the coin, so using it there is an unhandled use.
    const std::shared_ptr<InvInstance> coin = InvInstance::Create(5);
    inventory->playerInvCollection->SetInvInstances({key, coin});

    inventory->SelectItemByID(5, SelectItemMode::Use);
    Tap();
    RunFrames(2);
    // The coin has no list of its own yet, so the inventory's fallback takes the use.
    EXPECT_EQ(*fallbacks, 1);
    EXPECT_FALSE(inventory->SelectedInstance()) << "an unhandled use puts the item away";

    // Set on the item's definition and not on the stack. From here on the coin has an answer of
    // its own and the fallback must stay at one run.
    coin->GetInvItem()->unhandledActionList = MakeList(coinLists);
    inventory->SelectItemByID(5, SelectItemMode::Use);
    // Lets the delay after the last click pass before the next tap.
    RunFrames(30);
    Tap();
    RunFrames(2);
    EXPECT_EQ(*coinLists, 1) << "the item's own list comes first";
    EXPECT_EQ(*fallbacks, 1);
    EXPECT_EQ(*unlocks, 0);
}

TEST_F(PlayerInteractionTest, APlayerThatFacesHotspotsLooksAtTheSelectedOne_UnlessLockedAway)
{
    StartWith(R"("playerFacesHotspots": true)");
    AddPlayer();
    const Ref<Player> player = VaraZirizev::GetPlayer();

    Tap();
    EXPECT_EQ(*runs, 0) << "the first tap selects";
    EXPECT_EQ(player->headFacing, HeadFacing::Hotspot);
    // The head follows the door's transform itself, not a copy of its position.
    EXPECT_EQ(player->headTurnTarget, door->GetTransform());

    // The lock is set after the door was selected, and the second tap gives the game occasion to
    // turn the head again. It must be let go instead.
    player->SetHotspotHeadTurnLock(true);
    RunFrames(30);
    Tap();
    EXPECT_EQ(player->headFacing, HeadFacing::None) << "the lock keeps the head off hotspots";
}

TEST_F(ItemsOnHotspots, ASelectedItemTakesTheWalkPrefixAwayFromTheLabel)
{
    PatchManager("CursorManager", R"({"addWalkPrefix": true})");
    StartWithKey();
    // Without a use button the door has no prefix of its own to offer, which leaves the walk
    // prefix to show.
    door->useButtons.clear();
    EXPECT_EQ(door->GetLabelPrefix(0, -1), "Walk to");
    inventory->playerInvCollection->SetInvInstances({key});
    // Nothing but the selection changes between the two checks, so the selected key alone accounts
    // for the empty prefix.
    inventory->SelectItemByID(4, SelectItemMode::Use);
    EXPECT_EQ(door->GetLabelPrefix(0, -1), "");
}

namespace
{

/// The door of PlayerInteractionTest beside the menu "Hud", always on at the left edge of the screen, over which the
/// interaction menu "Icons" opens.
class MenusBesideTheDoor : public PlayerInteractionTest
{
protected:
    void StartWithMenus()
    {
        // Both menus have the same size and position. A tap there hits "Icons" and "Hud" while the
        // icons are open, and "Hud" alone once they are closed.
        PatchManager("MenuManager", R"({"hasUpgraded": true, "menus": [
            {"type": "Menu", "id": 0, "title": "Hud", "enabledOnStart": true, "sizeType": "Manual",
             "manualSize": [16, 20], "positionType": "Manual", "manualPosition": [8, 50]},
            {"type": "Menu", "id": 1, "title": "Icons", "appearType": "OnInteraction", "sizeType": "Manual",
             "manualSize": [16, 20], "positionType": "Manual", "manualPosition": [8, 50]}]})");
        StartWith();
        menus = VaraZirizev::GetPlayerMenus();
    }

    /// A tap at the centre of the menus, where the pointer then rests.
    void TapOnTheMenus()
    {
        const Rect rect = PlayerMenus::GetMenuWithName("Hud")->GetRect();
        const float height = static_cast<float>(Device().ScreenSize().y);
        // The menu's rectangle counts y from the top of the screen and the pointer from the
        // bottom. With a screen 600 high, a menu at y = 100 that is 50 high has its centre at 125
        // from the top, which is 475 for the pointer.
        const Vector2 centre{rect.x + rect.width / 2, height - (rect.y + rect.height / 2)};
        for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended})
            Device().Inject({.kind = DeviceEvent::Kind::Touch, .position = centre, .finger = 1, .phase = phase});
        RunFrames(2);
    }

    Ref<PlayerMenus> menus;
};

} // namespace

TEST_F(MenusBesideTheDoor, APointerOverAMenuLetsTheHotspotGo_UnlessItIsOnTheHotspotsInteractionMenu)
{
    StartWithMenus();
    // True for a door selected and false for a door let go, in the order of the events.
    std::vector<bool> selections;
    const auto selected = EventManager::OnHotspotSelect.Subscribe([&](Ref<Hotspot>) { selections.push_back(true); });
    const auto deselected =
        EventManager::OnHotspotDeselect.Subscribe([&](Ref<Hotspot>) { selections.push_back(false); });

    Tap();
    ASSERT_EQ(Interacting()->GetActiveHotspot(), door);
    // Opens the icons for the door directly, without the click that would open them in play.
    menus->EnableInteractionMenus(door);
    ASSERT_TRUE(PlayerMenus::GetMenuWithName("Icons")->IsOn());
    RunFrames(30);
    TapOnTheMenus();
    // Makes sure the tap really hit both menus, since the next check means little otherwise.
    ASSERT_TRUE(menus->IsMouseOverMenu() && menus->IsMouseOverInteractionMenu());
    EXPECT_EQ(Interacting()->GetActiveHotspot(), door) << "the icons were opened to choose what to do with the door";

    // The next tap goes to the same point. With the icons closed it meets an ordinary menu, and
    // now the door must be let go.
    menus->CloseInteractionMenus();
    RunFrames(30);
    TapOnTheMenus();
    ASSERT_TRUE(menus->IsMouseOverMenu() && !menus->IsMouseOverInteractionMenu());
    EXPECT_FALSE(Interacting()->GetActiveHotspot());
    EXPECT_EQ(Interacting()->GetLastOrActiveHotspot(), door);
    EXPECT_EQ(selections, (std::vector<bool>{true, false})) << "the door is let go once";
    EXPECT_EQ(*runs, 0);
}

TEST_F(PlayerInteractionTest, TheDefaultInteractionUsesTheSelectedHotspotWhateverTheCursor)
{
    StartWith(R"("interactionMethod": "ChooseInteractionThenHotspot", "allowDefaultinteractions": true,
                 "doubleTapHotspots": false)");
    Tap();
    ASSERT_EQ(Interacting()->GetActiveHotspot(), door);
    ASSERT_EQ(*runs, 0) << "no cursor icon is chosen, so a plain tap does nothing";
    RunFrames(30);
    // The flag stands for the button being held. The callback reads it by reference, so clearing
    // it after the tap ends the press.
    bool pressed = true;
    const Subscription press = VaraZirizev::GetPlayerInput()->InputGetButtonDownDelegate.Subscribe(
        [&](std::string_view name) { return pressed && name == "DefaultInteraction"; });

    // Repeats the tap that ran nothing before. The difference is that the DefaultInteraction
    // button now counts as pressed.
    Tap();
    pressed = false;

    EXPECT_EQ(*runs, 1) << "the door offers a use, though it is not a one-click hotspot";
}

TEST_F(PlayerInteractionTest, AnUnsetIndexAnswersTheFirstEnabledUsesIcon_OrNoneWithoutOne)
{
    StartWith(R"("interactionMethod": "ChooseHotspotThenInteraction",
                 "selectInteractions": "CyclingCursorAndClickingHotspot")");
    // StartWith sets up a touch screen, so the change to a mouse has to follow it.
    VaraZirizev::GetSettingsManager()->inputMethod = InputMethod::MouseAndKeyboard;
    const auto useWith = [](int iconID, bool disabled) {
        auto button = std::make_shared<Button>();
        button->iconID = iconID;
        button->isDisabled = disabled;
        return button;
    };
    struct Case
    {
        std::vector<std::shared_ptr<Button>> buttons;
        int icon;
        int index;
    };
    // A lone disabled use gives no icon, yet index 0. With a disabled use first and an enabled one
    // second, the answer is the second's icon, 5, and index 1. A lone enabled use gives its icon,
    // 3, and index 0.
    const std::vector<Case> cases{
        {{useWith(3, true)}, -1, 0},
        {{useWith(3, true), useWith(5, false)}, 5, 1},
        {{useWith(3, false)}, 3, 0},
    };
    for (const Case& c : cases)
    {
        door->useButtons = c.buttons;
        // Writes the field directly, since SetActiveHotspot warns under this interaction method.
        Interacting()->hotspot = door;
        // Unset again for each case, so that the index found in the previous one does not carry
        // over.
        Interacting()->SetInteractionIndex(-1);

        EXPECT_EQ(Interacting()->GetActiveUseButtonIconID(), c.icon) << c.buttons.size();
        EXPECT_EQ(Interacting()->InteractionIndex(), c.index);
    }
}

TEST_F(MenusBesideTheDoor, APointerComingBackToAHotspotLeavesOpenIconsThatOnlyAClickOffCloses)
{
    StartWithMenus();
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    // The fixture starts as a touch-screen game, so these settings are changed on the running one.
    // A mouse pointer can rest on a hotspot without a click, which this test depends on.
    settings->inputMethod = InputMethod::MouseAndKeyboard;
    settings->interactionMethod = Ovix_InteractionMethod::ChooseHotspotThenInteraction;
    settings->seeInteractions = SeeInteractions::ClickOnHotspot;
    settings->cancelInteractions = CancelInteractions::ClickOffMenu;
    const Vector2 screen{Device().ScreenSize()};
    const auto pointAt = [&](Vector2 position) {
        Device().Inject({.kind = DeviceEvent::Kind::PointerMoved, .position = position});
        RunFrames(2);
    };
    const Vector2 onTheDoor = screen / 2.0f;
    pointAt(onTheDoor);
    ASSERT_EQ(Interacting()->GetActiveHotspot(), door);
    // Opens the icons without a click, so the only input in this test is the pointer moving.
    menus->EnableInteractionMenus(door);
    ASSERT_TRUE(PlayerMenus::GetMenuWithName("Icons")->IsOn());

    // Far to the right of the door, and away from the menus at the left edge. The door is let go
    // there without any menu being involved.
    pointAt({screen.x * 0.9f, screen.y / 2});
    ASSERT_FALSE(Interacting()->GetActiveHotspot());
    // Selecting the door a second time must not close the icons that were opened for it.
    pointAt(onTheDoor);

    EXPECT_EQ(Interacting()->GetActiveHotspot(), door);
    EXPECT_TRUE(PlayerMenus::GetMenuWithName("Icons")->IsOn()) << "the pointer passing over hotspots closes nothing";
}

namespace
{

/// The door of PlayerInteractionTest played with a mouse, the pointer resting on it.
class PointerOnTheDoor : public PlayerInteractionTest
{
protected:
    void StartWithMouse(std::string_view settings)
    {
        StartWith(settings);
        // Follows StartWith, whose settings ask for a touch screen.
        VaraZirizev::GetSettingsManager()->inputMethod = InputMethod::MouseAndKeyboard;
        // The door is at the middle of the view, so half the screen's size is a point on it.
        onTheDoor = Vector2{Device().ScreenSize()} / 2.0f;
        Device().Inject({.kind = DeviceEvent::Kind::PointerMoved, .position = onTheDoor});
        RunFrames(2);
    }

    void RightClick()
    {
        // Press and release are injected together and handled in one frame. The pointer stays on
        // the door, so a change of selection could not come from moving.
        for (const bool down : {true, false})
            Device().Inject({.kind = DeviceEvent::Kind::MouseButton, .position = onTheDoor, .button = 1, .down = down});
        RunFrame();
    }

    Vector2 onTheDoor;
};

} // namespace

TEST_F(PointerOnTheDoor, WithIconsChosenFirstAHotspotIsUnderThePointerOnceAnIconOrAnItemIsChosen)
{
    StartWithMouse(R"("interactionMethod": "ChooseInteractionThenHotspot")");
    const Ref<PlayerCursor> cursor = VaraZirizev::GetPlayerCursor();
    // The last pass returns to the first value, so a true answer must not stick once the choice is
    // taken back. No frame runs in between: the answer follows the cursor at once.
    for (const auto& [selected, over] : std::vector<std::pair<int, bool>>{{-1, false}, {-2, true}, {-1, false}})
    {
        cursor->SetSelectedCursor(selected);
        EXPECT_EQ(PlayerInteraction::IsMouseOverHotspot(), over) << selected;
    }
}

TEST_F(PointerOnTheDoor, ARightClickOnTheChosenHotspotOnlyDimsItsLight)
{
    StartWithMouse(R"("interactionMethod": "ChooseHotspotThenInteraction")");
    door->highlight = door->GetGameObject()->AddComponent<Highlight>();
    door->provideLookInteraction = true; // two interactions, so the menu chooses
    ASSERT_EQ(Interacting()->GetActiveHotspot(), door);
    // Puts the light fully on without a fade, so the click has something to dim.
    door->highlight->HighlightOnInstant();
    // Counts events because the active hotspot alone would not show a door that was let go and
    // selected again within the frame.
    int deselections = 0;
    const auto deselected = EventManager::OnHotspotDeselect.Subscribe([&](Ref<Hotspot>) { ++deselections; });

    RightClick();

    EXPECT_EQ(Interacting()->GetActiveHotspot(), door);
    EXPECT_EQ(deselections, 0);
    // The light goes off although the door stays selected, so the highlight and the selection do
    // not always agree.
    EXPECT_EQ(door->highlight->State(), HighlightState::Normal) << "fading off";
}

TEST_F(MenusBesideTheDoor, AnIconOfTheInteractionMenuIsUsedOnlyWhereTheMenuIsClickedToChoose)
{
    StartWithMenus();
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    settings->inputMethod = InputMethod::MouseAndKeyboard;
    settings->interactionMethod = Ovix_InteractionMethod::ChooseHotspotThenInteraction;
    const std::shared_ptr<Menu> icons = PlayerMenus::GetMenuWithName("Icons");
    // The same click on the same icon menu under three ways of choosing. The two cycling ones must
    // ignore it, and ClickingMenu must run the use.
    for (const auto& [selection, used] :
         std::vector<std::pair<SelectInteractions, int>>{{SelectInteractions::CyclingMenuAndClickingHotspot, 0},
                                                         {SelectInteractions::CyclingCursorAndClickingHotspot, 0},
                                                         {SelectInteractions::ClickingMenu, 1}})
    {
        settings->selectInteractions = selection;
        // Opened for the door in each pass, so that the menu has a target whatever the click
        // before it did.
        menus->EnableInteractionMenus(door);
        ASSERT_EQ(icons->TargetHotspot(), door);

        // No particular icon is named here, so under ClickingMenu the door's use button is what
        // runs.
        Interacting()->ClickInteractionIcon(icons, -1);

        EXPECT_EQ(*runs, used) << static_cast<int>(selection);
        *runs = 0;
    }
}
