/*
 * Answers lookups by ID, label or category with linear scans of the manager's own lists; nothing
 * is cached, so a change to a list shows in the next call. Most ID lookups share one template that
 * stops at the first match, while the label lookup by ID scans on to the last. Records are handed
 * out as shared pointers, except a category, which is a pointer into the list itself. Whether an
 * objective is kept per player also depends on the settings manager.
 */
#include "framework/gameplay/InventoryManager.h"

#include "framework/actionlists/ActionListAsset.h"
#include "framework/core/FreeID.h"
#include "framework/core/InvVar.h"
#include "framework/core/OvixDebug.h"
#include "framework/core/SettingsManager.h"
#include "framework/core/VaraZirizev.h"
#include "framework/gameplay/Document.h"
#include "framework/gameplay/InvItem.h"
#include "framework/gameplay/Objective.h"
#include "framework/gameplay/Recipe.h"

namespace Ovix
{

namespace
{

/// The first record whose ID, read by `idOf`, is that one.
template <class Record, class IdOf>
std::shared_ptr<Record> FirstWithID(const std::vector<std::shared_ptr<Record>>& records, int id, IdOf idOf)
{
    // Null entries are passed over before `idOf` runs, since it takes the record by reference.
    for (const auto& record : records)
        if (record && idOf(*record) == id)
            return record;
    return nullptr;
}

} // namespace

InvBin::InvBin(const std::vector<int>& idArray) : id(LowestFreeID(idArray, 0))
{
    // The initialiser list has already set `id`, so the label can build on it: with 0 and 1 taken
    // and 2 free, the bin gets ID 2 and reads "Category 3".
    label = "Category " + Text::FromInt(id + 1);
}

void InvBin::Describe(TypeBuilder<InvBin>& type)
{
    type.Field("label", &InvBin::label).Field("id", &InvBin::id);
}

std::shared_ptr<InvItem> InventoryManager::GetItem(int itemID) const
{
    return FirstWithID(items, itemID, [](const InvItem& item) { return item.id; });
}

std::shared_ptr<InvItem> InventoryManager::GetItem(std::string_view label) const
{
    // An exact, case-sensitive match on the `label` field; `altLabel` and translations are not
    // consulted.
    for (const auto& item : items)
        if (item && item->label == label)
            return item;
    return nullptr;
}

std::string InventoryManager::GetLabel(int itemID) const
{
    // No early return, so duplicates resolve differently from GetItem: if ID 4 belongs to "Key"
    // and then "Coin", this gives "Coin" while GetItem(4) gives the "Key" item.
    std::string result;
    for (const auto& item : items)
        if (item && item->id == itemID)
            result = item->label;
    return result;
}

std::shared_ptr<InvVar> InventoryManager::GetProperty(int propertyID) const
{
    if (propertyID < 0)
        return nullptr;
    return FirstWithID(invVars, propertyID, [](const InvVar& var) { return var.id; });
}

std::shared_ptr<Document> InventoryManager::GetDocument(int documentID) const
{
    return FirstWithID(documents, documentID, [](const Document& document) { return document.ID; });
}

std::shared_ptr<Objective> InventoryManager::GetObjective(int objectiveID) const
{
    return FirstWithID(objectives, objectiveID, [](const Objective& objective) { return objective.ID; });
}

std::shared_ptr<Recipe> InventoryManager::GetRecipe(int recipeID) const
{
    return FirstWithID(recipes, recipeID, [](const Recipe& recipe) { return recipe.id; });
}

const InvBin* InventoryManager::GetCategory(int categoryID) const
{
    // The result points into `bins`, so it must not be kept across a change that reallocates or
    // reorders that vector.
    for (const InvBin& bin : bins)
        if (bin.id == categoryID)
            return &bin;
    return nullptr;
}

std::vector<std::shared_ptr<InvItem>> InventoryManager::GetItemsInCategory(int categoryID) const
{
    std::vector<std::shared_ptr<InvItem>> inCategory;
    // Passing -1 collects the items without a category, since that is the value `binID` holds for
    // them.
    for (const auto& item : items)
        if (item && item->binID == categoryID)
            inCategory.push_back(item);
    return inCategory;
}

bool InventoryManager::ObjectiveIsPerPlayer(int objectiveID) const
{
    // Settings come before the search, so with player switching off an unknown ID gives false
    // without the warning below.
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    if (!settings || settings->playerSwitching != PlayerSwitching::Allow)
        return false;
    if (const auto objective = GetObjective(objectiveID))
        return objective->perPlayer;
    OvixDebug::LogWarning("An Objective with ID=" + Text::FromInt(objectiveID) + " could not be found.");
    return false;
}

void InventoryManager::Describe(TypeBuilder<InventoryManager>& type)
{
    type.Field("items", &InventoryManager::items)
        .Field("bins", &InventoryManager::bins)
        .Field("invVars", &InventoryManager::invVars)
        .Field("unhandledCombine", &InventoryManager::unhandledCombine)
        .Field("unhandledHotspot", &InventoryManager::unhandledHotspot)
        .Field("passUnhandledHotspotAsParameter", &InventoryManager::passUnhandledHotspotAsParameter)
        .Field("unhandledGive", &InventoryManager::unhandledGive)
        .Field("recipes", &InventoryManager::recipes)
        .Field("documents", &InventoryManager::documents)
        .Field("objectives", &InventoryManager::objectives);
}
ENGINE_REGISTER(InventoryManager);

} // namespace Ovix
