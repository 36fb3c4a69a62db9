/*
 * Keeps track of lists through two sets of records, the scene's own in activeLists and those of
 * the asset manager, and consults both for questions about gameplay and skipping. A list enters
 * through AddToList, which settles whether it joins the skip queue. When a list ends, the end
 * event clears the queue if gameplay is free and then purges the records that are no longer
 * necessary. A purge may ask for an autosave, which waits in saveAfterCutscene while gameplay is
 * blocked and is made on entering the normal game state. A skip by the player goes through
 * EndCutscene, which relies on its order: event, sounds, player, then the records.
 */
#include "framework/actionlists/ActionListManager.h"

#include "framework/actionlists/ActionList.h"
#include "framework/actionlists/ActionListAsset.h"
#include "framework/actionlists/ActionListAssetManager.h"
#include "framework/actionlists/Cutscene.h"
#include "framework/actionlists/RuntimeActionList.h"
#include "framework/audio/Sound.h"
#include "framework/camera/MainCamera.h"
#include "framework/characters/Player.h"
#include "framework/characters/PlayerPrefab.h"
#include "framework/core/AdvGame.h"
#include "framework/core/EventManager.h"
#include "framework/core/GlobalVariables.h"
#include "framework/core/LocalVariables.h"
#include "framework/core/OvixDebug.h"
#include "framework/core/SceneSettings.h"
#include "framework/core/SettingsManager.h"
#include "framework/core/VaraZirizev.h"
#include "framework/save/SaveSystem.h"
#include "framework/save/SubScene.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Scene.h"

#include <algorithm>

namespace Ovix
{

namespace
{

/// Frames of black-out when a cutscene is skipped, while the skipped steps settle.
constexpr int skipBlackOutFrames = 4;

Ref<ActionListAssetManager> AssetManager()
{
    return VaraZirizev::GetActionListAssetManager();
}

/// The asset manager's records, or none.
ActiveLists AssetRecords()
{
    const Ref<ActionListAssetManager> manager = AssetManager();
    // The vector is a copy, but its pointers lead to the manager's own records: a caller can
    // change a record through it, while additions and removals in the manager do not disturb a
    // loop over it. Without a manager it is empty, so callers need no null check.
    return manager ? manager->activeLists : ActiveLists();
}

bool Contains(const ActionSteps& actions, const Action* action)
{
    // Compares addresses, so only the very same step object counts, not one with equal settings.
    return std::any_of(actions.begin(), actions.end(), [&](const auto& each) { return each.get() == action; });
}

bool BlocksGameplay(const ActiveList& record, const Action* actionToIgnore)
{
    if (!record.IsRunning())
        return false;
    // The list is used without a null check from here on, which relies on a running record having
    // one.
    const Ref<ActionList> list = record.actionList;
    if (list->actionListType != ActionListType::PauseGameplay)
        return false;
    // A list that holds the ignored action is passed over, so a step can ask whether anything
    // besides its own list blocks gameplay.
    return !actionToIgnore || !Contains(list->GetActions(), actionToIgnore);
}

bool IsSkippableRecord(const ActiveList& record)
{
    if (!record.IsRunning())
        return false;
    // For a record with an asset, the asset's setting decides and the list's own is not looked at.
    if (const Ref<ActionListAsset> asset = record.actionListAsset)
        return asset->IsSkippable();
    return record.actionList->IsSkippable();
}

} // namespace

void ActionListManager::AddToList(Ref<ActionList> list, bool addToSkipQueue, int startIndex)
{
    // Old records must go before the queue is examined. If this list were the only queued one and
    // its record stayed, HasSkipQueue would still find a queue; with the record gone, the restart
    // begins a new one and notes the player afresh.
    std::erase_if(activeLists, [&](const auto& record) { return record->IsFor(list); });
    const bool queued = CanAddToSkipQueue(list, addToSkipQueue);
    activeLists.push_back(std::make_shared<ActiveList>(list, queued, startIndex));
}

// Changes state although it reads like a question: when it starts a queue, it also notes the
// current player for RestoreQueuedPlayer.
bool ActionListManager::CanAddToSkipQueue(Ref<ActionList> list, bool originalValue)
{
    if (!list || !list->IsSkippable())
        return false;
    // Once a queue exists, the caller's wish counts; without one, the answer below is true even
    // for a caller that passed false.
    if (HasSkipQueue())
        return originalValue;

    if (const Ref<Player> player = VaraZirizev::GetPlayer())
    {
        // The ID is left at its former value when there is no player, so noPlayerOnStartQueue has
        // to be checked before the ID is used.
        playerIDOnStartQueue = player->id;
        noPlayerOnStartQueue = false;
    }
    else
        noPlayerOnStartQueue = true;
    return true;
}

bool ActionListManager::HasSkipQueue() const
{
    // Both conditions are needed: a record still marked for the queue but no longer running does
    // not keep the queue open.
    const auto queued = [](const auto& record) { return record->IsRunning() && record->inSkipQueue; };
    if (std::any_of(activeLists.begin(), activeLists.end(), queued))
        return true;
    const ActiveLists assetRecords = AssetRecords();
    return std::any_of(assetRecords.begin(), assetRecords.end(), queued);
}

std::shared_ptr<ActiveList> ActionListManager::FirstRecordOf(Ref<ActionList> list) const
{
    if (!list)
        return nullptr;
    if (const Ref<RuntimeActionList> copy = list.As<RuntimeActionList>())
    {
        // A copy's record, else any record of its asset.
        const ActiveLists assetRecords = AssetRecords();
        // Two passes, so that the copy's own record wins even when a record of another copy of the
        // asset stands earlier in the vector.
        for (const auto& record : assetRecords)
            if (record->IsFor(list))
                return record;
        for (const auto& record : assetRecords)
            if (record->IsFor(copy->assetSource))
                return record;
        return nullptr;
    }
    for (const auto& record : activeLists)
        if (record->IsFor(list))
            return record;
    return nullptr;
}

bool ActionListManager::IsListRunning(Ref<ActionList> list) const
{
    if (!list)
        return false;
    const auto running = [&](const auto& record) { return record->IsFor(list) && record->IsRunning(); };
    if (list.As<RuntimeActionList>())
    {
        // There is no fallback to the asset here, unlike in FirstRecordOf: the record has to be
        // for this very list.
        const ActiveLists assetRecords = AssetRecords();
        return std::any_of(assetRecords.begin(), assetRecords.end(), running);
    }
    return std::any_of(activeLists.begin(), activeLists.end(), running);
}

bool ActionListManager::IsListRegistered(Ref<ActionList> list) const
{
    if (!list)
        return false;
    // Any state counts, so a paused list is registered while IsListRunning says no.
    const auto registered = [&](const auto& record) { return record->IsFor(list); };
    if (list.As<RuntimeActionList>())
    {
        const ActiveLists assetRecords = AssetRecords();
        return std::any_of(assetRecords.begin(), assetRecords.end(), registered);
    }
    return std::any_of(activeLists.begin(), activeLists.end(), registered);
}

bool ActionListManager::CanResetSkipVars(Ref<ActionList> list) const
{
    const std::shared_ptr<ActiveList> record = FirstRecordOf(list);
    // A list without a record has nothing to object with, so the answer is yes.
    return !record || record->CanResetSkipVars();
}

bool ActionListManager::IsGameplayBlocked(const Action* actionToIgnore, bool showSaveDebug) const
{
    for (const auto& record : activeLists)
        if (BlocksGameplay(*record, actionToIgnore))
        {
            // The search stops at the first blocking record, so at most one warning is logged per
            // call, and scene lists are named before asset lists.
            if (showSaveDebug)
                OvixDebug::LogWarning("Cannot save at this time - the ActionList '" +
                                          record->actionList->GetGameObject()->Name() + "' is blocking gameplay.",
                                      record->actionList);
            return true;
        }
    for (const auto& record : AssetRecords())
        if (BlocksGameplay(*record, actionToIgnore))
        {
            if (showSaveDebug)
                OvixDebug::LogWarning("Cannot save at this time - the ActionListAsset '" +
                                          record->actionList->GetGameObject()->Name() + "' is blocking gameplay.",
                                      record->actionList);
            return true;
        }
    return false;
}

bool ActionListManager::IsGameplayBlockedAndUnfrozen() const
{
    const auto unfrozen = [](const auto& record) { return record->IsRunning() && record->CanUnfreezePauseMenus(); };
    if (std::any_of(activeLists.begin(), activeLists.end(), unfrozen))
        return true;
    const ActiveLists assetRecords = AssetRecords();
    return std::any_of(assetRecords.begin(), assetRecords.end(), unfrozen);
}

bool ActionListManager::IsInSkippableCutscene() const
{
    // A skippable list running in the background is not enough; something has to block gameplay
    // first. The blocking list and the skippable one may differ: a blocking list that cannot be
    // skipped, together with a skippable background list, still gives true.
    if (!IsGameplayBlocked(nullptr, false))
        return false;
    if (HasSkipQueue())
        return true;
    if (std::any_of(activeLists.begin(), activeLists.end(), [](const auto& r) { return IsSkippableRecord(*r); }))
        return true;
    const ActiveLists assetRecords = AssetRecords();
    return std::any_of(assetRecords.begin(), assetRecords.end(), [](const auto& r) { return IsSkippableRecord(*r); });
}

void ActionListManager::EndCutscene()
{
    if (!IsInSkippableCutscene())
        return;

    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    if (settings && settings->blackOutWhenSkipping)
        if (const Ref<MainCamera> mainCamera = VaraZirizev::GetMainCamera())
            mainCamera->ForceOverlayForFrames(skipBlackOutFrames);
    // Raised before any record is reset or skipped, so listeners still find the lists as they were
    // when the player skipped.
    if (const Ref<EventManager> events = VaraZirizev::GetEventManager())
        events->Call_OnSkipCutscene();

    // Every sound of the loaded scenes, also one whose component is switched off while its clip plays on.
    for (const Ref<Sound>& sound : Engine::FindObjectsOfType<Sound>())
    {
        const Ref<Engine::AudioSource> source = sound->GetAudioSource();
        // Music and looping sources play on; only sounds that would end by themselves are cut
        // short.
        if (source && sound->soundType != SoundType::Music && !source->loop)
            sound->Stop();
    }

    // Comes before the records are handled, so whatever skipping runs finds the player with whom
    // the queue began, if a switch back is possible.
    RestoreQueuedPlayer();

    // Sorted first, since resetting and skipping change the record lists.
    ActiveLists resetGroup;
    ActiveLists skipGroup;
    // Copying the shared pointers also keeps each record alive until the end of this method, even
    // if it is dropped from its manager meanwhile.
    ActiveLists all = activeLists;
    const ActiveLists assetRecords = AssetRecords();
    all.insert(all.end(), assetRecords.begin(), assetRecords.end());
    for (const auto& record : all)
    {
        const Ref<ActionList> list = record->actionList;
        // Take A in the queue, B skippable but outside it, and C not skippable: only B is reset,
        // while A and C go to the skip group. A record without a list goes there too.
        const bool reset = !record->inSkipQueue && list && list->IsSkippable();
        (reset ? resetGroup : skipGroup).push_back(record);
    }
    // All resets come before the first skip, so the lists outside the queue are dealt with before
    // any queued one is skipped.
    for (const auto& record : resetGroup)
        record->Reset(true);
    for (const auto& record : skipGroup)
        record->Skip();
}

void ActionListManager::RestoreQueuedPlayer()
{
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    if (!settings || settings->playerSwitching != PlayerSwitching::Allow)
        return;
    // A queue begun without a player, or a negative ID, leaves nobody to return to.
    if (noPlayerOnStartQueue || playerIDOnStartQueue < 0)
        return;
    const Ref<Player> player = VaraZirizev::GetPlayer();
    if (player && player->id == playerIDOnStartQueue)
        return;
    if (!settings->GetPlayerPrefab(playerIDOnStartQueue))
        return;
    // Only players found in the loaded scenes can take over; if none has the ID, the current
    // player stays. With 2 noted and player 0 active, player 0 is halted and player 2 set.
    for (const Ref<Player>& candidate : Engine::FindObjectsOfType<Player>())
        if (candidate->id == playerIDOnStartQueue)
        {
            // Has to precede SetPlayer, after which GetPlayer would no longer give the player to
            // be halted.
            if (const Ref<Player> current = VaraZirizev::GetPlayer())
                current->Halt(true);
            VaraZirizev::SetPlayer(candidate);
            return;
        }
}

void ActionListManager::EndList(Ref<ActionList> list)
{
    for (const auto& record : activeLists)
        if (record->IsFor(list))
        {
            // The overload takes the pointer by value, which keeps the record alive while it ends.
            // Returning at once matters because ending a list may alter activeLists and invalidate
            // the loop.
            EndList(record);
            return;
        }
}

void ActionListManager::EndList(std::shared_ptr<ActiveList> activeList)
{
    if (!activeList)
        return;
    activeList->Reset(false);
    if (activeList->GetConversationOnEnd())
    {
        // Clears the queue before the conversation starts, so the conversation does not inherit
        // it. While another list still blocks gameplay, the call changes nothing.
        ResetSkipVars(false);
        activeList->RunConversation();
    }
}

void ActionListManager::AssignResumeIndices(Ref<ActionList> list, const std::vector<int>& indices)
{
    // Goes on after a match, so every record of the list receives the indices.
    for (const auto& record : activeLists)
        if (record->IsFor(list))
            record->SetResumeIndices(indices);
}

void ActionListManager::Resume(Ref<ActionList> list, bool rerunPausedActions)
{
    if (!list || IsListRunning(list))
        return;
    for (const auto& record : activeLists)
        if (record->IsFor(list))
        {
            // The loop variable only refers to an element of the vector; this copy keeps the
            // record valid if resuming alters activeLists.
            const std::shared_ptr<ActiveList> held = record;
            held->Resume({}, rerunPausedActions);
            return;
        }
    // No record means nothing to resume from, so the list is started in the usual way.
    list->Interact();
}

void ActionListManager::KillAllLists()
{
    // Loops over a copy, since a reset may change activeLists. The asset records are fetched only
    // after this loop, so changes it causes there are taken into account.
    for (const auto& record : ActiveLists(activeLists))
        record->Reset(true);
    for (const auto& record : AssetRecords())
        record->Reset(true);
}

void ActionListManager::KillAll()
{
    if (const Ref<ActionListManager> manager = VaraZirizev::GetActionListManager())
        manager->KillAllLists();
}

void ActionListManager::KillAllFromScene(int sceneIndex)
{
    for (const auto& record : ActiveLists(activeLists))
    {
        const Ref<ActionList> list = record->actionList;
        // Records of assets are left alone; only lists placed in a scene can belong to the one
        // that closes.
        if (!list || record->actionListAsset)
            continue;
        const Ref<Engine::Scene> scene = list->GetGameObject()->GetScene();
        if (scene && scene->BuildIndex() == sceneIndex)
            record->Reset(true);
    }
}

void ActionListManager::VariableChanged()
{
    // Only a request: the scene's list starts in OnEnterGameState, so several changes before then
    // lead to one run.
    playCutsceneOnVarChange = true;
}

void ActionListManager::ResetSkipVars(bool ignoreBlockCheck)
{
    if (!ignoreBlockCheck && IsGameplayBlocked())
        return;
    ignoreNextConversationSkip = false;
    // The records stay and only lose their mark, so the next skippable list to start opens a new
    // queue.
    for (const auto& record : activeLists)
        record->inSkipQueue = false;
    for (const auto& record : AssetRecords())
        record->inSkipQueue = false;
    // Backed up together with the clearing of the queue, so the backups hold the values that the
    // cleared lists left behind.
    GlobalVariables::BackupAll();
    if (const Ref<LocalVariables> localVariables = VaraZirizev::GetLocalVariables())
        localVariables->BackupAllValues();
}

void ActionListManager::PurgeLists()
{
    bool autosave = false;
    std::erase_if(activeLists, [&](const std::shared_ptr<ActiveList>& record) {
        if (record->IsNecessary())
            return false;
        // Has to be asked here, while the record still exists. If a save is already waiting in
        // saveAfterCutscene, that one covers this list as well.
        if (!autosave && !saveAfterCutscene && record->actionList && record->actionList->autosaveAfter)
            autosave = true;
        return true;
    });
    if (const Ref<ActionListAssetManager> manager = AssetManager())
        manager->PurgeLists();

    if (!autosave)
        return;
    // Checked after the purge, against the records that remain. If a list with autosaveAfter ends
    // while another still blocks gameplay, the flag is set and OnEnterGameState saves later.
    if (IsGameplayBlocked())
        saveAfterCutscene = true;
    else
        Autosave();
}

void ActionListManager::Autosave()
{
    SaveSystem::SaveAutoSave();
}

std::string ActionListManager::GetSaveData(Ref<SubScene> subScene)
{
    // Purged first, so that only records still necessary are written.
    PurgeLists();
    std::string text;
    for (std::size_t i = 0; i < activeLists.size(); ++i)
    {
        // The bar depends on position, not content: three records give two bars even if one of
        // them adds no text.
        if (i > 0)
            text += '|';
        text += activeLists[i]->GetSaveData(subScene);
    }
    return text;
}

void ActionListManager::LoadData(std::string_view text, Ref<SubScene> subScene)
{
    // Requests from before the load are dropped, even when there is no text to read.
    playCutsceneOnVarChange = false;
    saveAfterCutscene = false;
    // Data of a sub-scene is added to the records present; only a load without one replaces them.
    if (!subScene)
        activeLists.clear();
    if (text.empty())
        return;
    for (const std::string_view piece : Text::Split(text, '|'))
    {
        auto record = std::make_shared<ActiveList>();
        // A piece that cannot be loaded is left out, and the rest still load.
        if (record->LoadData(piece, subScene))
            activeLists.push_back(std::move(record));
    }
}

std::string ActionListManager::DrawStatus() const
{
    std::string lines;
    for (const auto& record : activeLists)
        if (record->IsRunning())
            Text::AppendPart(lines, "\n", record->ShowGUI());
    return lines.empty() ? "" : "ActionLists running:\n" + lines;
}

void ActionListManager::OnEnable()
{
    Listen(EventManager::OnEndActionList, &ActionListManager::OnEndActionList);
    Listen(EventManager::OnEnterGameState, &ActionListManager::OnEnterGameState);
    Listen(EventManager::OnManuallyTurnOvixOff, &ActionListManager::OnManuallyTurnOvixOff);
}

void ActionListManager::OnEndActionList(Ref<ActionList>, Ref<ActionListAsset>, bool)
{
    if (!IsGameplayBlocked())
        ResetSkipVars(false);
    // Follows the clearing of the queue, so the purge judges records by their new marks.
    PurgeLists();
}

void ActionListManager::OnEnterGameState(GameState state)
{
    if (state == GameState::Normal && saveAfterCutscene)
    {
        // Cleared before saving, so entering the normal state again does not save twice for one
        // request.
        saveAfterCutscene = false;
        Autosave();
    }
    if ((state != GameState::Normal && state != GameState::DialogOptions) || !playCutsceneOnVarChange)
        return;
    // Cleared before the list starts, so a variable changed by that list counts as a new request.
    // It is also cleared when the scene has nothing to run.
    playCutsceneOnVarChange = false;
    const Ref<SceneSettings> sceneSettings = VaraZirizev::GetSceneSettings();
    if (!sceneSettings)
        return;
    if (sceneSettings->actionListSource == ActionListSource::InScene)
    {
        if (const Ref<Cutscene> cutscene = sceneSettings->cutsceneOnVarChange)
            cutscene->Interact();
    }
    else if (const Ref<ActionListAsset> asset = sceneSettings->actionListAssetOnVarChange)
        AdvGame::RunActionListAsset(asset);
}

void ActionListManager::OnManuallyTurnOvixOff()
{
    KillAllLists();
}

void ActionListManager::Describe(TypeBuilder<ActionListManager>& type)
{
    // The text names stand apart from the members, so renaming a member does not change its name
    // here.
    type.Field("ignoreNextConversationSkip", &ActionListManager::ignoreNextConversationSkip)
        .Field("playCutsceneOnVarChange", &ActionListManager::playCutsceneOnVarChange)
        .Field("saveAfterCutscene", &ActionListManager::saveAfterCutscene)
        .Field("playerIDOnStartQueue", &ActionListManager::playerIDOnStartQueue)
        .Field("noPlayerOnStartQueue", &ActionListManager::noPlayerOnStartQueue)
        .Field("activeLists", &ActionListManager::activeLists);
}
ENGINE_REGISTER(ActionListManager);

} // namespace Ovix
