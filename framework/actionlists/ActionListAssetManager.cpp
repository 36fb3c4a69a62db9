/*
 * Keeps the ActiveList records of asset runs, both running and paused, and writes them to and
 * reads them from save text. A new run is recorded after earlier records that may not stand beside
 * it are cleared; pausing stores parameter data in the record, and resuming trades that record for
 * a new copy that goes on from it. Ending a list is left to the ActionListManager where there is
 * one. Loops that may end or remove records walk a copy of the container, whose shared pointers
 * also keep removed records alive until the loop is over.
 */
#include "framework/actionlists/ActionListAssetManager.h"

#include "framework/actionlists/ActionList.h"
#include "framework/actionlists/ActionListAsset.h"
#include "framework/actionlists/ActionListManager.h"
#include "framework/actionlists/RuntimeActionList.h"
#include "framework/core/AdvGame.h"
#include "framework/core/OvixDebug.h"
#include "framework/core/VaraZirizev.h"

#include "engine/assets/Assets.h"

#include <algorithm>

namespace Ovix
{

namespace
{

// Compares addresses, not contents. Copies of a multi-copy asset run their own clones, so an
// action picks out the one copy that holds it. A null action or a record without a list gives
// false.
bool Holds(const ActiveList& record, const Action* action)
{
    const Ref<ActionList> list = record.actionList;
    if (!action || !list)
        return false;
    const ActionSteps& actions = list->GetActions();
    return std::any_of(actions.begin(), actions.end(), [&](const auto& each) { return each.get() == action; });
}

} // namespace

void ActionListAssetManager::AddToList(Ref<RuntimeActionList> runtimeActionList, Ref<ActionListAsset> asset,
                                       bool addToSkipQueue, int startIndex, bool removeMultipleInstances)
{
    if (!asset)
        return;
    // A multi-copy asset keeps its earlier records unless the caller asks for their removal; a
    // single-copy asset gives them up each time.
    if (!asset->canRunMultipleInstances || removeMultipleInstances)
    {
        for (const auto& record : ActiveLists(activeLists))
        {
            if (!record->IsFor(asset))
                continue;
            const Ref<RuntimeActionList> copy = record->actionList.As<RuntimeActionList>();
            // Multi-copy records are reset; for a single-copy asset, another live copy is
            // displaced instead. If the record already belongs to the copy being added, that copy
            // is left alone and just its record is replaced.
            if (asset->canRunMultipleInstances)
                record->Reset(false);
            else if (copy && copy != runtimeActionList)
                // The old copy runs the very action objects that the new one is about to run.
                copy->Displace();
            Remove(record);
        }
    }
    const Ref<ActionListManager> manager = VaraZirizev::GetActionListManager();
    // Without an ActionListManager the run is still recorded, but outside the skip queue.
    const bool queued = manager && manager->CanAddToSkipQueue(runtimeActionList, addToSkipQueue);
    activeLists.push_back(std::make_shared<ActiveList>(runtimeActionList, queued, startIndex));
}

bool ActionListAssetManager::IsListRunning(Ref<ActionListAsset> asset) const
{
    return GetNumInstances(asset) > 0;
}

int ActionListAssetManager::GetNumInstances(Ref<ActionListAsset> asset) const
{
    // Paused records don't count: three records of which one is paused give 2.
    return static_cast<int>(std::count_if(activeLists.begin(), activeLists.end(), [&](const auto& record) {
        return record->IsFor(asset) && record->IsRunning();
    }));
}

// The records stay in the container after the reset; PurgeLists drops them once they are no longer
// necessary.
void ActionListAssetManager::DestroyAssetList(Ref<ActionListAsset> asset)
{
    for (const auto& record : ActiveLists(activeLists))
        if (record->IsFor(asset))
            record->Reset(true);
}

// Returns how many running records were ended. Take a multi-copy asset with records paused,
// running, running: without forceEndAll the first two are ended, the loop stops and the result is
// 1; with it all three are ended and the result is 2. The record whose list holds actionToIgnore
// is passed over.
int ActionListAssetManager::EndAssetList(Ref<ActionListAsset> asset, const Action* actionToIgnore, bool forceEndAll)
{
    if (!asset)
        return 0;
    const Ref<ActionListManager> manager = VaraZirizev::GetActionListManager();
    int ended = 0;
    for (const auto& record : ActiveLists(activeLists))
    {
        // Ending one record can take others out of the container while the loop's copy still holds
        // them; those must not be ended again.
        const bool stillListed = std::find(activeLists.begin(), activeLists.end(), record) != activeLists.end();
        if (!stillListed || !record->IsFor(asset) || Holds(*record, actionToIgnore))
            continue;
        // Read before the record is ended, since the count and the early stop below depend on the
        // state it had until now.
        const bool wasRunning = record->IsRunning();
        record->ClearNecessity();
        if (manager)
            manager->EndList(record);
        else
            record->Reset(false);
        // Asked only after necessity was cleared and the list ended, so a record that is still
        // necessary here is kept rather than lost.
        if (record->IsNecessary())
            OvixDebug::LogWarning("Ended asset " + asset->Name() + ", but ActiveList data is retained.", asset);
        else
            Remove(record);
        if (!wasRunning)
            continue;
        ++ended;
        if (asset->canRunMultipleInstances && !forceEndAll)
            break;
    }
    return ended;
}

// Ends the one copy given and leaves its record listed, unlike the overload for an asset. A copy
// without a record is ignored.
void ActionListAssetManager::EndAssetList(Ref<RuntimeActionList> runtimeActionList)
{
    const std::shared_ptr<ActiveList> record = RecordOf(runtimeActionList);
    if (!record)
        return;
    if (const Ref<ActionListManager> manager = VaraZirizev::GetActionListManager())
        manager->EndList(record);
    else
        record->Reset(false);
}

void ActionListAssetManager::AssignResumeIndices(Ref<ActionListAsset> asset, const std::vector<int>& indices)
{
    for (const auto& record : activeLists)
        if (record->IsFor(asset))
            record->SetResumeIndices(indices);
}

std::vector<Ref<RuntimeActionList>> ActionListAssetManager::Pause(Ref<ActionListAsset> asset)
{
    std::vector<Ref<RuntimeActionList>> paused;
    for (const auto& record : ActiveLists(activeLists))
    {
        if (!record->IsFor(asset))
            continue;
        const Ref<RuntimeActionList> copy = record->actionList.As<RuntimeActionList>();
        if (!copy)
            continue;
        copy->Pause();
        // Stored in the record because resuming builds a new copy from the record, not from the
        // paused one.
        record->UpdateParameterData();
        paused.push_back(copy);
    }
    return paused;
}

// Gives paused records new copies: one for a single-copy asset, all of them for a multi-copy
// asset. If none was resumed and no copy is running, the asset starts from its first action
// instead. A single-copy asset that is already running is left as it is.
void ActionListAssetManager::Resume(Ref<ActionListAsset> asset, bool rerunPausedActions)
{
    if (!asset)
        return;
    if (IsListRunning(asset) && !asset->canRunMultipleInstances)
        return;

    bool resumed = false;
    for (const auto& record : ActiveLists(activeLists))
    {
        // A running copy goes on by itself; only paused records are resumed.
        if (!record->IsFor(asset) || record->IsRunning())
            continue;
        const Ref<RuntimeActionList> copy = MakeCopy(asset, GetNumInstances(asset));
        if (!copy)
            break;
        // The copy needs its actions before the record can resume it at the stored indices.
        copy->DownloadActions(asset, record->conversationOnEnd, record->startIndex, false, record->inSkipQueue, true);
        // Resuming adds a record of its own, so this one has done its work.
        Remove(record);
        // The record has left the container but is still held by the loop's copy, so its data can
        // be read here.
        record->Resume(copy, rerunPausedActions);
        resumed = true;
        if (!asset->canRunMultipleInstances)
            break;
    }
    // Copies that already run are no reason to start another.
    if (resumed || IsListRunning(asset))
        return;

    OvixDebug::LogWarning("No resume data found for '" + asset->Name() + "' - running from start.", asset);
    AdvGame::RunActionListAsset(asset);
}

void ActionListAssetManager::PurgeLists()
{
    std::erase_if(activeLists, [](const auto& record) { return !record->IsNecessary(); });
}

std::string ActionListAssetManager::GetSaveData()
{
    // Purged first, so that records no longer needed don't reach the save text.
    PurgeLists();
    std::string text;
    for (std::size_t i = 0; i < activeLists.size(); ++i)
    {
        const std::string recordText = activeLists[i]->GetSaveData({});
        if (recordText.empty())
            continue;
        text += recordText;
        if (i + 1 < activeLists.size())
            text += '|';
    }
    return text;
}

void ActionListAssetManager::LoadData(std::string_view text)
{
    // Cleared before the test for empty text, so loading an empty save leaves no records from the
    // current session. A piece that can't be read is skipped and the others still load.
    activeLists.clear();
    if (text.empty())
        return;
    for (const std::string_view piece : Text::Split(text, '|'))
    {
        auto record = std::make_shared<ActiveList>();
        if (record->LoadData(piece))
            activeLists.push_back(std::move(record));
    }
}

std::string ActionListAssetManager::DrawStatus() const
{
    std::string lines;
    for (const auto& record : activeLists)
        if (record->IsRunning())
            Text::AppendPart(lines, "\n", record->ShowGUI());
    return lines.empty() ? "" : "ActionList Assets running:\n" + lines;
}

std::shared_ptr<ActiveList> ActionListAssetManager::RecordOf(Ref<ActionList> list) const
{
    for (const auto& record : activeLists)
        if (record->IsFor(list))
            return record;
    return nullptr;
}

// Matches the pointer, so another record of the same asset stays. Removing a record that is no
// longer listed does nothing.
void ActionListAssetManager::Remove(const std::shared_ptr<ActiveList>& record)
{
    std::erase(activeLists, record);
}

// Returns null after logging an error if the template or its component is missing. The asset must
// not be null.
Ref<RuntimeActionList> ActionListAssetManager::MakeCopy(Ref<ActionListAsset> asset, int runningCount)
{
    const Ref<GameObject> original = Engine::Resources::Load<GameObject>("RuntimeActionList");
    if (!original)
    {
        OvixDebug::LogError("Cannot run the ActionList asset '" + asset->Name() +
                            "' - no \"RuntimeActionList\" template was found among the resources.");
        return {};
    }
    const Ref<GameObject> object = Engine::Instantiate(original);
    // An asset named Door gives "Door" when no copy is running and "Door 2" when two are.
    object->SetName(runningCount > 0 ? asset->Name() + " " + Text::FromInt(runningCount) : asset->Name());
    const Ref<RuntimeActionList> copy = object->GetComponent<RuntimeActionList>();
    if (!copy)
    {
        OvixDebug::LogError("The \"RuntimeActionList\" template has no RuntimeActionList component.");
        // Without the component the new object is of no use, so it is destroyed rather than left
        // in the scene.
        Engine::Destroy(object);
    }
    return copy;
}

void ActionListAssetManager::Describe(TypeBuilder<ActionListAssetManager>& type)
{
    type.Field("activeLists", &ActionListAssetManager::activeLists);
}
ENGINE_REGISTER(ActionListAssetManager);

} // namespace Ovix
