#pragma once

#include "framework/actionlists/ActiveList.h"

namespace Ovix
{

class Action;

/// The persistent records of the run-time copies of assets: which copies run, which are queued for skipping, and
/// which assets are paused with the places and parameter values to resume from. The paused ones go into save games.
class ActionListAssetManager final : public Component
{
public:
    ActiveLists activeLists;

    /// Unless the asset may run several copies, or with `removeMultipleInstances`, the asset's records go first; a
    /// copy whose record goes is displaced.
    void AddToList(Ref<RuntimeActionList> runtimeActionList, Ref<ActionListAsset> asset, bool addToSkipQueue,
                   int startIndex, bool removeMultipleInstances = false);
    bool IsListRunning(Ref<ActionListAsset> asset) const;
    int GetNumInstances(Ref<ActionListAsset> asset) const;
    /// Resets every record of the asset; the records stay.
    void DestroyAssetList(Ref<ActionListAsset> asset);
    /// The number of copies ended. One copy of a multi-copy asset unless `forceEndAll`; copies that hold
    /// `actionToIgnore` are spared.
    int EndAssetList(Ref<ActionListAsset> asset, const Action* actionToIgnore = nullptr, bool forceEndAll = false);
    void EndAssetList(Ref<RuntimeActionList> runtimeActionList);
    void AssignResumeIndices(Ref<ActionListAsset> asset, const std::vector<int>& indices);
    std::vector<Ref<RuntimeActionList>> Pause(Ref<ActionListAsset> asset);
    /// Resumes the paused records of the asset, each once; runs it from the start when there are none.
    void Resume(Ref<ActionListAsset> asset, bool rerunPausedActions);
    void PurgeLists();

    /// The paused copies, records joined by "|".
    std::string GetSaveData();
    void LoadData(std::string_view text);
    /// For the status window: a heading and a line for each running record, or "" when none runs.
    std::string DrawStatus() const;

    /// A new copy on an object made from the "RuntimeActionList" template, named after the asset, with " " and the
    /// number of running copies appended when some run.
    static Ref<RuntimeActionList> MakeCopy(Ref<ActionListAsset> asset, int runningCount);

    const ActiveLists& GetActiveLists() const { return activeLists; }

    static void Describe(TypeBuilder<ActionListAssetManager>& type);

private:
    /// The record of the list, or null.
    std::shared_ptr<ActiveList> RecordOf(Ref<ActionList> list) const;
    void Remove(const std::shared_ptr<ActiveList>& record);

    friend class ActionListManager;
    friend class RuntimeActionList;
};

} // namespace Ovix
