#pragma once

#include "framework/core/Vocabulary.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Ovix
{

class ActionListAsset;
class Document;
class InvItem;
class InvVar;
class Objective;
class Recipe;

/// A category that items belong to.
struct InvBin
{
    std::string label;
    int id = 0;

    InvBin() = default;
    /// Under the lowest ID that `idArray` leaves free, labelled "Category " and that ID plus one.
    explicit InvBin(const std::vector<int>& idArray);

    static void Describe(TypeBuilder<InvBin>& type);
};

/// The designer's inventory: every item type, their categories and property definitions, the crafting recipes,
/// documents and objectives, and the scripts that run when an item is used where nothing handles it.
class InventoryManager final : public Asset
{
public:
    std::vector<std::shared_ptr<InvItem>> items;
    std::vector<InvBin> bins;
    std::vector<std::shared_ptr<InvVar>> invVars;
    Ref<ActionListAsset> unhandledCombine;
    Ref<ActionListAsset> unhandledHotspot;
    bool passUnhandledHotspotAsParameter = false;
    Ref<ActionListAsset> unhandledGive;
    std::vector<std::shared_ptr<Recipe>> recipes;
    std::vector<std::shared_ptr<Document>> documents;
    std::vector<std::shared_ptr<Objective>> objectives;

    /// The first item with that ID, or null.
    std::shared_ptr<InvItem> GetItem(int itemID) const;
    /// The first item of that label, or null.
    std::shared_ptr<InvItem> GetItem(std::string_view label) const;
    /// The label of the last item with that ID; "" when none has it.
    std::string GetLabel(int itemID) const;
    /// The first property definition with that ID; null for a negative ID.
    std::shared_ptr<InvVar> GetProperty(int propertyID) const;
    std::shared_ptr<Document> GetDocument(int documentID) const;
    std::shared_ptr<Objective> GetObjective(int objectiveID) const;
    std::shared_ptr<Recipe> GetRecipe(int recipeID) const;
    /// The first category with that ID, or null.
    const InvBin* GetCategory(int categoryID) const;
    /// The items of that category, in list order.
    std::vector<std::shared_ptr<InvItem>> GetItemsInCategory(int categoryID) const;
    /// Whether each player keeps the objective's state apart; only when player switching is allowed.
    bool ObjectiveIsPerPlayer(int objectiveID) const;

    static void Describe(TypeBuilder<InventoryManager>& type);
};

} // namespace Ovix
