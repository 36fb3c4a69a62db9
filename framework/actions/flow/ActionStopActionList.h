#pragma once

#include "framework/actionlists/Action.h"

namespace Ovix
{

enum class ActionListSource;

/// Stops a scene list, or one or every copy of an asset, at once.
class ActionStopActionList : public Action
{
public:
    ActionListSource listSource{};
    Ref<ActionList> actionList;
    Ref<ActionList> runtimeActionList;
    Ref<ActionListAsset> invActionList;
    int constantID = 0;
    int parameterID = -1;
    /// A multi-copy asset loses every copy, not one.
    bool killAllInstances = false;

    ActionStopActionList();

    void AssignValues(const ParameterList* parameters) override;
    float Run() override;

    static std::shared_ptr<ActionStopActionList> CreateNew(Ref<ActionList> actionList);
    static std::shared_ptr<ActionStopActionList> CreateNew(Ref<ActionListAsset> actionListAsset,
                                                           bool killAllInstances = true);

    static void Describe(TypeBuilder<ActionStopActionList>& type);

private:
    Ref<ActionListAsset> runtimeAsset;
};

} // namespace Ovix
