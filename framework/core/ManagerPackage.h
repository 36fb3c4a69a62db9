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

/// A set of the eight managers that can be made the game's designer data in one step.
class ManagerPackage final : public Asset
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

    bool IsFullyAssigned() const;
    /// Copies every manager that is set into the References asset, and says how many.
    void AssignManagers() const;

    static void Describe(TypeBuilder<ManagerPackage>& type);
};

} // namespace Ovix
