/*
 * Registers the wait box component, describing its elements through the shared template.
 */
#include "porting/translation/XLTN_WaitBoxButtonId.h"

namespace Kestrum
{

void XLTN_WaitBoxButtonId::Describe(TypeBuilder<XLTN_WaitBoxButtonId>& type)
{
    DescribeElements(type);
}
ENGINE_REGISTER(XLTN_WaitBoxButtonId);

} // namespace Kestrum
