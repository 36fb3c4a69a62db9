/*
 * Registers the message box component and describes its elements through the shared template.
 */
#include "porting/translation/XLTN_MessageBoxButtonId.h"

namespace Kestrum
{

void XLTN_MessageBoxButtonId::Describe(TypeBuilder<XLTN_MessageBoxButtonId>& type)
{
    DescribeElements(type);
}
ENGINE_REGISTER(XLTN_MessageBoxButtonId);

} // namespace Kestrum
