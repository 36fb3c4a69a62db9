#pragma once

#include "framework/actionlists/Action.h"

namespace Ovix
{

/// Skipping a cutscene plays its list again from where it began, each action by its Skip. Variables are put back
/// from their backups first, but items, containers, the selection and journal pages have none: an action that changes
/// them acts in the replay only when it had not yet finished in the run being skipped, so that nothing is added or
/// taken twice.
class SkipReplay
{
public:
    /// Whether the action already finished in the list's current run (the runner keeps its ending until the list
    /// starts afresh).
    static bool AlreadyDone(const Action& action) { return action.lastResult.skipAction != ActionEnd::noStoredResult; }
};

} // namespace Ovix
