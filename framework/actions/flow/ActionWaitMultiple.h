#pragma once

#include "framework/actionlists/Action.h"

namespace Ovix
{

/// Joins branches: the list goes on from here only once every action that leads here has arrived; each earlier
/// arrival ends its branch, and so does any later one.
class ActionWaitMultiple : public Action
{
public:
    /// Arrivals still awaited.
    int triggersToWait = 0;

    ActionWaitMultiple();

    void Reset(ActionList* actionList) override;
    float Run() override;
    ActionEnd End(const ActionSteps& actions) override;

    static std::shared_ptr<ActionWaitMultiple> CreateNew();

    static void Describe(TypeBuilder<ActionWaitMultiple>& type);

private:
    /// Once the list has gone on, arrivals that come later in the same run stop.
    static constexpr int afterJoining = 100;
};

} // namespace Ovix
