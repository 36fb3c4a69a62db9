#pragma once

#include "framework/core/Vocabulary.h"

namespace Ovix
{

class ActionsManager;
class SceneManager;
class SettingsManager;
class InventoryManager;
class VariablesManager;
class SpeechManager;
class CursorManager;
class MenuManager;

/// The designer data of the game: the one asset, "References" among the resources, that names the eight managers.
class References final : public Asset
{
public:
    Ref<ActionsManager> actionsManager;
    Ref<SceneManager> sceneManager;
    Ref<SettingsManager> settingsManager;
    Ref<InventoryManager> inventoryManager;
    Ref<VariablesManager> variablesManager;
    Ref<SpeechManager> speechManager;
    Ref<CursorManager> cursorManager;
    Ref<MenuManager> menuManager;
    /// Editor state; not read while the game runs.
    bool viewingMenuManager = false;

    static void Describe(TypeBuilder<References>& type);
};

} // namespace Ovix
