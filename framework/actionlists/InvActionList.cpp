/*
 * Registers InvActionList, whose inline description adds nothing to ActionListAsset.
 */
#include "framework/actionlists/InvActionList.h"

namespace Ovix
{

ENGINE_REGISTER(InvActionList);

} // namespace Ovix
