#pragma once

#include "framework/actionlists/ActiveList.h"
#include "framework/core/GameState.h"

namespace Ovix
{

class Action;

/// The scene's records of the lists that run, wait in the skip queue or are paused. It answers whether a list runs,
/// whether gameplay is blocked and whether the player may skip; it skips or stops the lists when the player skips,
/// saves the paused ones, makes the autosave a list asks for once gameplay is free, and starts the scene's list for
/// variable changes. Run-time copies of assets are recorded by the ActionListAssetManager, which it consults.
class ActionListManager final : public Component
{
public:
    bool ignoreNextConversationSkip = false;
    bool playCutsceneOnVarChange = false;
    bool saveAfterCutscene = false;
    int playerIDOnStartQueue = 0;
    bool noPlayerOnStartQueue = false;
    ActiveLists activeLists;

    /// Replaces the list's records with a new running one.
    void AddToList(Ref<ActionList> list, bool addToSkipQueue, int startIndex);
    /// The first skippable list to start while no queue exists starts one, whatever its caller asked.
    bool CanAddToSkipQueue(Ref<ActionList> list, bool originalValue);
    bool HasSkipQueue() const;
    /// For a run-time copy, the asset manager's records are searched.
    bool IsListRunning(Ref<ActionList> list) const;
    bool IsListRegistered(Ref<ActionList> list) const;
    bool CanResetSkipVars(Ref<ActionList> list) const;
    /// A running list of type PauseGameplay that does not hold `actionToIgnore`.
    bool IsGameplayBlocked(const Action* actionToIgnore = nullptr, bool showSaveDebug = false) const;
    /// A running asset list that may run over pause menus, started while the game was paused.
    bool IsGameplayBlockedAndUnfrozen() const;
    bool IsInSkippableCutscene() const;
    /// The player skips.
    void EndCutscene();
    void EndList(Ref<ActionList> list);
    void EndList(std::shared_ptr<ActiveList> activeList);
    void AssignResumeIndices(Ref<ActionList> list, const std::vector<int>& indices);
    void Resume(Ref<ActionList> list, bool rerunPausedActions);
    void KillAllLists();
    static void KillAll();
    /// Ends the scene lists of a sub-scene that closes.
    void KillAllFromScene(int sceneIndex);
    void VariableChanged();
    void ResetSkipVars(bool ignoreBlockCheck = false);
    void ResetSkippableData() { ResetSkipVars(true); }
    void PurgeLists();

    /// The paused lists of one scene (the active one without a sub-scene), records joined by "|".
    std::string GetSaveData(Ref<SubScene> subScene = {});
    void LoadData(std::string_view text, Ref<SubScene> subScene = {});
    /// For the status window: a heading and a line for each running record, or "" when none runs.
    std::string DrawStatus() const;

    const ActiveLists& GetActiveLists() const { return activeLists; }

    void OnEnable() override;

    static void Describe(TypeBuilder<ActionListManager>& type);

private:
    void OnEndActionList(Ref<ActionList> list, Ref<ActionListAsset> asset, bool isSkipping);
    void OnEnterGameState(GameState state);
    void OnManuallyTurnOvixOff();
    void RestoreQueuedPlayer();
    void Autosave();
    std::shared_ptr<ActiveList> FirstRecordOf(Ref<ActionList> list) const;
};

} // namespace Ovix
