#pragma once

#include "framework/core/Vocabulary.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Ovix
{

class ActionList;
class ActionListAsset;
class Conversation;
class RuntimeActionList;
class SubScene;

/// A manager's record of one list that runs, waits in the skip queue, or is paused with the places to resume from.
/// Records are shared: a record's own operations can make its manager drop it, so callers hold it (and pass copies of
/// its fields) while they work on it.
class ActiveList
{
public:
    /// For an asset: its run-time copy, which may be gone.
    Ref<ActionList> actionList;
    /// None for a scene list.
    Ref<ActionListAsset> actionListAsset;
    int startIndex = 0;
    bool inSkipQueue = false;
    bool isRunning = false;
    /// The actions after which a paused list continues.
    std::vector<int> resumeIndices;
    Ref<Conversation> conversationOnEnd;
    /// The paused list's parameter values, as saved text.
    std::string parameterData;
    bool gamePausedWhenStarted = false;

    /// The empty record, to load into.
    ActiveList() = default;
    /// A running record of the list, with its conversation and, for a run-time copy, its asset.
    ActiveList(Ref<ActionList> list, bool inSkipQueue, int startIndex);

    bool IsRunning() const;
    /// Running, queued or paused; other records are purged.
    bool IsNecessary() const;
    void ClearNecessity();
    /// Ends the record; a run-time copy's object is destroyed.
    void Reset(bool removeFromSkipQueue);
    bool CanResetSkipVars() const;
    bool IsFor(Ref<ActionList> list) const;
    bool IsFor(Ref<ActionListAsset> asset) const;
    /// Only for a record in the skip queue.
    void Skip();
    void UpdateParameterData();
    bool CanUnfreezePauseMenus() const;
    Ref<Conversation> GetConversationOnEnd() const { return conversationOnEnd; }
    /// Starts the conversation to follow and forgets it.
    void RunConversation();
    /// `runtimeActionList`, when given, becomes the record's list.
    void Resume(Ref<RuntimeActionList> runtimeActionList, bool rerunPausedActions);
    void SetResumeIndices(const std::vector<int>& indices) { resumeIndices = indices; }
    /// The status window's line: the list's object name, for running records only ("" otherwise).
    std::string ShowGUI() const;

    /// "" while running; else the seven fields, joined by ":".
    std::string GetSaveData(Ref<SubScene> subScene) const;
    /// False when the text names no list or asset that can be found; such records are dropped.
    bool LoadData(std::string_view text, Ref<SubScene> subScene = {});

    static void Describe(TypeBuilder<ActiveList>& type);
};

using ActiveLists = std::vector<std::shared_ptr<ActiveList>>;

} // namespace Ovix
