#pragma once

#include "framework/actionlists/Action.h"

namespace Ovix
{

/// A blank starting point for a designer's own action: it takes one frame.
class ActionTemplate : public Action
{
public:
    ActionTemplate();

    float Run() override;
    void Skip() override;

    static void Describe(TypeBuilder<ActionTemplate>& type);
};

} // namespace Ovix
