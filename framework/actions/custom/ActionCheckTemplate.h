#pragma once

#include "framework/actionlists/ActionCheck.h"

namespace Ovix
{

/// A blank starting point for a designer's own two-way check: it always fails.
class ActionCheckTemplate : public ActionCheck
{
public:
    ActionCheckTemplate();

    bool CheckCondition() override { return false; }

    static void Describe(TypeBuilder<ActionCheckTemplate>& type);
};

} // namespace Ovix
