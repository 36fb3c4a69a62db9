/*
 * Copies the managers that are set in a package into the References asset that VaraZirizev
 * supplies. AssignManagers fetches the asset and passes each pair of fields to Assign, which skips
 * unset managers and raises a shared count; that count then picks the closing log message. A
 * package may be partial: IsFullyAssigned is a separate test that AssignManagers does not consult.
 */
#include "framework/core/ManagerPackage.h"

#include "framework/actionlists/ActionsManager.h"
#include "framework/core/OvixDebug.h"
#include "framework/core/References.h"
#include "framework/core/SceneManager.h"
#include "framework/core/SettingsManager.h"
#include "framework/core/VaraZirizev.h"
#include "framework/core/VariablesManager.h"
#include "framework/gameplay/InventoryManager.h"
#include "framework/interface/CursorManager.h"
#include "framework/interface/MenuManager.h"
#include "framework/interface/SpeechManager.h"

#include <fmt/format.h>

namespace Ovix
{

namespace
{

template <class T>
void Assign(Ref<T> from, Ref<T>& to, int& count)
{
    // An unset manager is skipped, so the asset keeps the one it already names instead of losing
    // it.
    if (!from)
        return;
    to = from;
    ++count;
}

} // namespace

bool ManagerPackage::IsFullyAssigned() const
{
    return actionsManager && sceneManager && settingsManager && inventoryManager && variablesManager && speechManager &&
           cursorManager && menuManager;
}

void ManagerPackage::AssignManagers() const
{
    // The method can be const because it changes the asset and not the package. Without the asset
    // there is nowhere to write, so it logs and stops.
    const Ref<References> references = VaraZirizev::GetReferences();
    if (!references)
    {
        OvixDebug::LogError("Cannot assign the managers - no References asset was found among the resources.", this);
        return;
    }

    // Counts the managers set in the package, even where the asset already named the same one:
    // three give "(3) Managers assigned." and one gives "(1) Manager assigned."
    int count = 0;
    Assign(sceneManager, references->sceneManager, count);
    Assign(settingsManager, references->settingsManager, count);
    Assign(actionsManager, references->actionsManager, count);
    Assign(variablesManager, references->variablesManager, count);
    Assign(inventoryManager, references->inventoryManager, count);
    Assign(speechManager, references->speechManager, count);
    Assign(cursorManager, references->cursorManager, count);
    Assign(menuManager, references->menuManager, count);

    if (count == 0)
        OvixDebug::Log(Name() + " No Mangers assigned.", this);
    else
        OvixDebug::Log(fmt::format("{} - ({}) {} assigned.", Name(), count, count == 1 ? "Manager" : "Managers"), this);
}

void ManagerPackage::Describe(TypeBuilder<ManagerPackage>& type)
{
    type.Field("actionsManager", &ManagerPackage::actionsManager)
        .Field("sceneManager", &ManagerPackage::sceneManager)
        .Field("settingsManager", &ManagerPackage::settingsManager)
        .Field("inventoryManager", &ManagerPackage::inventoryManager)
        .Field("variablesManager", &ManagerPackage::variablesManager)
        .Field("speechManager", &ManagerPackage::speechManager)
        .Field("cursorManager", &ManagerPackage::cursorManager)
        .Field("menuManager", &ManagerPackage::menuManager);
}
ENGINE_REGISTER(ManagerPackage);

} // namespace Ovix
