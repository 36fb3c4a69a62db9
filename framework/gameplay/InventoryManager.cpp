#include "framework/gameplay/InventoryManager.h"

#include "framework/actionlists/ActionListAsset.h"
#include "framework/core/OvixDebug.h"
#include "framework/core/SettingsManager.h"
#include "framework/core/VaraZirizev.h"
#include "framework/gameplay/Document.h"
#include "framework/gameplay/InvItem.h"
#include "framework/gameplay/Objective.h"

namespace Ovix
{

namespace
{

template <class T>
std::shared_ptr<T> FirstWithID(const std::vector<std::shared_ptr<T>>& records, int id)
{
    for (const std::shared_ptr<T>& record : records)
        if (record && record->ID == id)
            return record;
    return nullptr;
}

} // namespace

std::shared_ptr<InvItem> InventoryManager::GetItem(int ID) const
{
    for (const std::shared_ptr<InvItem>& item : items)
        if (item && item->id == ID)
            return item;
    return {};
}

std::string InventoryManager::GetLabel(int ID) const
{
    std::string label;
    for (const std::shared_ptr<InvItem>& item : items)
        if (item && item->id == ID)
            label = item->label;
    return label;
}

std::shared_ptr<Document> InventoryManager::GetDocument(int documentID) const
{
    return FirstWithID(documents, documentID);
}

std::shared_ptr<Objective> InventoryManager::GetObjective(int objectiveID) const
{
    return FirstWithID(objectives, objectiveID);
}

bool InventoryManager::ObjectiveIsPerPlayer(int objectiveID) const
{
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    if (!settings || settings->playerSwitching != PlayerSwitching::Allow)
        return false;
    if (const std::shared_ptr<Objective> objective = GetObjective(objectiveID))
        return objective->perPlayer;
    OvixDebug::LogWarning("An Objective with ID=" + Text::FromInt(objectiveID) + " could not be found.");
    return false;
}

void InventoryManager::Describe(TypeBuilder<InventoryManager>& type)
{
    type.Field("items", &InventoryManager::items)
        .Field("unhandledHotspot", &InventoryManager::unhandledHotspot)
        .Field("passUnhandledHotspotAsParameter", &InventoryManager::passUnhandledHotspotAsParameter)
        .Field("unhandledGive", &InventoryManager::unhandledGive)
        .Field("documents", &InventoryManager::documents)
        .Field("objectives", &InventoryManager::objectives);
}
ENGINE_REGISTER(InventoryManager);

} // namespace Ovix
