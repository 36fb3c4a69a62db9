/*
 * Shows either the ingredients in the crafting area or the item that they make, and handles clicks
 * on both. RecalculateSize refills invInstances through PopulateList, and the label, drawing and
 * click methods then read their slots from that list through GetInstance. A click acts on the
 * runtime inventory rather than on the list, so ProcessClick recalculates the menu afterwards to
 * bring the list up to date. In an output element activeRecipe and invInstances go together:
 * SetOutput fills or empties both, and ClickOutput needs both before it crafts.
 */
#include "framework/interface/menus/MenuCrafting.h"

#include "engine/gui/Gui.h"
#include "framework/actionlists/ActionListAsset.h"
#include "framework/core/AdvGame.h"
#include "framework/core/EventManager.h"
#include "framework/core/SettingsManager.h"
#include "framework/core/StateHandler.h"
#include "framework/core/VaraZirizev.h"
#include "framework/gameplay/Container.h"
#include "framework/gameplay/InvCollection.h"
#include "framework/gameplay/InvInstance.h"
#include "framework/gameplay/InvItem.h"
#include "framework/gameplay/Recipe.h"
#include "framework/gameplay/RuntimeInventory.h"
#include "framework/interface/Menu.h"
#include "framework/interface/PlayerInput.h"
#include "framework/interface/PlayerMenus.h"
#include "framework/interface/menus/ItemSlots.h"
#include "framework/interface/menus/UISlot.h"
#include "framework/save/Options.h"

namespace Ovix
{

namespace
{

bool Valid(const std::shared_ptr<InvInstance>& instance)
{
    return InvInstance::IsValid(instance);
}

} // namespace

void MenuCrafting::Declare()
{
    // The base sets its own defaults first, so the values below are the ones that stand.
    MenuElement::Declare();
    isVisible = true;
    isClickable = true;
    maxSlots = 4;
    numSlots = 4;
    craftingType = CraftingElementType::Ingredients;
    displayType = ConversationDisplayType::IconOnly;
    autoCreate = true;
    containerSelectMode = ContainerSelectMode::MoveToInventoryAndSelect;
    SetSize({6, 10});
}

std::shared_ptr<MenuElement> MenuCrafting::DuplicateSelf(bool /*fromEditor*/, bool /*ignoreEngineUI*/)
{
    auto copy = std::static_pointer_cast<MenuCrafting>(DuplicateAs<MenuCrafting>());
    // Only the pointers are copied, so both elements refer to the same instances. ItemIsSelected
    // compares pointers and therefore gives the same answer for either.
    copy->invInstances = invInstances;
    copy->activeRecipe = activeRecipe;
    return copy;
}

void MenuCrafting::LoadEngineUI(std::shared_ptr<Menu> menu, Ref<Engine::Canvas> canvas)
{
    // A left click is a single click, as on an inventory box.
    LinkSlots(menu, canvas, UIPointerState::PointerClick, false, true);
}

// Lists

void MenuCrafting::PopulateList()
{
    const Ref<RuntimeInventory> inventory = VaraZirizev::GetRuntimeInventory();
    if (!inventory)
        return;
    if (craftingType == CraftingElementType::Ingredients)
    {
        invInstances = inventory->CraftingInvCollection()->InvInstances();
        return;
    }
    if (autoCreate)
    {
        SetOutput();
        return;
    }
    // With autoCreate off, this path never creates a result. It only withdraws one whose recipe no
    // longer matches the ingredients; showing a new one takes a call to SetOutput.
    if (activeRecipe && inventory->CalculateRecipe() != activeRecipe)
    {
        activeRecipe = nullptr;
        invInstances.clear();
    }
}

void MenuCrafting::SetOutput()
{
    // Both early returns come before settingOutput is raised, so the flag can't be left set by
    // them and block later calls.
    if (craftingType != CraftingElementType::Output || settingOutput)
        return;
    const Ref<RuntimeInventory> inventory = VaraZirizev::GetRuntimeInventory();
    if (!inventory)
        return;
    settingOutput = true;
    invInstances.clear();
    const std::shared_ptr<Recipe> recipe = inventory->CalculateRecipe();
    // Stored before the action list and the event run, so code that they call already finds the
    // new recipe here. It becomes null when nothing matches, which also makes ClickOutput refuse.
    activeRecipe = recipe;
    if (recipe)
    {
        if (recipe->actionListOnCreate)
            AdvGame::RunActionListAsset(recipe->actionListOnCreate);
        // A fresh instance with a count of one, made for display. ClickOutput crafts from the
        // recipe and doesn't hand this instance over.
        invInstances.push_back(std::make_shared<InvInstance>(recipe->resultID, 1));
        if (const Ref<EventManager> events = VaraZirizev::GetEventManager())
            events->Call_OnCraftingSucceed(recipe);
    }
    else if (!autoCreate && actionListOnWrongIngredients)
        AdvGame::RunActionListAsset(actionListOnWrongIngredients);
    settingOutput = false;
}

void MenuCrafting::RecalculateSize(MenuSource source)
{
    // The contents must be current before the slots are counted and their cached sprites dropped.
    PopulateList();
    if (craftingType == CraftingElementType::Output)
        numSlots = 1;
    else
        numSlots = maxSlots;
    ResizeLabels(numSlots);
    if (VaraZirizev::GetRuntimeInventory())
    {
        ClearSpriteCache(uiSlots);
        if (!IsVisible())
            HideAllUISlots();
    }
    MenuElement::RecalculateSize(source);
}

void MenuCrafting::AutoSize()
{
    const std::shared_ptr<InvInstance> first = GetInstance(0);
    // Text-only elements are measured by the first label. The others use the first item's texture,
    // or the background when slot 0 is empty.
    if (displayType == ConversationDisplayType::TextOnly)
        AutoSize(GetLabel(0, Options::GetLanguage()), {});
    else
        AutoSize("", Valid(first) ? first->GetInvItem()->tex : backgroundTexture);
}

// Clicks

bool MenuCrafting::ProcessClick(std::shared_ptr<Menu> menu, int slot, MouseState mouseState)
{
    if (const Ref<StateHandler> state = VaraZirizev::GetStateHandler(); state && state->IsInCutscene())
        return false;
    const bool success = craftingType == CraftingElementType::Output ? ClickOutput(menu, mouseState)
                                                                     : HandleDefaultClick(mouseState, slot);
    // These refreshes also follow a click that did nothing; only the base handling below depends
    // on success.
    PlayerMenus::ResetInventoryBoxes();
    if (menu)
        menu->Recalculate();
    if (success)
        MenuElement::ProcessClick(std::move(menu), slot, mouseState);
    return success;
}

// With nothing selected, a single click takes from the slot. With an item selected, it adds to the
// selection or places the item. A right click goes to the shared item-slot rules.
bool MenuCrafting::HandleDefaultClick(MouseState mouseState, int slot)
{
    const Ref<RuntimeInventory> inventory = VaraZirizev::GetRuntimeInventory();
    if (!inventory)
        return false;
    const std::shared_ptr<InvInstance> clicked = GetInstance(slot);
    const std::shared_ptr<InvInstance> selected = inventory->SelectedInstance();
    if (mouseState == MouseState::RightClick)
        return ItemSlots::RightClickWithSelection(clicked);
    if (mouseState != MouseState::SingleClick)
        return false;
    // Valid(clicked) is tested first because an empty slot gives a null instance, on which
    // CanStack can't be called.
    if (!Valid(selected))
        return ItemSlots::TakeItem(clicked, containerSelectMode, Valid(clicked) && clicked->CanStack());
    // Clicking the selected stack again takes one more of it. A selected item that can't stack
    // falls through and is put back into the clicked slot.
    if (clicked == selected && selected->CanStack())
    {
        selected->AddStack();
        return true;
    }
    // The local pointer keeps the instance alive once the selection is cleared, so it can still be
    // inserted.
    inventory->SetNull();
    inventory->CraftingInvCollection()->Insert(selected, slot, OccupiedSlotBehaviour::FailTransfer);
    return true;
}

// Crafts only on a single click with a result showing and nothing selected. Every other case
// returns false and leaves the ingredients alone.
bool MenuCrafting::ClickOutput(const std::shared_ptr<Menu>& /*menu*/, MouseState mouseState)
{
    const Ref<RuntimeInventory> inventory = VaraZirizev::GetRuntimeInventory();
    if (!inventory || mouseState != MouseState::SingleClick || invInstances.empty() || !activeRecipe ||
        Valid(inventory->SelectedInstance()))
        return false;
    // Held, since crafting recalculates the menus and with them this element's recipe.
    const std::shared_ptr<Recipe> recipe = activeRecipe;
    switch (recipe->onCreateRecipe)
    {
    case OnCreateRecipe::JustMoveToInventory: inventory->PerformCrafting(*recipe, false); break;
    case OnCreateRecipe::SelectItem: inventory->PerformCrafting(*recipe, true); break;
    case OnCreateRecipe::RunActionList:
        // The item is crafted before the list starts, so the list's actions find the crafting
        // already done.
        inventory->PerformCrafting(*recipe, false);
        if (recipe->invActionList)
            AdvGame::RunActionListAsset(recipe->invActionList);
        break;
    }
    return true;
}

// Slot contents

std::shared_ptr<InvInstance> MenuCrafting::GetInstance(int i) const
{
    if (i < 0 || i >= static_cast<int>(invInstances.size()))
        return nullptr;
    return invInstances[static_cast<std::size_t>(i)];
}

std::shared_ptr<InvItem> MenuCrafting::GetItem(int i) const
{
    const std::shared_ptr<InvInstance> instance = GetInstance(i);
    return Valid(instance) ? instance->GetInvItem() : nullptr;
}

// A negative index becomes 0, so a result of 0 means either the first slot or that the item isn't
// in the list. Callers that need to tell these apart must check the slot's contents.
int MenuCrafting::GetItemSlot(int itemID) const
{
    return std::max(0, ItemSlots::IndexOf(invInstances, itemID));
}

int MenuCrafting::GetItemSlot(const std::shared_ptr<InvInstance>& invInstance) const
{
    return std::max(0, ItemSlots::IndexOf(invInstances, invInstance));
}

std::string MenuCrafting::GetCount(int i) const
{
    return ItemSlots::CountText(GetInstance(i), inventoryItemCountDisplay);
}

Ref<Engine::Texture> MenuCrafting::GetTexture(int i) const
{
    const std::shared_ptr<InvItem> item = GetItem(i);
    return item ? item->tex : Ref<Engine::Texture>();
}

void MenuCrafting::DrawTexture(Rect rect, int i)
{
    ItemSlots::DrawItem(rect, GetInstance(i), GetTexture(i));
}

void MenuCrafting::DrawText(const Engine::GuiStyle& style, int slot, float zoom, bool isActive)
{
    // Icons carry only the count, set in the lower right corner to leave the picture visible; the
    // other styles centre the item's name.
    std::string text = displayType == ConversationDisplayType::IconOnly ? GetCount(slot) : GetLabel(slot, 0);
    DrawSlotText(style, slot, zoom, isActive, text, textEffects, outlineSize,
                 displayType == ConversationDisplayType::IconOnly ? Engine::TextAnchor::LowerRight
                                                                  : Engine::TextAnchor::MiddleCenter);
}

// Compares identity rather than item type, so of two stacks of the same item only the one picked
// up counts as selected. Valid keeps an empty slot from matching an empty selection, since both
// could be null.
bool MenuCrafting::ItemIsSelected(int index) const
{
    const Ref<RuntimeInventory> inventory = VaraZirizev::GetRuntimeInventory();
    const std::shared_ptr<InvInstance> instance = GetInstance(index);
    return inventory && Valid(instance) && inventory->SelectedInstance() == instance;
}

std::string MenuCrafting::GetLabel(int slot, int languageNumber)
{
    const std::shared_ptr<InvItem> item = GetItem(slot);
    return item ? item->GetLabel(languageNumber) : std::string();
}

void MenuCrafting::PreDisplay(int slot, int languageNumber, bool /*isActive*/)
{
    // Done at slot 0 only, so it happens once per pass over the slots rather than once for each.
    if (slot == 0 && VaraZirizev::GetRuntimeInventory())
        LimitUISlotVisibility(uiSlots, numSlots, uiHideStyle);
    std::string label = GetLabel(slot, languageNumber);
    // An item labelled "Rope" with the count text "3" becomes "Rope (3)". An empty count adds no
    // brackets.
    if (const std::string count = GetCount(slot); !count.empty())
        label += " (" + count + ")";
    // Stored before the check for a bound slot, so elements without engine-UI slots get their
    // label too.
    SetLabelAt(slot, label);
    UISlot* bound = Slot(slot);
    if (!bound)
        return;
    if (displayType != ConversationDisplayType::IconOnly)
        bound->SetText(label);
    if (displayType != ConversationDisplayType::TextOnly)
        bound->SetImage(GetTexture(slot));
}

void MenuCrafting::Display(const Engine::GuiStyle& style, int slot, float zoom, bool isActive)
{
    MenuElement::Display(style, slot, zoom, isActive);
    // The icon goes first so that the count or name is drawn on top of it.
    if (displayType != ConversationDisplayType::TextOnly)
        DrawTexture(SlotScreenRect(slot, zoom), slot);
    DrawText(style, slot, zoom, isActive);
}

void MenuCrafting::Describe(TypeBuilder<MenuCrafting>& type)
{
    // The shown instances, activeRecipe and settingOutput are left out, being run-time state
    // rather than settings.
    type.Base<MenuSlotList>()
        .Field("textEffects", &MenuCrafting::textEffects)
        .Field("outlineSize", &MenuCrafting::outlineSize)
        .Field("craftingType", &MenuCrafting::craftingType)
        .Field("displayType", &MenuCrafting::displayType)
        .Field("actionListOnWrongIngredients", &MenuCrafting::actionListOnWrongIngredients)
        .Field("autoCreate", &MenuCrafting::autoCreate)
        .Field("inventoryItemCountDisplay", &MenuCrafting::inventoryItemCountDisplay)
        .Field("containerSelectMode", &MenuCrafting::containerSelectMode);
}
ENGINE_REGISTER(MenuCrafting);

} // namespace Ovix
