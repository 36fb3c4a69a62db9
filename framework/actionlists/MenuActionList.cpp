/*
 * Registers MenuActionList, whose inline description adds nothing to ActionListAsset.
 */
#include "framework/actionlists/MenuActionList.h"

namespace Ovix
{

ENGINE_REGISTER(MenuActionList);

} // namespace Ovix
