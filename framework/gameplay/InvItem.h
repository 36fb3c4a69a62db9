#pragma once

#include "framework/core/ITranslatable.h"
#include "framework/core/Vocabulary.h"
#include "framework/gameplay/HotspotPrefix.h"
#include "framework/interface/CursorIcon.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{
class Texture;
}

namespace Ovix
{

class ActionListAsset;
class InvVar;
class Menu;
enum class Ovix_TextType;

/// How much of a stack selecting it takes.
enum class ItemStackingMode
{
    All = 0,
    Single = 1,
    Stack = 2,
};

/// One extra interaction of an item, run when the item is used with that cursor icon.
class InvInteraction
{
public:
    Ref<ActionListAsset> actionList;
    CursorIcon icon;

    InvInteraction() = default;
    /// The icon's interaction, with no list yet.
    explicit InvInteraction(CursorIcon icon) : icon(std::move(icon)) {}

    static void Describe(TypeBuilder<InvInteraction>& type);
};

/// One item type of the inventory manager: what the player may carry, how it stacks, shows and is labelled, and the
/// scripts that run when it is used, examined or combined. The player carries instances of it, never the item itself.
/// Items are held by shared pointer, so that an instance names its definition by identity.
class InvItem : public ITranslatable, public std::enable_shared_from_this<InvItem>
{
public:
    /// Largest stack when the designer leaves it unset.
    static constexpr int defaultMaxCount = 999;

    std::string label;
    int id = 0;
    std::string altLabel;
    bool carryOnStart = false;
    bool carryOnStartNotDefault = false;
    std::vector<int> carryOnStartIDs;
    std::vector<std::shared_ptr<InvVar>> vars;
    bool canCarryMultiple = false;
    int count = 0;
    bool canBeLowerCase = false;
    int maxCount = defaultMaxCount;
    ItemStackingMode itemStackingMode = ItemStackingMode::All;
    Ref<Engine::Texture> tex;
    Ref<Engine::Texture> activeTex;
    Ref<Engine::Texture> selectedTex;
    Ref<GameObject> linkedPrefab;
    CursorIcon cursorIcon;
    int lineID = -1;
    int useIconID = 0;
    /// −1: no category.
    int binID = -1;
    bool overrideUseSyntax = false;
    HotspotPrefix hotspotPrefix1{"Use"};
    HotspotPrefix hotspotPrefix2{"on"};
    Ref<ActionListAsset> useActionList;
    Ref<ActionListAsset> lookActionList;
    std::vector<InvInteraction> interactions;
    /// Parallel to `combineID`.
    std::vector<Ref<ActionListAsset>> combineActionList;
    std::vector<int> combineID;
    Ref<ActionListAsset> unhandledActionList;
    Ref<ActionListAsset> unhandledCombineActionList;
    /// Legacy single starting player; −1 once moved into `carryOnStartIDs`.
    int carryOnStartID = -1;
    bool useSeparateSlots = false;
    bool selectSingle = false;

    InvItem();
    /// A new item under the lowest ID that `idArray` leaves free, labelled "Inventory item " and that ID plus one.
    explicit InvItem(const std::vector<int>& idArray);
    explicit InvItem(int id);
    /// A copy of an asset's item, with copies of its icon and properties of its own.
    InvItem(const InvItem& assetItem);
    InvItem& operator=(const InvItem&) = delete;

    /// Brings legacy fields up to date; run whenever an instance is built on the item.
    void Upgrade();

    /// The name for that language, text tokens expanded: `altLabel` (when set) or `label` in the original language,
    /// else the translation of `label`.
    std::string GetLabel(int language) const;
    /// The prefix that the present interaction puts before the label, and the label.
    std::string GetFullLabel(int language) const;
    /// What the present interaction puts before the label; a negative `cursorID` means the cursor's selected icon.
    std::string GetLabelPrefix(int language, int cursorID) const;
    /// The item's value of that property, or null.
    std::shared_ptr<InvVar> GetProperty(int propertyID) const;
    /// The first of the properties with that ID; null for a negative ID.
    static std::shared_ptr<InvVar> FindProperty(const std::vector<std::shared_ptr<InvVar>>& properties, int propertyID);
    /// Whether a conversation keeps the player from using items now.
    static bool ConversationBlocksItems();
    /// The icon ID of the first extra interaction; −1 without one.
    int GetFirstStandardIcon() const;
    bool HasCursorIcon() const;
    /// Whether this item combines with the other.
    bool DoesHaveInventoryInteraction(const InvItem& other) const;

    // Script entry points: each acts on a new instance of one of this item, not on a carried stack.
    void Select();
    void RunUseInteraction(int iconID = -1);
    void RunDefaultInteraction();
    void RunExamineInteraction();
    void CombineWithSelf();
    void CombineWithItem(int otherItemID);
    void CombineWithItem(const std::shared_ptr<InvItem>& otherItem);
    void ShowInteractionMenus();
    void ShowInteractionMenu(const std::shared_ptr<Menu>& menu, bool includeInventoryItems);

    std::string GetTranslatableString(int index) const override;
    int GetTranslationID(int index) const override;
    Ovix_TextType GetTranslationType(int index) const;
    /// The label and one text for each property.
    int GetNumTranslatables() const;

    static void Describe(TypeBuilder<InvItem>& type);

private:
    /// This item as it is shared, or the inventory manager's item of its ID when it is not held by a shared pointer.
    std::shared_ptr<InvItem> Shared() const;
};

} // namespace Ovix
