#include "porting/ui/pad/InventoryNavigation.h"

#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"
#include "framework/core/EventManager.h"
#include "framework/core/SettingsManager.h"
#include "framework/core/VaraZirizev.h"
#include "framework/gameplay/Button.h"
#include "framework/gameplay/InvItem.h"
#include "framework/gameplay/RuntimeInventory.h"
#include "framework/interface/Menu.h"
#include "framework/interface/MenuEnums.h"
#include "framework/interface/PlayerInput.h"
#include "framework/interface/PlayerMenus.h"
#include "framework/interface/menus/MenuInventoryBox.h"
#include "porting/core/KSEngine.h"
#include "porting/core/KSSettings.h"
#include "porting/core/input/KSInput.h"
#include "porting/core/utils/OvixCursor.h"
#include "porting/ui/OvixMenu.h"
#include "porting/ui/UIDeselector.h"

#include <algorithm>
#include <cmath>

namespace Kestrum
{

namespace
{

using InputSystem::AxisAction;
using InputSystem::ButtonAction;
using InputSystem::KSInput;
using ItemPtr = std::shared_ptr<Ovix::InvItem>;

/// The key of the cursor hide request that this class holds.
constexpr int hideRequestKey = 0;

struct NavigationState
{
    bool initialized = false;
    int lastSelectedSlot = -1;
    TaskHandle navigation;
    TaskHandle hideRequest;
    InventoryNavigation::NavigationType navigationType = InventoryNavigation::NavigationType::Pointer;
    int inventoryForceOpenFrame = -1;
    Vector2 lastOvixCursorInGamePosition{0, 0};
    /// How the designer has the inventory menu appear, as the last build of the menus found it.
    Ovix::AppearType designerAppearType = Ovix::AppearType::MouseOver;
    /// The toggle opened the menu, or took it over while it showed by itself, and has not closed it since.
    bool toggledOpen = false;
    Subscriptions subscriptions;
    /// Clears the slot chosen by pad once the framework's cursor leaves it.
    UIDeselector uiDeselector{UIDeselector::Measure::Frames, 0, true};
};

RunLocal<NavigationState> state;

std::shared_ptr<Ovix::Menu> InventoryMenu()
{
    return OvixMenu::Inventory::Instance();
}

/// The registry's "Inventory" menu, whatever ID the designer gave it.
bool IsInventoryMenu(const std::shared_ptr<Ovix::Menu>& menu)
{
    return menu && menu == InventoryMenu();
}

/// The appear type that the inventory menu rests in once the toggle or the navigation has done with it. A menu that
/// shows under the pointer keeps doing so. One that the designer shows of its own accord, during play say, would
/// open again at once after the toggle closed it, so while the pad steps through it, it stays as the toggle left
/// it; for a pointer it appears as the designer has it.
Ovix::AppearType RestingAppearType()
{
    if (state->designerAppearType == Ovix::AppearType::MouseOver ||
        state->navigationType == InventoryNavigation::NavigationType::Pointer)
        return state->designerAppearType;
    return Ovix::AppearType::Manual;
}

std::shared_ptr<Ovix::MenuInventoryBox> InventoryBox()
{
    return OvixMenu::Inventory::Elements::InventoryBox::Instance();
}

Ref<Ovix::RuntimeInventory> Inventory()
{
    return Ovix::VaraZirizev::GetRuntimeInventory();
}

int ItemsCarried()
{
    const Ref<Ovix::RuntimeInventory> inventory = Inventory();
    return inventory ? inventory->GetNumberOfItemsCarried(false) : 0;
}

Ovix::InputMethod CurrentInputMethod()
{
    const Ref<Ovix::SettingsManager> settings = Ovix::VaraZirizev::GetSettingsManager();
    return settings ? settings->inputMethod : Ovix::InputMethod::MouseAndKeyboard;
}

Ref<Engine::EventSystem> MenusEventSystem()
{
    const Ref<Ovix::PlayerMenus> playerMenus = Ovix::VaraZirizev::GetPlayerMenus();
    return playerMenus ? playerMenus->EventSystem() : Ref<Engine::EventSystem>();
}

bool IsMapOrNotebook(const ItemPtr& item)
{
    return item && (item->id == InventoryNavigation::MapItemInventoryID ||
                    item->id == InventoryNavigation::NotebookItemInventoryID);
}

int IndexOf(const std::vector<ItemPtr>& items, const ItemPtr& item)
{
    if (!item)
        return -1;
    const auto found = std::find(items.begin(), items.end(), item);
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

/// The nearest item other than the map and notebook, forwards or backwards from `start` (which counts); the forward
/// one on a tie. `start` itself when there is none.
int NearestOrdinaryItem(const std::vector<ItemPtr>& items, int start)
{
    const int count = static_cast<int>(items.size());
    int forward = -1;
    for (int i = start; i < count && forward < 0; ++i)
        if (!IsMapOrNotebook(items[i]))
            forward = i;
    int backward = -1;
    for (int i = start; i >= 0 && backward < 0; --i)
        if (!IsMapOrNotebook(items[i]))
            backward = i;
    if (forward < 0 && backward < 0)
        return start;
    if (forward < 0)
        return backward;
    if (backward < 0)
        return forward;
    return forward - start <= start - backward ? forward : backward;
}

Task HideRequestTask()
{
    // Once now and once in the next frame, since the menu may turn on or off after this frame's check.
    for (int pass = 0; pass < 2; ++pass)
    {
        const std::shared_ptr<Ovix::Menu> menu = InventoryMenu();
        const bool hide = state->navigationType == InventoryNavigation::NavigationType::PrevNext && menu &&
                          (menu->IsOn() || menu->IsFadingIn());
        if (hide)
            Utils::OvixCursor::CursorHideRequest::Add(&hideRequestKey, true);
        else
            Utils::OvixCursor::CursorHideRequest::Remove(&hideRequestKey, true);
        if (pass == 0)
            co_await Engine::NextFrame();
    }
}

Task NavigationTask()
{
    bool cancelled = false;
    for (std::shared_ptr<Ovix::Menu> menu = InventoryMenu(); menu && !menu->IsOn(); menu = InventoryMenu())
    {
        co_await Engine::NextFrame();
        menu = InventoryMenu();
        if (!menu || menu->IsOff() || menu->IsFadingOut())
        {
            cancelled = true;
            break;
        }
    }
    if (const std::shared_ptr<Ovix::Menu> menu = InventoryMenu())
        menu->appearType = RestingAppearType();
    if (cancelled)
    {
        if (const Ref<Engine::EventSystem> eventSystem = MenusEventSystem())
            eventSystem->SetSelectedGameObject({});
    }
    else if (state->navigationType == InventoryNavigation::NavigationType::PrevNext)
        InventoryNavigation::SelectItem(InventoryNavigation::FindNextItem(0));
}

void OnMenuTurnOn(std::shared_ptr<Ovix::Menu> menu, bool)
{
    if (IsInventoryMenu(menu))
    {
        InventoryNavigation::UpdateInventoryOvixCursorHideRequest();
        InventoryNavigation::UpdateNavigation();
    }
    if (const Ref<Ovix::PlayerMenus> playerMenus = Ovix::VaraZirizev::GetPlayerMenus())
        if (playerMenus->ArePauseMenusOn())
            InventoryNavigation::UnselectActiveItem();
}

void OnMenuTurnOff(std::shared_ptr<Ovix::Menu> menu, bool)
{
    if (!IsInventoryMenu(menu))
        return;
    state->toggledOpen = false;
    InventoryNavigation::UpdateInventoryOvixCursorHideRequest();
}

void OnMenusGenerated()
{
    const std::shared_ptr<Ovix::Menu> menu = InventoryMenu();
    if (!menu)
        return;
    // Each build copies the menus afresh from the designer's.
    state->designerAppearType = menu->appearType;
    std::vector<Ref<GameObject>> watched;
    for (const std::shared_ptr<Ovix::MenuElement>& element : menu->elements)
        for (int slot = 0; slot < std::max(1, element->GetNumSlots()); ++slot)
        {
            const Ref<GameObject> object = element->GetObjectToSelect(slot);
            if (!object)
                continue;
            // The slots are stepped through by this class, not by the UI's own navigation.
            if (const Ref<Engine::Selectable> selectable = object->GetComponent<Engine::Selectable>())
                selectable->navigation.mode = Engine::Navigation::Mode::None;
            watched.push_back(object);
        }
    state->uiDeselector.SetElements(watched);
}

} // namespace

void InventoryNavigation::Init()
{
    if (state->initialized)
        return;
    state->subscriptions += OvixMenu::OnMenusGenerated.Subscribe(&OnMenusGenerated);
    state->subscriptions += Ovix::EventManager::OnMenuTurnOn.Subscribe(&OnMenuTurnOn);
    state->subscriptions += Ovix::EventManager::OnMenuTurnOff.Subscribe(&OnMenuTurnOff);
    state->initialized = true;
}

void InventoryNavigation::Fini()
{
    if (!state->initialized)
        return;
    state->subscriptions.Clear();
    state->navigation.Stop();
    state->initialized = false;
}

void InventoryNavigation::Update()
{
    NavigationType type = state->navigationType;
    if (CurrentInputMethod() != Ovix::InputMethod::KeyboardOrController)
        type = NavigationType::Pointer;
    else if (std::fabs(KSInput::GetAxis(AxisAction::CursorHorizontal)) > 1e-5f ||
             std::fabs(KSInput::GetAxis(AxisAction::CursorVertical)) > 1e-5f)
        type = NavigationType::Cursor;
    else if ((KSInput::GetButtonDown(ButtonAction::InventoryToggle) ||
              KSInput::GetButtonDown(ButtonAction::PreviousInventoryItem) ||
              KSInput::GetButtonDown(ButtonAction::NextInventoryItem)) &&
             ItemsCarried() > 0)
        type = NavigationType::PrevNext;

    if (type != state->navigationType)
    {
        state->navigationType = type;
        if (type == NavigationType::Pointer)
            state->toggledOpen = false;
        UpdateInventoryOvixCursorHideRequest();
        UpdateNavigation();
    }
    else if (type == NavigationType::Cursor || type == NavigationType::Pointer)
        state->uiDeselector.Update();
}

void InventoryNavigation::ToggleInventory()
{
    const std::shared_ptr<Ovix::Menu> menu = InventoryMenu();
    if (!menu)
        return;
    // A second press in the frame that opened it would close it again.
    if (state->inventoryForceOpenFrame == Time::FrameCount())
        return;
    const bool shown = menu->IsOn() || menu->IsFadingIn();
    // A menu that the designer shows by itself is already up when the pad's player first asks for the inventory: that
    // first press takes it over for the pad rather than closing it.
    const bool shownByItself = IsShownByItself();
    if ((shown && !shownByItself) || ItemsCarried() == 0)
    {
        MoveOvixSimulatedCursorOutOfInventory();
        state->toggledOpen = false;
        menu->appearType = RestingAppearType();
        menu->TurnOff(false);
        return;
    }
    state->inventoryForceOpenFrame = Time::FrameCount();
    state->toggledOpen = true;
    menu->appearType = Ovix::AppearType::Manual;
    if (const Ref<Ovix::PlayerInput> playerInput = Ovix::VaraZirizev::GetPlayerInput())
        state->lastOvixCursorInGamePosition = playerInput->GetMousePosition();
    if (shownByItself)
        UpdateNavigation();
    else
        menu->TurnOn(false);
}

bool InventoryNavigation::IsShownByItself()
{
    const std::shared_ptr<Ovix::Menu> menu = InventoryMenu();
    return menu && (menu->IsOn() || menu->IsFadingIn()) && !state->toggledOpen &&
           state->designerAppearType != Ovix::AppearType::MouseOver;
}

void InventoryNavigation::LeaveSlots()
{
    const std::shared_ptr<Ovix::MenuInventoryBox> box = InventoryBox();
    const Ref<Engine::EventSystem> eventSystem = MenusEventSystem();
    if (!box || !eventSystem || !eventSystem->CurrentSelectedGameObject())
        return;
    for (int slot = 0; slot < box->GetNumSlots(); ++slot)
        if (box->GetObjectToSelect(slot) == eventSystem->CurrentSelectedGameObject())
        {
            eventSystem->SetSelectedGameObject({});
            return;
        }
}

void InventoryNavigation::Navigate(int direction)
{
    if (InventoryMenu() && InventoryBox() && ItemsCarried() > 0)
        SelectItem(FindNextItem(direction));
}

std::shared_ptr<Ovix::InvItem> InventoryNavigation::FindNextItem(int direction)
{
    const Ref<Ovix::RuntimeInventory> inventory = Inventory();
    if (!inventory)
        return nullptr;
    // A type held in two slots would always resolve to its first, and "next" could never get past it.
    std::vector<ItemPtr> items;
    for (const ItemPtr& item : inventory->localItems())
        if (item && IndexOf(items, item) < 0)
            items.push_back(item);
    if (items.empty())
        return nullptr;

    const std::shared_ptr<Ovix::Menu> menu = InventoryMenu();
    const bool open = menu && menu->IsOn();
    bool settled = true;
    if (open)
        settled = Time::FrameCount() - state->inventoryForceOpenFrame > 2;
    else
    {
        std::erase_if(items, IsMapOrNotebook);
        if (items.empty())
            return nullptr;
    }

    const int count = static_cast<int>(items.size());
    const ItemPtr current = GetCurrentSelectedItem();
    int start = current ? IndexOf(items, current) : (direction < 0 ? count : -1);
    if (!settled)
        start = NearestOrdinaryItem(items, std::clamp(start, 0, count - 1));

    int index = start + direction;
    if (open || !KSEngine::SettingsOrDefaults()->Input().InventoryNavigationCycleIfClosed())
        index = std::clamp(index, 0, count - 1);
    else if (index < 0 || index >= count)
        return nullptr;
    return items[index];
}

std::shared_ptr<Ovix::InvItem> InventoryNavigation::GetCurrentSelectedItem()
{
    const Ref<Ovix::RuntimeInventory> inventory = Inventory();
    const std::shared_ptr<Ovix::Menu> menu = InventoryMenu();
    if (!menu || !menu->IsOn())
        return inventory ? inventory->SelectedItem() : nullptr;
    const std::shared_ptr<Ovix::MenuInventoryBox> box = InventoryBox();
    if (!box)
        return nullptr;
    const int slots = box->GetNumSlots();
    const Ref<Engine::EventSystem> eventSystem = MenusEventSystem();
    const Ref<Ovix::PlayerMenus> playerMenus = Ovix::VaraZirizev::GetPlayerMenus();
    if (eventSystem && eventSystem->CurrentSelectedGameObject() && playerMenus)
    {
        for (int slot = 0; slot < slots; ++slot)
            if (const Ref<GameObject> button = box->GetObjectToSelect(slot);
                button && playerMenus->IsEventSystemSelectingObject(button))
                return box->GetItem(slot);
        return nullptr;
    }
    for (int slot = std::min(state->lastSelectedSlot, slots - 1); slot >= 0; --slot)
        if (ItemPtr item = box->GetItem(slot))
            return item;
    return nullptr;
}

void InventoryNavigation::SelectItem(const std::shared_ptr<Ovix::InvItem>& item)
{
    const std::shared_ptr<Ovix::Menu> menu = InventoryMenu();
    if (!item || !menu)
    {
        if (!menu || !menu->IsEnabled())
            UnselectActiveItem();
        return;
    }
    if (!menu->IsOn())
    {
        // Turning on: the navigation task selects once the menu is there.
        if (menu->IsEnabled())
            return;
        state->lastSelectedSlot = -1;
        item->Select();
        return;
    }
    const std::shared_ptr<Ovix::MenuInventoryBox> box = InventoryBox();
    if (!box)
        return;
    const int visible = box->GetNumSlots();
    int slot = box->GetItemSlot(item->id);
    if (slot < 0)
    {
        box->SetOffset(box->GetOffset() + slot);
        slot = 0;
    }
    else if (slot >= visible)
    {
        box->SetOffset(box->GetOffset() + slot - visible + 1);
        slot = visible - 1;
    }
    const Ref<GameObject> target = box->GetObjectToSelect(slot);
    const Ref<Engine::EventSystem> eventSystem = MenusEventSystem();
    if (!target || !eventSystem)
        return;
    eventSystem->SetSelectedGameObject(target);
    if (const Ref<Ovix::PlayerInput> playerInput = Ovix::VaraZirizev::GetPlayerInput())
    {
        const Vector3 at = target->GetTransform()->Position();
        playerInput->SetSimulatedCursorPosition({at.x, at.y});
    }
    state->lastSelectedSlot = slot;
    if (CurrentInputMethod() == Ovix::InputMethod::MouseAndKeyboard)
        item->Select();
}

void InventoryNavigation::UnselectActiveItem()
{
    const Ref<Ovix::RuntimeInventory> inventory = Inventory();
    if (inventory && inventory->SelectedItem())
        inventory->SelectItem(nullptr, Ovix::SelectItemMode::Use);
}

void InventoryNavigation::MoveOvixSimulatedCursorOutOfInventory()
{
    if (const Ref<Ovix::PlayerInput> playerInput = Ovix::VaraZirizev::GetPlayerInput())
        playerInput->SetSimulatedCursorPosition(state->lastOvixCursorInGamePosition);
}

void InventoryNavigation::UpdateInventoryOvixCursorHideRequest()
{
    if (const Ref<KSEngine> engine = KSEngine::Instance())
        engine->RestartTask(state->hideRequest, HideRequestTask());
}

void InventoryNavigation::UpdateNavigation()
{
    state->navigation.Stop();
    if (const Ref<KSEngine> engine = KSEngine::Instance())
        engine->RestartTask(state->navigation, NavigationTask());
}

InventoryNavigation::NavigationType InventoryNavigation::CurrentNavigationType()
{
    return state->navigationType;
}

int InventoryNavigation::LastSelectedSlot()
{
    return state->lastSelectedSlot;
}

} // namespace Kestrum
