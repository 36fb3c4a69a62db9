#pragma once

#include "framework/actionlists/Action.h"

namespace Ovix
{

/// Enables or disables one of the settings' active inputs.
class ActionInputActive : public Action
{
public:
    int activeInputID = 0;
    bool newState = false;

    ActionInputActive();

    float Run() override;

    static void Describe(TypeBuilder<ActionInputActive>& type);
};

} // namespace Ovix
