#pragma once

#include "framework/core/AdvGame.h"
#include "framework/core/Vocabulary.h"
#include "framework/gameplay/InvCollection.h"

#include "engine/gui/GuiStyle.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Ovix
{

class Container;
class InvInstance;
class Menu;
class MenuCrafting;
class MenuInventoryBox;
class InvItem;
class Recipe;
struct MainData;
enum class HighlightType;
enum class MouseState;
/// The phase of a highlight, declared beside the highlight.
enum class HighlightState;
enum class SelectItemMode;

/// The player's items while the game runs: what the active player carries, the crafting area, the selected item and
/// the item under the pointer. Scripts, actions and menus add, remove, count, select, highlight and craft through it;
/// it reaches the items of players who are not active through their saved collections.
class RuntimeInventory : public Component
{
public:
    RuntimeInventory();

    /// What the active player carries; never null.
    std::shared_ptr<InvCollection> playerInvCollection;
    /// Whether the hotspot label names the hovered item.
    bool showHoverLabel = true;
    Engine::GuiStyle countStyle;
    TextEffects countTextEffects{};
    HighlightState highlightState{};
    /// The highlight's strength, 0 to 1.
    float pulse = 0;
    /// −1, 0 or 1.
    int pulseDirection = 0;

    /// Whether the player's collection may take the instance out of the container; a game may refuse by overriding.
    virtual bool CanTransferContainerItemsToInventory(const Ref<Container>& container,
                                                      const std::shared_ptr<InvInstance>& instance);

    void OnInitPersistentEngine();

    // Selecting.

    /// An invalid instance clears the selection; the selected one takes one more of its stack, or is deselected.
    void SelectItem(std::shared_ptr<InvInstance> instance, SelectItemMode mode);
    /// −1 clears the selection. With `ignoreInventory` a new instance of the item, else the player's first stack of
    /// it; one that is not carried clears the selection, after a warning.
    void SelectItemByID(int itemID, SelectItemMode mode, bool ignoreInventory = false);
    void ReselectLastItem();
    void SetNull();
    const std::shared_ptr<InvInstance>& SelectedInstance() const { return selectedInstance; }
    /// The definition of the selected instance while it is valid.
    std::shared_ptr<InvItem> SelectedItem() const;
    const std::shared_ptr<InvInstance>& LastSelectedInstance() const { return lastSelectedInstance; }
    std::shared_ptr<InvItem> LastSelectedItem() const;
    const std::shared_ptr<InvInstance>& HoverInstance() const { return hoverInstance; }
    std::shared_ptr<InvItem> hoverItem() const;
    const std::shared_ptr<InvInstance>& HighlightInstance() const { return highlightInstance; }
    bool ShowHoverLabel() const { return showHoverLabel; }
    const std::shared_ptr<InvInstance>& LastClickedInstance() const { return lastClickedInstance; }
    void SetLastClickedInstance(std::shared_ptr<InvInstance> instance) { lastClickedInstance = std::move(instance); }
    std::shared_ptr<InvItem> LastClickedItem() const;
    /// The selected instance while it is valid and the cursor manager's inventory handling names it in labels,
    /// else null.
    std::shared_ptr<InvInstance> SelectedInstanceForLabels() const;

    // Carrying.

    /// A new stack of that item; for another player's ID it goes to that player's saved items, unselected.
    void Add(int itemID, int amount = 1, bool selectAfter = false, int playerID = -1, bool addToFront = false);
    void Add(const std::shared_ptr<InvInstance>& instance, bool selectAfter = false, int playerID = -1,
             bool addToFront = false);
    /// The other-player branch of Add: the player's saved items take the instance.
    void AddToOtherPlayer(const std::shared_ptr<InvInstance>& instance, int playerID, bool addToFront = false);
    /// Puts one item in place of another, in that item's slot; nothing when the new item is carried already.
    void Replace(int addID, int removeID, int amount = 1);
    /// Every stack of the item.
    void Remove(int itemID);
    void Remove(const std::shared_ptr<InvInstance>& instance);
    void Remove(int itemID, int amount);
    /// By label; every stack when the amount is 0 or less.
    void Remove(std::string_view label, int amount);
    void RemoveAll();
    void RemoveFromOtherPlayer(int itemID, int playerID);
    void RemoveFromOtherPlayer(int itemID, int amount, int playerID);
    void AssignPlayerInventory(std::shared_ptr<InvCollection> collection);
    /// What the active player carries; never null.
    const std::shared_ptr<InvCollection>& PlayerInvCollection() const { return playerInvCollection; }
    /// The crafting area's ingredients; never null.
    const std::shared_ptr<InvCollection>& CraftingInvCollection() const { return craftingInvCollection; }
    /// The definitions of the player's valid stacks, in slot order.
    std::vector<std::shared_ptr<InvItem>> localItems() const;

    // Counting and finding.

    int GetCount(int itemID) const;
    int GetCount(int itemID, int playerID) const;
    int GetNumberOfItemsCarried(bool includeMultipleInSameSlot = false) const;
    int GetNumberOfItemsCarried(int playerID, bool includeMultipleInSameSlot) const;
    int GetNumberOfItemsCarriedInCategory(int categoryID, bool includeMultipleInSameSlot = false) const;
    int GetNumberOfItemsCarriedInCategory(int categoryID, int playerID, bool includeMultipleInSameSlot) const;
    std::shared_ptr<InvInstance> GetInstance(int itemID) const;
    std::shared_ptr<InvInstance> GetInstance(std::string_view label) const;
    InvCollection::Instances GetInstances(int itemID) const;
    InvCollection::Instances GetInstances(std::string_view label) const;
    std::shared_ptr<InvItem> GetItem(int itemID) const;
    std::shared_ptr<InvItem> GetItem(std::string_view label) const;
    bool IsCarryingItem(int itemID) const;
    bool IsCarryingItem(const std::shared_ptr<InvItem>& item) const;
    bool IsCarryingItem(const std::shared_ptr<InvInstance>& instance) const;

    // Menus.

    void ShowInteractions(const std::shared_ptr<InvInstance>& instance);
    /// The hovered instance, and whether the label names it.
    void SetHoverItem(std::shared_ptr<InvInstance> instance, bool labelShowsItem);
    /// A text-only box names the item unless it is a container's while an item is selected; others as they are set.
    void SetHoverItem(std::shared_ptr<InvInstance> instance, const MenuInventoryBox& box);
    /// A text-only crafting element names the item.
    void SetHoverItem(std::shared_ptr<InvInstance> instance, const MenuCrafting& crafting);
    /// A click on a slot of an inventory box, by the box's type.
    bool ProcessInventoryBoxClick(const std::shared_ptr<Menu>& menu, const std::shared_ptr<MenuInventoryBox>& box,
                                  int slot, MouseState mouseState);
    void ClearHoverItem() { hoverInstance = nullptr; }
    void ClickInvItemToInteract(const std::shared_ptr<InvInstance>& instance);
    /// Drops the empty entries at the end; the same list is answered.
    static InvCollection::Instances& RemoveEmptySlots(InvCollection::Instances& instances);
    /// Drops every empty entry unless items may be reordered; the same list is answered.
    static InvCollection::Instances& ReorderItems(InvCollection::Instances& instances);

    // Highlighting and drawing.

    void HighlightItem(int itemID, HighlightType type);
    void HighlightItem(const std::shared_ptr<InvInstance>& instance, HighlightType type);
    void HighlightItemOnInstant(int itemID);
    void HighlightItemOffInstant();
    /// Called each frame by a box that shows the highlighted instance in that rectangle.
    void DrawHighlighted(Rect rect);
    void DrawSelectedInventoryCount();

    // Crafting.

    /// Everything in the crafting area goes back to the player.
    void RemoveRecipes();
    /// The first recipe that the crafting area makes, or null.
    std::shared_ptr<Recipe> CalculateRecipe() const;
    void PerformCrafting(const Recipe& recipe, bool selectAfter);

    // Saving.

    MainData SaveMainData(MainData mainData) const;
    void LoadMainData(const MainData& mainData);

    void OnEnable() override;
    void OnApplicationQuit() override;

    static void Describe(TypeBuilder<RuntimeInventory>& type);

private:
    std::shared_ptr<InvCollection> craftingInvCollection;
    std::shared_ptr<InvInstance> selectedInstance;
    std::shared_ptr<InvInstance> lastSelectedInstance;
    std::shared_ptr<InvInstance> hoverInstance;
    std::shared_ptr<InvInstance> highlightInstance;
    std::shared_ptr<InvInstance> lastClickedInstance;

    void AssignStartingItems();
    /// The starting stacks of a player; −1 for the default. Null without an inventory manager.
    static std::shared_ptr<InvCollection> GetItemsOnStart(int playerID);
    /// The collection of that player: the live one for the active player, else one read from its save record.
    std::shared_ptr<InvCollection> GetPlayerCollection(int playerID) const;
    void StoreOtherPlayerCollection(const InvCollection& collection, int playerID) const;
    static bool IsOtherPlayer(int playerID);
    static void ResetInventoryBoxes();
    static void ResetSelectedCursor();
    bool ProcessDefaultBoxClick(MenuInventoryBox& box, const std::shared_ptr<InvInstance>& clicked, int slot,
                                MouseState mouseState);

    void OnInitialiseScene();
    void OnInventoryInteract();
    void OnUpdatePlayableScreenArea();
};

} // namespace Ovix
