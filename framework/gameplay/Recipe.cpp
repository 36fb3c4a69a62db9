#include "framework/gameplay/Recipe.h"

#include "framework/core/VaraZirizev.h"
#include "framework/gameplay/InvItem.h"
#include "framework/gameplay/InventoryManager.h"

namespace Ovix
{

std::shared_ptr<InvItem> Ingredient::GetInvItem() const
{
    const Ref<InventoryManager> manager = VaraZirizev::GetInventoryManager();
    return manager ? manager->GetItem(itemID) : nullptr;
}

int Ingredient::Amount() const
{
    const auto item = GetInvItem();
    return item && item->canCarryMultiple ? amount : 1;
}

void Ingredient::Describe(TypeBuilder<Ingredient>& type)
{
    type.Field("itemID", &Ingredient::itemID)
        .Field("amount", &Ingredient::amount)
        .Field("slotNumber", &Ingredient::slotNumber);
}

void Recipe::Describe(TypeBuilder<Recipe>& type)
{
    type.Field("label", &Recipe::label)
        .Field("id", &Recipe::id)
        .Field("ingredients", &Recipe::ingredients)
        .Field("resultID", &Recipe::resultID)
        .Field("useSpecificSlots", &Recipe::useSpecificSlots);
}

} // namespace Ovix
