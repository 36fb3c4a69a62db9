#pragma once

#include "framework/actionlists/Action.h"

namespace Ovix
{

class RuntimeActionList;
enum class ActionListSource;

/// Pauses a scene list or every copy of an asset, optionally waiting until they have stopped, or resumes them.
class ActionPauseActionList : public Action
{
public:
    enum class PauseResume
    {
        Pause = 0,
        Resume = 1,
    };

    PauseResume pauseResume = PauseResume::Pause;
    ActionListSource listSource{};
    Ref<ActionListAsset> actionListAsset;
    /// Resuming starts again the actions that were running when the list paused.
    bool rerunPausedActions = false;
    Ref<ActionList> actionList;
    Ref<ActionList> _runtimeActionList;
    int constantID = 0;
    int parameterID = -1;
    /// The copies that the pause reached.
    std::vector<Ref<RuntimeActionList>> runtimeActionLists;

    ActionPauseActionList();

    void AssignParentList(ActionList* list) override;
    void AssignValues(const ParameterList* parameters) override;
    float Run() override;

    static std::shared_ptr<ActionPauseActionList> CreateNew_Pause(Ref<ActionList> actionList,
                                                                  bool waitUntilFinish = false);
    static std::shared_ptr<ActionPauseActionList> CreateNew_Pause(Ref<ActionListAsset> actionListAsset,
                                                                  bool waitUntilFinish = false);
    static std::shared_ptr<ActionPauseActionList> CreateNew_Resume(Ref<ActionList> actionList,
                                                                   bool rerunLastAction = false);
    static std::shared_ptr<ActionPauseActionList> CreateNew_Resume(Ref<ActionListAsset> actionListAsset,
                                                                   bool rerunLastAction = false);

    static void Describe(TypeBuilder<ActionPauseActionList>& type);

private:
    float Pause();
    float Resume();
    float WhileWaiting();

    Ref<ActionList> parentList;
    Ref<ActionListAsset> runtimeAsset;
};

} // namespace Ovix
