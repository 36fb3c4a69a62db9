/*
 * Lists the fields of the References asset for the engine's type description and registers the
 * type. It holds no logic of its own: ManagerPackage fills the manager fields, and
 * MultiSceneChecker tests them before the framework starts.
 */
#include "framework/core/References.h"

#include "framework/actionlists/ActionsManager.h"
#include "framework/core/SceneManager.h"
#include "framework/core/SettingsManager.h"
#include "framework/core/VariablesManager.h"
#include "framework/gameplay/InventoryManager.h"
#include "framework/interface/CursorManager.h"
#include "framework/interface/MenuManager.h"
#include "framework/interface/SpeechManager.h"

namespace Ovix
{

void References::Describe(TypeBuilder<References>& type)
{
    // A field added to the class has to be added here too, or the description will lack it.
    type.Field("actionsManager", &References::actionsManager)
        .Field("sceneManager", &References::sceneManager)
        .Field("settingsManager", &References::settingsManager)
        .Field("inventoryManager", &References::inventoryManager)
        .Field("variablesManager", &References::variablesManager)
        .Field("speechManager", &References::speechManager)
        .Field("cursorManager", &References::cursorManager)
        .Field("menuManager", &References::menuManager)
        .Field("viewingMenuManager", &References::viewingMenuManager);
}
ENGINE_REGISTER(References);

} // namespace Ovix
