#pragma once

#include "framework/interface/menus/MenuSlotList.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine
{
class Button;
}

namespace Ovix
{

class ActionListAsset;
class Container;
class Document;
class InvInstance;
class InvItem;
class ObjectiveInstance;
enum class ContainerSelectMode;
enum class ObjectiveDisplayType;
enum class Ovix_InteractionMethod;

/// What an inventory box lists.
enum class Ovix_InventoryBoxType
{
    Default = 0,
    HotspotBased = 1,
    CustomScript = 2,
    DisplaySelected = 3,
    DisplayLastSelected = 4,
    Container = 5,
    CollectedDocuments = 6,
    Objectives = 7,
};

/// The element that lists slots of items: the player's inventory, the items a hotspot or item accepts, the selected
/// or last selected item, a container's contents, the collected documents or the objectives. Item clicks go to the
/// runtime inventory, which hands them back to the default or container handling here.
class MenuInventoryBox final : public MenuSlotList
{
public:
    /// A list with the entries that a category filter removed counted up to a given index.
    struct LimitedItemList
    {
        std::vector<std::shared_ptr<InvInstance>> LimitedInvInstances;
        int Offset = 0;
    };

    UIPointerState uiPointerState = UIPointerState::PointerClick;
    TextEffects textEffects = TextEffects::None;
    Engine::TextAnchor anchor = Engine::TextAnchor::MiddleCenter;
    float outlineSize = 2;
    Ovix_InventoryBoxType inventoryBoxType = Ovix_InventoryBoxType::Default;
    /// Run when a document or objective slot is clicked.
    Ref<ActionListAsset> actionListOnClick;
    bool limitToCategory = false;
    bool limitToDefinedInteractions = true;
    /// The old single category, moved into `categoryIDs` by Upgrade.
    int categoryID = -1;
    std::vector<int> categoryIDs;
    bool preventInteractions = false;
    bool preventSelection = false;
    /// Leaves the list unpadded to whole pages.
    bool limitMaxScroll = true;
    bool highlightEmptySlots = false;
    bool updateHotspotLabelWhenHover = false;
    bool hoverSoundOverEmptySlots = true;
    ContainerSelectMode containerSelectMode{1};
    ConversationDisplayType displayType = ConversationDisplayType::IconOnly;
    /// Documents: open the clicked document; objectives: select the clicked objective.
    bool autoOpenDocument = true;
    Ref<Engine::Texture> emptySlotTexture;
    InventoryItemCountDisplay inventoryItemCountDisplay = InventoryItemCountDisplay::OnlyIfMultiple;
    ObjectiveDisplayType objectiveDisplayType{};
    /// Shown in place of the active container.
    Ref<Container> overrideContainer;

    // Run time.

    int numDocuments = 0;
    std::vector<Ref<Engine::Texture>> textures;

    void Declare() override;
    std::shared_ptr<MenuElement> DuplicateSelf(bool fromEditor, bool ignoreEngineUI) override;
    void LoadEngineUI(std::shared_ptr<Menu> menu, Ref<Engine::Canvas> canvas) override;
    /// Copies every field, the lists as new lists; the engine-UI links only when not ignored.
    void CopyInventoryBox(const MenuInventoryBox& _element, bool ignoreEngineUI);
    bool ProcessClick(std::shared_ptr<Menu> menu, int slot, MouseState mouseState) override;
    std::string GetLabel(int slot, int languageNumber) override;
    std::string GetHotspotLabelOverride(int slot, int languageNumber) override;
    void PreDisplay(int slot, int languageNumber, bool isActive) override;
    void Display(const Engine::GuiStyle& style, int slot, float zoom, bool isActive) override;
    int MaxSlotsForOffset() const override;
    void Shift(Ovix_ShiftInventory shiftType, int amount) override;
    bool CanBeShifted(Ovix_ShiftInventory shiftType) override;
    void RecalculateSize(MenuSource source) override;
    void AutoSize() override;
    using MenuElement::AutoSize;
    Ref<Engine::AudioClip> GetHoverSound(int slot) override;

    /// The default handling of a click on an item slot, called back by the runtime inventory.
    bool HandleDefaultClick(MouseState mouseState, int slot, Ovix_InteractionMethod interactionMethod);
    /// A click on a container's slot.
    bool ClickContainer(MouseState mouseState, int slot);

    /// The list that the box shows, limited by category with `doLimit`.
    std::vector<std::shared_ptr<InvInstance>> GetItemList(bool doLimit) const;
    /// Pads a non-empty list with empty entries to whole pages; answers a new list of the same instances.
    std::vector<std::shared_ptr<InvInstance>> AddExtraNulls(std::vector<std::shared_ptr<InvInstance>> instances) const;
    LimitedItemList LimitByCategory(const std::vector<std::shared_ptr<InvInstance>>& invInstancesToLimit,
                                    int reverseItemIndex) const;
    bool CanBeLimitedByCategory() const;

    /// The item type in visible slot i, or null.
    std::shared_ptr<InvItem> GetItem(int i) const;
    std::shared_ptr<InvInstance> GetInstance(int i) const;
    /// The visible slot of the first valid instance of that item, relative to the offset; 0 when there is none.
    int GetItemSlot(int itemID) const;
    int GetItemSlot(const std::shared_ptr<InvInstance>& invInstance) const;
    std::shared_ptr<Document> GetDocument(int slotIndex) const;
    std::shared_ptr<ObjectiveInstance> GetObjective(int slotIndex) const;
    /// The count that slot i shows, "" for none.
    std::string GetCount(int i) const;
    Ref<Engine::Texture> GetTexture(int itemIndex, bool isActive) const;
    void DrawTexture(Rect rect, int itemIndex, bool isActive);
    bool ItemIsSelected(int index) const;
    Ref<Engine::Button> GetUIButtonWithItem(int itemID) const;
    /// Only Default and Container boxes may forbid interactions and selection.
    bool AllowInteractions() const;
    bool AllowSelection() const;
    void ResetOffset() { offset = 0; }
    /// Moves the old single category into the list.
    void Upgrade();
    /// Drops categories that the inventory definitions no longer have.
    void UpdateLimitCategory();
    /// Whether the box lists the items that its menu's target accepts, whatever its flags say.
    static bool ForceLimitByReference();
    const std::vector<std::shared_ptr<InvInstance>>& InvInstances() const { return invInstances; }

    static void Describe(TypeBuilder<MenuInventoryBox>& type);

private:
    /// What a slot's label was built from.
    struct ShownSlot
    {
        const InvInstance* instance = nullptr;
        int count = 0;
        int displayCount = 0;
        int language = -1;
        bool selected = false;
        bool operator==(const ShownSlot&) const = default;
    };

    std::vector<std::shared_ptr<InvInstance>> invInstances;
    std::vector<ShownSlot> shownSlots;

    bool ListsDocumentsOrObjectives() const
    {
        return inventoryBoxType == Ovix_InventoryBoxType::CollectedDocuments ||
               inventoryBoxType == Ovix_InventoryBoxType::Objectives;
    }
    Ref<Container> ShownContainer() const;
    /// The entry shown at list index i, or null.
    std::shared_ptr<InvInstance> EntryAt(int i) const;
    std::vector<std::shared_ptr<ObjectiveInstance>> ListedObjectives() const;
    std::vector<int> ListedDocumentIDs() const;
    int ListLength() const;
    void RecalculateDocumentsOrObjectives();
    /// The runtime inventory's selection, combining steps of the default click.
    bool Select(const std::shared_ptr<InvInstance>& instance) const;
    /// Deselects the selected item and puts it into the player's collection at that index.
    bool InsertSelected(int index, bool failTransfer) const;
    /// The index in the player's collection of the box's entry i, past the entries that its categories leave out.
    int PlayerIndexOf(int i) const;
};

} // namespace Ovix
