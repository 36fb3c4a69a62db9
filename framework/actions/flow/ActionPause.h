#pragma once

#include "framework/actionlists/Action.h"

namespace Ovix
{

/// Waits a number of seconds of game time; a negative time waits one frame.
class ActionPause : public Action
{
public:
    int parameterID = -1;
    float timeToPause = 0;

    ActionPause();

    void AssignValues(const ParameterList* parameters) override;
    float Run() override;

    static std::shared_ptr<ActionPause> CreateNew(float waitTime);

    static void Describe(TypeBuilder<ActionPause>& type);
};

} // namespace Ovix
