#pragma once

#include "framework/actionlists/ActionCheckMultiple.h"

namespace Ovix
{

/// A blank starting point for a designer's own many-way check: it always takes the first output.
class ActionCheckMultipleTemplate : public ActionCheckMultiple
{
public:
    ActionCheckMultipleTemplate();

    ActionEnd End(const ActionSteps& actions) override { return ProcessResult(0, actions); }

    static void Describe(TypeBuilder<ActionCheckMultipleTemplate>& type);
};

} // namespace Ovix
