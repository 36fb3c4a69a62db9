#include "tests/sample/SampleContent.h"
#include "tests/sample/Walkthrough.h"
#include "tests/support/PortingTest.h"

#include "engine/platform/HeadlessPlatform.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiText.h"
#include "framework/actionlists/ActionListManager.h"
#include "framework/characters/Player.h"
#include "framework/core/SettingsManager.h"
#include "framework/core/StateHandler.h"
#include "framework/core/VaraZirizev.h"
#include "framework/gameplay/Hotspot.h"
#include "framework/gameplay/InvCollection.h"
#include "framework/gameplay/InvInstance.h"
#include "framework/gameplay/InvItem.h"
#include "framework/gameplay/InventoryManager.h"
#include "framework/gameplay/Objective.h"
#include "framework/gameplay/ObjectiveInstance.h"
#include "framework/gameplay/ObjectiveState.h"
#include "framework/gameplay/PlayerInteraction.h"
#include "framework/gameplay/RuntimeInventory.h"
#include "framework/gameplay/RuntimeObjectives.h"
#include "framework/interface/Dialog.h"
#include "framework/interface/Menu.h"
#include "framework/interface/PlayerInput.h"
#include "framework/interface/PlayerMenus.h"
#include "framework/interface/menus/MenuButton.h"
#include "framework/interface/menus/MenuCrafting.h"
#include "framework/interface/menus/MenuInventoryBox.h"
#include "framework/interface/menus/MenuSlotList.h"
#include "framework/interface/menus/UISlot.h"
#include "framework/save/SaveSystem.h"

#include "engine/core/Enum.h"
#include "engine/physics2d/Collider2D.h"

#include <fmt/format.h>

namespace
{

using Ovix::GameState;
using Result = testing::AssertionResult;
using testing::AssertionFailure;
using testing::AssertionSuccess;

/// How the walkthrough is played.
enum class Road
{
    /// Fingers on the screen at the named things.
    Touch,
    /// A pad alone: hotspot and inventory cycling, menu navigation, and the pad's buttons.
    Pad,
    /// By touch, with every cutscene skipped by the cutscene key, and the game saved from the pause menu by keys,
    /// closed and taken up again from its save at the start of each chapter. Keys, since a touch screen does not take
    /// the touch back as the way of play once a key has been pressed: only a fresh start does.
    Skipping,
};

/// Warnings that a run through the game may give, each for a reason of its own; any other fails the run.
struct ExpectedWarning
{
    std::string_view text;
    std::string_view reason;
};
const std::vector<ExpectedWarning> expectedWarnings = {
    {"No Player found", "the splash and the title scene have no player, by design"},
    {"SignIn(noninteractively) failed", "there is no online game service to sign in to"},
    {"StandaloneInputModule not found", "no scene carries a stand-alone input module for the input mapping to take "
                                        "over; it drives the event system that the menus make"},
};

/// Plays the sample's walkthrough through injected input alone, from the splash screen to its last step.
class SampleWalkthrough : public PortingTest
{
protected:
    void Play(Road how)
    {
        road = how;
        CopyContent("sample");
        std::string error;
        const std::optional<Walkthrough> read = Walkthrough::Read(ContentFolder() + "/walkthrough.json", error);
        ASSERT_TRUE(read) << error;
        walkthrough = *read;
        Start();
        if (road == Road::Pad)
            pad = Device().AttachVirtualPad();
        for (size_t i = 0; i < walkthrough.steps.size(); ++i)
        {
            const WalkStep& step = walkthrough.steps[i];
            const Result done = Do(step);
            ASSERT_TRUE(done) << "step " << i << " (" << ToString(step) << "): " << done.message();
            ASSERT_TRUE(NoUnexpectedWarnings()) << "after step " << i << " (" << ToString(step) << ")";
        }
    }

    // What the player sees

    static GameState State() { return Ovix::VaraZirizev::GetStateHandler()->GetGameState(); }
    static std::string SceneName() { return Engine::Scenes::Active()->Name(); }
    static std::shared_ptr<Ovix::Menu> Menu(std::string_view title)
    {
        return Ovix::PlayerMenus::GetMenuWithName(title);
    }
    static bool MenuIsUp(std::string_view title)
    {
        const std::shared_ptr<Ovix::Menu> menu = Menu(title);
        return menu && menu->IsOn() && !menu->IsFading();
    }
    static std::shared_ptr<Ovix::InvItem> Item(std::string_view label)
    {
        return Ovix::VaraZirizev::GetInventoryManager()->GetItem(label);
    }
    static int Carried(std::string_view label)
    {
        const std::shared_ptr<Ovix::InvItem> item = Item(label);
        return item ? Ovix::VaraZirizev::GetRuntimeInventory()->GetCount(item->id) : -1;
    }
    /// The hotspot of the active scene with this name, while it is on.
    static Engine::Ref<Ovix::Hotspot> Hotspot(std::string_view name)
    {
        for (const Engine::Ref<Ovix::Hotspot> hotspot : Ovix::VaraZirizev::GetStateHandler()->Hotspots())
            if (hotspot && hotspot->hotspotName == name && hotspot->IsOn())
                return hotspot;
        return {};
    }
    /// Play, with nothing on the way: no cutscene, speech, conversation or pause.
    static bool AtPlay()
    {
        return State() == GameState::Normal && !Ovix::VaraZirizev::GetDialog()->IsAnySpeechPlaying();
    }

    /// The titles of the menus that are on, for a report.
    static std::string MenusOn()
    {
        std::string titles;
        for (const std::shared_ptr<Ovix::Menu>& menu : Ovix::PlayerMenus::GetMenus())
            if (menu && menu->IsOn())
                titles += (titles.empty() ? "" : ", ") + menu->title;
        return titles.empty() ? "none" : titles;
    }

    static Engine::Vector2 CentreOf(const Engine::Ref<Engine::GameObject>& object)
    {
        return object->GetComponent<Engine::RectTransform>()->ScreenRect().Center();
    }
    static Engine::Ref<Engine::Button> ButtonOf(std::string_view menu, std::string_view element)
    {
        const auto button = std::dynamic_pointer_cast<Ovix::MenuButton>(Menu(menu)->GetElementWithName(element));
        return button ? button->uiButton : Engine::Ref<Engine::Button>{};
    }
    static std::shared_ptr<Ovix::MenuSlotList> ListOf(std::string_view menu, std::string_view element)
    {
        return std::dynamic_pointer_cast<Ovix::MenuSlotList>(Menu(menu)->GetElementWithName(element));
    }
    /// The object of the inventory bar's slot that shows the item, or null.
    static Engine::Ref<Engine::GameObject> SlotOf(std::string_view label)
    {
        const std::shared_ptr<Ovix::InvItem> item = Item(label);
        const auto box = std::dynamic_pointer_cast<Ovix::MenuInventoryBox>(ListOf("Inventory", "InventoryBox"));
        if (!item || !box || Carried(label) < 1)
            return {};
        return box->GetObjectToSelect(box->GetItemSlot(item->id));
    }
    static Engine::Vector2 OnScreen(const Engine::Ref<Ovix::Hotspot>& hotspot)
    {
        const Engine::Ref<Engine::Collider2D> shape = hotspot->GetGameObject()->GetComponent<Engine::Collider2D>();
        const Engine::Vector3 centre = shape ? shape->GetBounds().center : hotspot->GetTransform()->Position();
        return Engine::Vector2(Engine::Camera::Main()->WorldToScreenPoint(centre));
    }
    /// The button of the conversation's choice with this text, while it shows.
    static Engine::Ref<Engine::Button> Choice(std::string_view text)
    {
        if (State() != GameState::DialogOptions || !MenuIsUp("Conversation"))
            return {};
        for (const std::shared_ptr<Ovix::UISlot>& slot : ListOf("Conversation", "Options")->uiSlots)
            if (slot && slot->uiButton && slot->uiText && slot->uiText->text == text &&
                slot->uiButton->GetGameObject()->ActiveInHierarchy())
                return slot->uiButton;
        return {};
    }
    static Engine::Ref<Engine::GameObject> Selected()
    {
        const Engine::Ref<Engine::EventSystem> events = Engine::EventSystem::Current();
        return events ? events->CurrentSelectedGameObject() : Engine::Ref<Engine::GameObject>{};
    }

    // The player's hands

    void TapAt(Engine::Vector2 screen) { TapScreen(*this, screen); }
    void DragFrom(Engine::Vector2 from, Engine::Vector2 to) { DragScreen(*this, from, to); }
    void PadPress(Engine::PadButton button)
    {
        for (const bool down : {true, false})
        {
            Device().SetVirtualPadButton(pad, button, down);
            RunFrame();
        }
        RunFrames(2);
    }
    void KeyPress(Engine::KeyCode key)
    {
        for (const bool down : {true, false})
        {
            Device().Inject({.kind = Engine::DeviceEvent::Kind::Key, .key = key, .down = down});
            RunFrame();
        }
        RunFrames(2);
    }
    /// Moves the menu selection by the pad's cross until `target` is selected: down, then up, then across. During
    /// play the cross's up opens the chart of the bay instead, and is left alone.
    bool PadSelect(const Engine::Ref<Engine::GameObject>& target)
    {
        constexpr int reach = 10;
        for (const Engine::PadButton way : {Engine::PadButton::DPadDown, Engine::PadButton::DPadUp,
                                            Engine::PadButton::DPadRight, Engine::PadButton::DPadLeft})
        {
            if (way == Engine::PadButton::DPadUp && State() == GameState::Normal)
                continue;
            for (int i = 0; i < reach && Selected() != target; ++i)
                PadPress(way);
        }
        return Selected() == target;
    }

    /// Steers the framework's cursor with the pad's stick onto a button that the cross does not reach, as the
    /// inventory bar's are, which the pad steps through by item alone.
    bool PadPointAt(const Engine::Ref<Engine::GameObject>& target)
    {
        const Engine::Rect rect = target->GetComponent<Engine::RectTransform>()->ScreenRect();
        const auto cursor = [] { return Ovix::VaraZirizev::GetPlayerInput()->GetMousePosition(); };
        // Past the dead zone, and slower as it nears, so that it does not overshoot a small button.
        const auto push = [](float distance) {
            constexpr float near = 2, slowing = 200, least = 0.3f;
            if (std::fabs(distance) < near)
                return 0.f;
            return std::copysign(std::clamp(std::fabs(distance) / slowing, least, 1.f), distance);
        };
        // Which way the stick's y runs on the screen is learnt from the first frames.
        float ySign = 1;
        const float startY = cursor().y;
        constexpr int frames = 600, learnt = 3;
        for (int i = 0; i < frames && !rect.Contains(cursor()); ++i)
        {
            const Engine::Vector2 delta = rect.Center() - cursor();
            Device().SetVirtualPadAxis(pad, Engine::PadAxis::LeftX, push(delta.x));
            Device().SetVirtualPadAxis(pad, Engine::PadAxis::LeftY, ySign * push(delta.y));
            RunFrame();
            if (i == learnt && std::fabs(rect.Center().y - cursor().y) > std::fabs(rect.Center().y - startY))
                ySign = -ySign;
        }
        Device().SetVirtualPadAxis(pad, Engine::PadAxis::LeftX, 0);
        Device().SetVirtualPadAxis(pad, Engine::PadAxis::LeftY, 0);
        RunFrames(2);
        return rect.Contains(cursor());
    }

    /// The pad's cross, or where it does not reach, its stick.
    bool PadReach(const Engine::Ref<Engine::GameObject>& target) { return PadSelect(target) || PadPointAt(target); }

    // The steps

    Result Do(const WalkStep& step)
    {
        static const std::map<std::string_view, Result (SampleWalkthrough::*)(const WalkStep&)> steps = {
            {"goOn", &SampleWalkthrough::GoOn},
            {"press", &SampleWalkthrough::Press},
            {"tap", &SampleWalkthrough::TapHotspot},
            {"use", &SampleWalkthrough::Use},
            {"combine", &SampleWalkthrough::Combine},
            {"put", &SampleWalkthrough::Put},
            {"take", &SampleWalkthrough::Take},
            {"choose", &SampleWalkthrough::Choose},
            {"cutscene", &SampleWalkthrough::Cutscene},
            {"chapter", &SampleWalkthrough::Chapter},
            {"expectScene", &SampleWalkthrough::ExpectScene},
            {"expectCarried", &SampleWalkthrough::ExpectCarried},
            {"expectObjective", &SampleWalkthrough::ExpectObjective},
            {"expectMenu", &SampleWalkthrough::ExpectMenu},
        };
        const auto found = steps.find(step.action);
        if (found == steps.end())
            return AssertionFailure() << "the driver knows no such step";
        return (this->*found->second)(step);
    }

    bool ByTouch(const WalkStep&) const { return road != Road::Pad; }

    Result GoOn(const WalkStep& step)
    {
        RunFor(0.5f);
        if (ByTouch(step))
            TapAt(Engine::Vector2(Engine::Camera::Main()->WorldToScreenPoint(Engine::Vector3(0, 0, 0))));
        else
            PadPress(Engine::PadButton::South);
        return AssertionSuccess();
    }

    Result Press(const WalkStep& step)
    {
        const std::shared_ptr<Ovix::Menu> menu = Menu(step.menu);
        if (!menu)
            return AssertionFailure() << "there is no such menu";
        // As a player does, the cutscene and its lines are waited out first.
        if (!RunUntil(
                [] { return State() != GameState::Cutscene && !Ovix::VaraZirizev::GetDialog()->IsAnySpeechPlaying(); },
                30))
            return AssertionFailure() << "the cutscene does not end";
        // The pad's toggle may have closed the inventory bar; it opens it again, once play is back.
        const bool padToggles = road == Road::Pad && menu == Menu("Inventory");
        if (padToggles)
        {
            if (!RunUntil([] { return AtPlay(); }, 30))
                return AssertionFailure() << "play does not come back";
            OpenInventoryByPad();
        }
        if (menu->appearType == Ovix::AppearType::MouseOver && !padToggles
                ? !RunUntil([] { return AtPlay(); }, 30)
                : !RunUntil([&] { return MenuIsUp(step.menu); }, 5))
            return AssertionFailure() << "the menu does not come up";
        const Engine::Ref<Engine::Button> button = ButtonOf(step.menu, step.element);
        if (!button)
            return AssertionFailure() << "the menu has no such button";
        if (Result shown = road == Road::Pad ? OpenInventoryByPad() : Reveal(step.menu); !shown)
            return shown;
        RunFrames(2);
        if (!button->GetGameObject()->ActiveInHierarchy())
            return AssertionFailure() << "the menu shows no such button";
        if (ByTouch(step))
        {
            TapAt(CentreOf(button->GetGameObject()));
            return AssertionSuccess();
        }
        if (!PadReach(button->GetGameObject()))
            return AssertionFailure() << "neither the pad's cross nor its stick reaches it; selected: "
                                      << (Selected() ? Selected()->Name() : "nothing");
        PadPress(Engine::PadButton::South);
        return AssertionSuccess();
    }

    /// Waits for play, and for the hotspot to be there.
    Result ReadyFor(std::string_view hotspot)
    {
        if (!RunUntil([] { return AtPlay(); }, 30))
            return AssertionFailure() << "play does not come back";
        if (!RunUntil([&] { return bool(Hotspot(hotspot)); }, 2))
            return AssertionFailure() << "no hotspot \"" << hotspot << "\" is on";
        RunFor(0.3f);
        return AssertionSuccess();
    }

    /// Steps the pad's hotspot cycling until the named one is chosen, and presses the interaction button.
    Result PadToHotspot(std::string_view name)
    {
        const auto chosen = [&] {
            const Engine::Ref<Ovix::Hotspot> active = Ovix::VaraZirizev::GetPlayerInteraction()->GetActiveHotspot();
            return active && active->hotspotName == name;
        };
        // Hotspot cycling steps through those in view: one beyond it is walked towards first, the cursor pushed to
        // that edge by the stick and the ground there chosen.
        constexpr int walks = 4;
        for (int walk = 0; walk < walks && !InView(name); ++walk)
        {
            const bool left = OnScreen(Hotspot(name)).x < 0;
            Device().SetVirtualPadAxis(pad, Engine::PadAxis::LeftX, left ? -1.f : 1.f);
            RunFor(2);
            Device().SetVirtualPadAxis(pad, Engine::PadAxis::LeftX, 0);
            RunFrames(2);
            PadPress(Engine::PadButton::South);
            const Engine::Ref<Ovix::Player> player = Ovix::VaraZirizev::GetPlayer();
            RunUntil([&] { return InView(name) || !player || player->charState == Ovix::CharState::Idle; }, 15);
            RunFor(1);
        }
        const int reach = int(Ovix::VaraZirizev::GetStateHandler()->Hotspots().Count()) + 1;
        for (int i = 0; i < reach && !chosen(); ++i)
            PadPress(Engine::PadButton::RightShoulder);
        if (!chosen())
            return AssertionFailure() << "hotspot cycling never comes to it";
        PadPress(Engine::PadButton::South);
        return AssertionSuccess();
    }

    static bool InView(std::string_view hotspot)
    {
        const Engine::Rect view = Engine::Camera::Main()->PixelRect();
        const Engine::Vector2 point = OnScreen(Hotspot(hotspot));
        return point.x > view.x && point.x < view.XMax() && point.y > view.y && point.y < view.y + view.height;
    }

    /// A hotspot beyond the edge of the view is walked towards, by taps near that edge at the height of the hotspot's
    /// foot, until the view follows the player far enough to show it.
    Result WalkUntilInView(std::string_view hotspot)
    {
        constexpr int walks = 4;
        constexpr float margin = 0.06f;
        const Engine::Rect view = Engine::Camera::Main()->PixelRect();
        const auto inView = [&] { return InView(hotspot); };
        for (int walk = 0; walk < walks && !inView(); ++walk)
        {
            const Engine::Ref<Ovix::Player> player = Ovix::VaraZirizev::GetPlayer();
            if (!player)
                return AssertionFailure() << "it is out of view, and nobody can walk there";
            const Engine::Vector2 target = OnScreen(Hotspot(hotspot));
            const Engine::Vector2 foot(
                Engine::Camera::Main()->WorldToScreenPoint(Hotspot(hotspot)->GetTransform()->Position()));
            const float height = std::clamp(foot.y, view.y + view.height * margin, view.y + view.height * (1 - margin));
            TapAt({target.x < view.x ? view.x + view.width * margin : view.XMax() - view.width * margin, height});
            RunUntil([&] { return inView() || player->charState == Ovix::CharState::Idle; }, 15);
            RunFor(1);
        }
        if (!inView())
            return AssertionFailure() << "it stays out of view";
        return AssertionSuccess();
    }

    Result TapHotspot(const WalkStep& step)
    {
        if (Result ready = ReadyFor(step.hotspot); !ready)
            return ready;
        if (!ByTouch(step))
            return PadToHotspot(step.hotspot);
        if (Result seen = WalkUntilInView(step.hotspot); !seen)
            return seen;
        TapAt(OnScreen(Hotspot(step.hotspot)));
        return AssertionSuccess();
    }

    Result Use(const WalkStep& step)
    {
        if (Result ready = ReadyFor(step.on); !ready)
            return ready;
        if (Carried(step.item) < 1)
            return AssertionFailure() << "\"" << step.item << "\" is not carried";
        if (!ByTouch(step))
        {
            // Picked up in the inventory by the pad's submit, as a tap does, and carried to the hotspot.
            if (Result shown = OpenInventoryByPad(); !shown)
                return shown;
            if (!PadSelect(SlotOf(step.item)))
                return AssertionFailure() << "the pad's cross does not reach \"" << step.item << "\"";
            PadPress(Engine::PadButton::South);
            if (!Ovix::VaraZirizev::GetRuntimeInventory()->SelectedItem() ||
                Ovix::VaraZirizev::GetRuntimeInventory()->SelectedItem()->label != step.item)
                return AssertionFailure() << "the pad's submit does not pick \"" << step.item << "\" up";
            return PadToHotspot(step.on);
        }
        if (Result shown = Reveal("Inventory"); !shown)
            return shown;
        // Picked up by a tap and tapped onto the hotspot: dragged instead, the spare lamp is not taken up from the bar
        // in the lamp room when the sailor has climbed there in the same run.
        TapAt(CentreOf(SlotOf(step.item)));
        TapAt(OnScreen(Hotspot(step.on)));
        return AssertionSuccess();
    }

    Result Combine(const WalkStep& step)
    {
        if (!RunUntil([] { return AtPlay(); }, 30))
            return AssertionFailure() << "play does not come back";
        RunFor(0.3f);
        if (!SlotOf(step.item) || !SlotOf(step.with))
            return AssertionFailure() << "both are not carried";
        if (!ByTouch(step))
        {
            // The inventory opened, the item is picked up in it and put on the other.
            if (!MenuIsUp("Inventory"))
                PadPress(Engine::PadButton::North);
            for (const std::string& label : {step.item, step.with})
            {
                if (!PadSelect(SlotOf(label)))
                    return AssertionFailure() << "the pad's cross does not reach \"" << label << "\"";
                PadPress(Engine::PadButton::South);
            }
            return AssertionSuccess();
        }
        if (Result shown = Reveal("Inventory"); !shown)
            return shown;
        DragFrom(CentreOf(SlotOf(step.item)), CentreOf(SlotOf(step.with)));
        return AssertionSuccess();
    }

    /// The pad's inventory toggle, when the inventory bar is hidden.
    Result OpenInventoryByPad()
    {
        if (!MenuIsUp("Inventory") && AtPlay())
            PadPress(Engine::PadButton::North);
        return AssertionSuccess();
    }

    /// A menu that shows while the pointer is over it, as the inventory bar does during play, is brought up by a
    /// tap where it hides: just inside its corner, on its frame, so that the tap lands on nothing in it.
    Result Reveal(std::string_view title)
    {
        const std::shared_ptr<Ovix::Menu> menu = Menu(title);
        if (menu && menu->appearType != Ovix::AppearType::MouseOver && MenuIsUp(title))
            return AssertionSuccess();
        if (!menu || menu->appearType != Ovix::AppearType::MouseOver || !menu->rectTransform)
            return AssertionFailure() << "the menu \"" << title << "\" is not on";
        constexpr float inset = 3;
        const Engine::Rect frame = menu->rectTransform->ScreenRect();
        TapAt({frame.x + inset, frame.y + inset});
        if (!RunUntil([&] { return MenuIsUp(title); }, 2))
            return AssertionFailure() << "a tap where the menu \"" << title << "\" hides does not bring it up";
        return AssertionSuccess();
    }

    /// What a slot of an item list shows: the item's label, or "" when it is empty.
    static std::string ShownIn(const std::shared_ptr<Ovix::MenuSlotList>& list, int slot)
    {
        std::shared_ptr<Ovix::InvItem> item;
        if (const auto crafting = std::dynamic_pointer_cast<Ovix::MenuCrafting>(list))
            item = crafting->GetItem(slot);
        else if (const auto box = std::dynamic_pointer_cast<Ovix::MenuInventoryBox>(list))
            item = box->GetItem(slot);
        else
            return list->GetLabel(slot, 0);
        return item ? item->label : "";
    }

    /// The first slot of a menu's list that is empty, or, with `filled`, the first that is not.
    static int SlotWhere(const std::shared_ptr<Ovix::MenuSlotList>& list, bool filled)
    {
        for (int slot = 0; slot < int(list->uiSlots.size()); ++slot)
            if (ShownIn(list, slot).empty() != filled && list->GetObjectToSelect(slot))
                return slot;
        return -1;
    }

    Result Put(const WalkStep& step)
    {
        if (!RunUntil([&] { return MenuIsUp(step.menu); }, 5))
            return AssertionFailure() << "the menu does not come up";
        const std::shared_ptr<Ovix::MenuSlotList> list = ListOf(step.menu, step.element);
        if (!list)
            return AssertionFailure() << "the menu has no such list";
        const int slot = SlotWhere(list, false);
        if (slot < 0 || !SlotOf(step.item))
            return AssertionFailure() << (slot < 0 ? "no slot of it is empty" : "the item is not carried");
        if (!ByTouch(step))
        {
            if (!PadReach(SlotOf(step.item)))
                return AssertionFailure() << "the pad does not reach \"" << step.item << "\"";
            PadPress(Engine::PadButton::South);
            if (!PadReach(list->GetObjectToSelect(slot)))
                return AssertionFailure() << "the pad does not reach slot " << slot;
            PadPress(Engine::PadButton::South);
            return AssertionSuccess();
        }
        if (Result shown = Reveal("Inventory"); !shown)
            return shown;
        TapAt(CentreOf(SlotOf(step.item)));
        TapAt(CentreOf(list->GetObjectToSelect(slot)));
        return AssertionSuccess();
    }

    Result Take(const WalkStep& step)
    {
        if (!RunUntil([&] { return MenuIsUp(step.menu); }, 5))
            return AssertionFailure() << "the menu does not come up";
        const std::shared_ptr<Ovix::MenuSlotList> list = ListOf(step.menu, step.element);
        if (!list)
            return AssertionFailure() << "the menu has no such list";
        const int slot = SlotWhere(list, true);
        if (slot < 0)
            return AssertionFailure() << "every slot of it is empty";
        if (!ByTouch(step))
        {
            if (!PadReach(list->GetObjectToSelect(slot)))
                return AssertionFailure() << "the pad does not reach slot " << slot;
            PadPress(Engine::PadButton::South);
            return AssertionSuccess();
        }
        TapAt(CentreOf(list->GetObjectToSelect(slot)));
        return AssertionSuccess();
    }

    Result Choose(const WalkStep& step)
    {
        if (!RunUntil([&] { return bool(Choice(step.option)); }, 30))
            return AssertionFailure() << "no such choice shows";
        RunFrames(2);
        if (!ByTouch(step))
        {
            if (!PadSelect(Choice(step.option)->GetGameObject()))
                return AssertionFailure() << "the pad's cross does not reach it";
            PadPress(Engine::PadButton::South);
            return AssertionSuccess();
        }
        TapAt(CentreOf(Choice(step.option)->GetGameObject()));
        return AssertionSuccess();
    }

    Result Cutscene(const WalkStep&)
    {
        const Engine::Ref<Ovix::ActionListManager> lists = Ovix::VaraZirizev::GetActionListManager();
        // Skipping a cutscene that leads into another scene skips the one that scene opens with, too.
        const bool skippedAlready = road == Road::Skipping && skipped;
        if (!RunUntil([&] { return State() == GameState::Cutscene || (skippedAlready && AtPlay()); }, 10))
            return AssertionFailure() << "no cutscene begins";
        skipped = false;
        if (State() != GameState::Cutscene)
            return AssertionSuccess();
        if (road == Road::Skipping)
        {
            if (!RunUntil([&] { return lists->IsInSkippableCutscene() || AtPlay(); }, 10))
                return AssertionFailure() << "the cutscene cannot be skipped";
            const std::string scene = SceneName();
            if (lists->IsInSkippableCutscene())
                KeyPress(Engine::KeyCode::Tab);
            // A skipped cutscene ends at once, or, when it ends in another scene, goes there.
            if (!RunUntil([&] { return State() != GameState::Cutscene || SceneName() != scene; }, 2))
                return AssertionFailure() << "the cutscene key does not end it";
            skipped = SceneName() != scene;
        }
        if (!RunUntil([] { return AtPlay(); }, 60))
            return AssertionFailure() << "the cutscene does not end";
        return AssertionSuccess();
    }

    /// A new chapter: on the skipping road the game is closed once the chapter's save is written, started again and
    /// taken up from that save by the chapter's road back, and must be where it was, with what was carried.
    Result Chapter(const WalkStep& step)
    {
        if (road != Road::Skipping)
            return AssertionSuccess();
        if (!RunUntil([] { return AtPlay(); }, 30))
            return AssertionFailure() << "play does not come back";
        // The chapter's save is written as it begins; a moment more lets the file settle.
        RunFor(0.5f);
        const std::string scene = SceneName();
        std::vector<std::pair<std::string, int>> carried;
        for (const std::shared_ptr<Ovix::InvInstance>& each :
             Ovix::VaraZirizev::GetRuntimeInventory()->PlayerInvCollection()->InvInstances())
            if (each && each->GetInvItem())
                carried.emplace_back(each->GetInvItem()->label, Carried(each->GetInvItem()->label));
        Restart();
        for (const WalkStep& back : walkthrough.Chapter(step.name)->resume)
            if (Result done = Do(back); !done)
                return AssertionFailure() << "on the road back, " << ToString(back) << ": " << done.message();
        if (!RunUntil([&] { return SceneName() == scene && AtPlay(); }, 30))
            return AssertionFailure() << "the saved game does not come back in \"" << scene << "\"; in \""
                                      << SceneName() << "\", with the menus on: " << MenusOn();
        for (const auto& [label, count] : carried)
            if (Carried(label) != count)
                return AssertionFailure()
                       << "back from the save, " << Carried(label) << " \"" << label << "\" carried, not " << count;
        return AssertionSuccess();
    }

    Result ExpectScene(const WalkStep& step)
    {
        if (!RunUntil([&] { return SceneName() == step.scene; }, 30))
            return AssertionFailure() << "the scene is \"" << SceneName() << "\"";
        RunFrames(2);
        return AssertionSuccess();
    }

    Result ExpectCarried(const WalkStep& step)
    {
        if (!Item(step.item))
            return AssertionFailure() << "the inventory manager has no such item";
        if (!RunUntil([&] { return Carried(step.item) == step.count; }, 30))
            return AssertionFailure() << Carried(step.item) << " carried";
        return AssertionSuccess();
    }

    Result ExpectObjective(const WalkStep& step)
    {
        const auto state = [&]() -> std::string {
            for (const std::shared_ptr<Ovix::ObjectiveInstance>& each :
                 Ovix::VaraZirizev::GetRuntimeObjectives()->GetObjectives())
                if (each->GetObjective()->title == step.objective)
                    return each->CurrentState() ? std::string(Engine::EnumName(each->CurrentState()->stateType))
                                                : "(none)";
            return "not begun";
        };
        if (!RunUntil([&] { return state() == step.state; }, 30))
            return AssertionFailure() << "the objective is " << state();
        return AssertionSuccess();
    }

    Result ExpectMenu(const WalkStep& step)
    {
        if (!RunUntil([&] { return MenuIsUp(step.menu); }, 5))
            return AssertionFailure() << "the menu is not on";
        return AssertionSuccess();
    }

    /// Takes the warnings so far; false, with each one reported, if any is not on the expected list.
    bool NoUnexpectedWarnings()
    {
        bool clean = true;
        for (const std::string& warning : TakeWarnings())
        {
            const bool expected =
                std::any_of(expectedWarnings.begin(), expectedWarnings.end(),
                            [&](const ExpectedWarning& each) { return warning.find(each.text) != std::string::npos; });
            if (!expected)
            {
                ADD_FAILURE() << "unexpected warning: " << warning;
                clean = false;
            }
        }
        return clean;
    }

    Road road = Road::Touch;
    /// The last cutscene skipped ended in another scene.
    bool skipped = false;
    Walkthrough walkthrough;
    int pad = -1;
};

TEST_F(SampleWalkthrough, IsPlayedThroughByTouch)
{
    Play(Road::Touch);
}

TEST_F(SampleWalkthrough, IsPlayedThroughByPadAlone)
{
    Play(Road::Pad);
}

TEST_F(SampleWalkthrough, IsPlayedThroughSkippingEveryCutsceneAndComingBackFromASaveAtEachChapter)
{
    Play(Road::Skipping);
}

} // namespace
