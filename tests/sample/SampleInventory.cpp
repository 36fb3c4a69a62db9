#include "engine/platform/HeadlessPlatform.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiText.h"
#include "framework/core/StateHandler.h"
#include "framework/core/VaraZirizev.h"
#include "framework/gameplay/Container.h"
#include "framework/gameplay/Hotspot.h"
#include "framework/gameplay/RuntimeDocuments.h"
#include "framework/gameplay/RuntimeInventory.h"
#include "framework/interface/ButtonDialog.h"
#include "framework/interface/Conversation.h"
#include "framework/interface/Dialog.h"
#include "framework/interface/Menu.h"
#include "framework/interface/PlayerMenus.h"
#include "framework/interface/menus/MenuButton.h"
#include "framework/interface/menus/MenuSlotList.h"
#include "framework/interface/menus/UISlot.h"
#include "framework/save/SaveSystem.h"
#include "tests/sample/SampleContent.h"
#include "tests/support/EngineTest.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scenes.h"

namespace
{

using Ovix::GameState;

using Item = SampleItem;
constexpr int logbook = 1;

/// The sample played by touch: things picked up, dragged and made, a chest emptied, a logbook read and a talk held.
class SampleInventory : public EngineTest
{
public:
    void StartAtNightfall() { StartOnTheQuay(*this); }

    static GameState State() { return Ovix::VaraZirizev::GetStateHandler()->GetGameState(); }
    static std::shared_ptr<Ovix::Menu> Menu(std::string_view title)
    {
        return Ovix::PlayerMenus::GetMenuWithName(title);
    }
    static Engine::Ref<Ovix::RuntimeInventory> Inventory() { return Ovix::VaraZirizev::GetRuntimeInventory(); }
    static int Carried(Item item) { return Inventory()->GetCount(item); }
    static std::string SceneName() { return Engine::Scenes::Active()->Name(); }

    static Engine::Vector2 CentreOf(const Engine::Ref<Engine::Button>& button)
    {
        return button->GetGameObject()->GetComponent<Engine::RectTransform>()->ScreenRect().Center();
    }

    /// The middle of slot `slot` of a list element, as the player sees it.
    static Engine::Vector2 Slot(std::string_view menu, std::string_view element, int slot)
    {
        const auto list = std::dynamic_pointer_cast<Ovix::MenuSlotList>(Menu(menu)->GetElementWithName(element));
        EXPECT_TRUE(list && list->uiSlots.at(slot)->uiButton) << menu << "/" << element << " " << slot;
        return list && list->uiSlots.at(slot)->uiButton ? CentreOf(list->uiSlots.at(slot)->uiButton)
                                                        : Engine::Vector2{};
    }

    static Engine::Vector2 Button(std::string_view menu, std::string_view button)
    {
        const auto element = std::dynamic_pointer_cast<Ovix::MenuButton>(Menu(menu)->GetElementWithName(button));
        EXPECT_TRUE(element && element->uiButton) << menu << "/" << button;
        return element && element->uiButton ? CentreOf(element->uiButton) : Engine::Vector2{};
    }

    static Engine::Vector2 OnScreen(Engine::Vector2 world)
    {
        return Engine::Vector2(Engine::Camera::Main()->WorldToScreenPoint(Engine::Vector3(world, 0)));
    }

    void Touch(Engine::TouchPhase phase, Engine::Vector2 screen)
    {
        Device().Inject({.kind = Engine::DeviceEvent::Kind::Touch, .position = screen, .finger = 1, .phase = phase});
        RunFrame();
    }

    void Tap(Engine::Vector2 screen)
    {
        Touch(Engine::TouchPhase::Began, screen);
        Touch(Engine::TouchPhase::Ended, screen);
        RunFrames(2);
    }

    void Drag(Engine::Vector2 from, Engine::Vector2 to) { DragScreen(*this, from, to); }

    /// Taps a hotspot and waits for what it sets off to come about, and then, unless told not to, for play.
    void TapAndWait(Engine::Vector2 world, const std::function<bool()>& done, bool backToPlay = true)
    {
        RunFor(0.5f);
        Tap(OnScreen(world));
        ASSERT_TRUE(RunUntil(done)) << "tapped at " << world.x << ", " << world.y;
        if (!backToPlay)
            return;
        ASSERT_TRUE(RunUntil([] { return State() == GameState::Normal; }));
        RunFrames(2);
    }

    /// The button of the conversation's choice that reads `label`, while it shows.
    static Engine::Ref<Engine::Button> Choice(std::string_view label)
    {
        const auto list =
            std::dynamic_pointer_cast<Ovix::MenuSlotList>(Menu("Conversation")->GetElementWithName("Options"));
        if (!list || State() != GameState::DialogOptions || !Menu("Conversation")->IsOn())
            return {};
        for (const std::shared_ptr<Ovix::UISlot>& slot : list->uiSlots)
            if (slot && slot->uiButton && slot->uiText && slot->uiText->text == label &&
                slot->uiButton->GetGameObject()->ActiveInHierarchy())
                return slot->uiButton;
        return {};
    }

    /// Waits for the conversation's choice that reads `label`, and taps it.
    void Choose(std::string_view label)
    {
        ASSERT_TRUE(RunUntil([&] { return bool(Choice(label)); })) << "no choice reads \"" << label << "\"";
        RunFrames(2);
        Tap(CentreOf(Choice(label)));
    }

    static std::shared_ptr<Ovix::ButtonDialog> Option(std::string_view conversation, int id)
    {
        return EngineTest::Current().Find<Ovix::Conversation>(conversation)->GetOptionWithID(id);
    }
};

TEST_F(SampleInventory, ThingsPickedUpDraggedMadeEmptiedReadAndTalkedOf_ComeBackFromSlotOneInAFreshRun)
{
    StartAtNightfall();

    // On the pier: the rope and the hook are picked up, and go from the pier.
    TapAndWait({-4.2f, -1.95f}, [] { return Carried(Rope) == 1; });
    TapAndWait({-0.6f, -1.95f}, [] { return Carried(Hook) == 1; });
    for (const char* name : {"Rope", "Hook"})
    {
        EXPECT_FALSE(Find<Engine::Renderer>(name)->Enabled()) << name << " is no longer drawn";
        EXPECT_FALSE(Find<Ovix::Hotspot>(name)->IsOn()) << name << " can't be picked up twice";
    }
    EXPECT_TRUE(Menu("Inventory")->IsOn()) << "the inventory bar shows during play";

    // The rope dragged onto the hook makes a grapple, which takes the rope's slot, after the sailor's own notebook.
    const auto slotOf = [](Item item) {
        return Inventory()->PlayerInvCollection()->IndexOf(Inventory()->GetInstance(item));
    };
    EXPECT_EQ(slotOf(Notebook), 0) << "the notebook is carried from the start";
    const int ropeSlot = slotOf(Rope);
    Drag(Slot("Inventory", "InventoryBox", ropeSlot), Slot("Inventory", "InventoryBox", slotOf(Hook)));
    ASSERT_TRUE(RunUntil([] { return Carried(Grapple) == 1; }, 3)) << "the drag combines the two";
    EXPECT_EQ(Carried(Rope) + Carried(Hook), 0);
    ASSERT_TRUE(RunUntil([] { return State() == GameState::Normal; }));
    RunFrames(2);

    // The grapple dragged onto the crates brings the tin of oil down.
    EXPECT_EQ(slotOf(Grapple), ropeSlot);
    Drag(Slot("Inventory", "InventoryBox", ropeSlot), OnScreen({3, -2.0f}));
    ASSERT_TRUE(RunUntil([] { return Carried(OilTin) == 1; })) << "the grapple is used on the crates";
    EXPECT_FALSE(Find<Engine::Renderer>("Crates/Tin")->Enabled()) << "the tin has left the top of the crates";
    EXPECT_FALSE(Inventory()->SelectedInstance()) << "the used item is put back";
    ASSERT_TRUE(RunUntil([] { return State() == GameState::Normal; }));
    RunFrames(2);

    // Inside, the keeper's sea chest is emptied into the sailor's pockets.
    TapAndWait({5.3f, -0.7f}, [] { return SceneName() == "Lighthouse"; });
    TapAndWait({-1.6f, -1.7f}, [] { return Carried(Wick) == 1; });
    EXPECT_EQ(Carried(Coin), 3);
    EXPECT_EQ(Find<Ovix::Container>("SeaChest")->Count(), 0);

    // The oil and the wick go into the crafting panel, one tapped and one dragged, and make a lamp.
    Tap(Button("Inventory", "Make"));
    ASSERT_TRUE(RunUntil([&] { return Menu("Crafting")->IsOn(); }, 2));
    const int tinSlot = Inventory()->PlayerInvCollection()->IndexOf(Inventory()->GetInstance(OilTin));
    Tap(Slot("Inventory", "InventoryBox", tinSlot));
    ASSERT_TRUE(Inventory()->SelectedInstance()) << "a tap picks the tin up";
    Tap(Slot("Crafting", "Ingredients", 0));
    EXPECT_EQ(Carried(OilTin), 0) << "the tin lies in the crafting panel";
    const int wickSlot = Inventory()->PlayerInvCollection()->IndexOf(Inventory()->GetInstance(Wick));
    Drag(Slot("Inventory", "InventoryBox", wickSlot), Slot("Crafting", "Ingredients", 1));
    EXPECT_EQ(Carried(Wick), 0) << "the wick is dragged in beside it";
    Tap(Slot("Crafting", "Output", 0));
    ASSERT_TRUE(RunUntil([] { return Carried(OilLamp) == 1; }, 2)) << "a tap on what they make takes it";
    Tap(Button("Crafting", "Close"));
    ASSERT_TRUE(RunUntil([&] { return Menu("Crafting")->IsOff(); }, 2));
    EXPECT_EQ(Carried(OilTin) + Carried(Wick), 0) << "both went into the lamp";

    // The logbook on the table is read, a page turned, and put down.
    TapAndWait(
        {1.9f, -1.0f}, [] { return Ovix::VaraZirizev::GetRuntimeDocuments()->ActiveDocument() != nullptr; }, false);
    RunFor(0.3f);
    EXPECT_TRUE(Menu("Reader")->IsOn());
    EXPECT_TRUE(Ovix::VaraZirizev::GetRuntimeDocuments()->DocumentIsInCollection(logbook));
    Tap(Button("Reader", "TurnPage"));
    Tap(Button("Reader", "Close"));
    ASSERT_TRUE(RunUntil([&] { return Menu("Reader")->IsOff(); }, 2));
    EXPECT_FALSE(Ovix::VaraZirizev::GetRuntimeDocuments()->ActiveDocument());

    // The keeper: one question that is asked once, one that leads to a second choice and back, and goodbye.
    Tap(OnScreen({3.4f, -1.6f}));
    Choose("Who keeps this light?");
    Choose("What happened to the lamp?");
    EXPECT_FALSE(Option("KeeperTalk", 1)->isOn) << "asked once, the question is gone";
    Choose("Can't you buy more?");
    Choose("Goodbye.");
    ASSERT_TRUE(RunUntil([] { return State() == GameState::Normal; }));
    RunFrames(2);
    EXPECT_TRUE(Option("KeeperTalk", 1)->isLocked);
    EXPECT_TRUE(Option("LampTalk", 2)->hasBeenChosen);
    EXPECT_FALSE(Option("LampTalk", 1)->hasBeenChosen);

    Menu("Pause")->TurnOn(false);
    RunFor(0.4f);
    Tap(Button("Pause", "Save"));
    ASSERT_TRUE(RunUntil([] { return Ovix::SaveSystem::DoesSaveExist(1); }, 2));
    EXPECT_THAT(TakeWarnings(), testing::IsEmpty());

    // A fresh run, at the harbour with only the notebook carried, loads slot 1.
    Restart();
    ASSERT_TRUE(RunUntil([&] { return State() == GameState::Normal; }));
    EXPECT_EQ(SceneName(), "Harbour");
    EXPECT_EQ(Carried(OilLamp), 0);
    Menu("Pause")->TurnOn(false);
    RunFor(0.4f);
    Tap(Button("Pause", "Load"));
    ASSERT_TRUE(RunUntil([] { return SceneName() == "Lighthouse"; }, 5));
    RunFrames(3);

    EXPECT_EQ(Carried(OilLamp), 1);
    EXPECT_EQ(Carried(Grapple), 1);
    EXPECT_EQ(Carried(Coin), 3);
    for (const Item gone : {Rope, Hook, OilTin, Wick})
        EXPECT_EQ(Carried(gone), 0) << gone;
    EXPECT_EQ(Find<Ovix::Container>("SeaChest")->Count(), 0) << "the chest stays empty";
    EXPECT_TRUE(Ovix::VaraZirizev::GetRuntimeDocuments()->DocumentIsInCollection(logbook)) << "the logbook was read";
    EXPECT_FALSE(Option("KeeperTalk", 1)->isOn);
    EXPECT_TRUE(Option("KeeperTalk", 1)->isLocked) << "the question asked stays gone";
    EXPECT_TRUE(Option("KeeperTalk", 2)->hasBeenChosen);
    EXPECT_TRUE(Option("LampTalk", 2)->hasBeenChosen);
    EXPECT_FALSE(Option("LampTalk", 1)->hasBeenChosen);
    EXPECT_THAT(TakeWarnings(), testing::IsEmpty());
}

} // namespace
