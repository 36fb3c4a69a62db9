#pragma once

#include "framework/interface/menus/MenuSlotList.h"

#include <memory>
#include <string>
#include <vector>

namespace Ovix
{

class ActionListAsset;
class InvInstance;
class InvItem;
class Recipe;
enum class ContainerSelectMode;

/// Which side of the crafting area an element shows.
enum class CraftingElementType
{
    Ingredients = 0,
    Output = 1,
};

/// The element that shows the crafting area's ingredients, or the item that they make.
class MenuCrafting final : public MenuSlotList
{
public:
    TextEffects textEffects = TextEffects::None;
    float outlineSize = 2;
    CraftingElementType craftingType = CraftingElementType::Ingredients;
    ConversationDisplayType displayType = ConversationDisplayType::IconOnly;
    Ref<ActionListAsset> actionListOnWrongIngredients;
    /// The output follows the ingredients by itself.
    bool autoCreate = true;
    InventoryItemCountDisplay inventoryItemCountDisplay = InventoryItemCountDisplay::OnlyIfMultiple;
    ContainerSelectMode containerSelectMode{1};

    /// Run time: the recipe whose result is shown.
    std::shared_ptr<Recipe> activeRecipe;

    void Declare() override;
    std::shared_ptr<MenuElement> DuplicateSelf(bool fromEditor, bool ignoreEngineUI) override;
    void LoadEngineUI(std::shared_ptr<Menu> menu, Ref<Engine::Canvas> canvas) override;
    bool ProcessClick(std::shared_ptr<Menu> menu, int slot, MouseState mouseState) override;
    std::string GetLabel(int slot, int languageNumber) override;
    void PreDisplay(int slot, int languageNumber, bool isActive) override;
    void Display(const Engine::GuiStyle& style, int slot, float zoom, bool isActive) override;
    void RecalculateSize(MenuSource source) override;
    void AutoSize() override;
    using MenuElement::AutoSize;

    /// Fills the list from the crafting area, or the output from its recipe.
    void PopulateList();
    /// Works out the recipe of the ingredients and shows its result; a recipe's list may recalculate the menus, so a
    /// call made from inside it does nothing.
    void SetOutput();
    bool HandleDefaultClick(MouseState mouseState, int slot);
    bool ClickOutput(const std::shared_ptr<Menu>& menu, MouseState mouseState);

    std::shared_ptr<InvInstance> GetInstance(int i) const;
    std::shared_ptr<InvItem> GetItem(int i) const;
    int GetItemSlot(int itemID) const;
    int GetItemSlot(const std::shared_ptr<InvInstance>& invInstance) const;
    std::string GetCount(int i) const;
    Ref<Engine::Texture> GetTexture(int i) const;
    void DrawTexture(Rect rect, int i);
    void DrawText(const Engine::GuiStyle& style, int slot, float zoom, bool isActive);
    bool ItemIsSelected(int index) const;
    const std::vector<std::shared_ptr<InvInstance>>& InvInstances() const { return invInstances; }

    static void Describe(TypeBuilder<MenuCrafting>& type);

private:
    std::vector<std::shared_ptr<InvInstance>> invInstances;
    bool settingOutput = false;
};

} // namespace Ovix
