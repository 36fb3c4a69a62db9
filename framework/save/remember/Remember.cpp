/*
 * Describes the save-prevented flag on top of the constant ID's own fields.
 */
#include "framework/save/remember/Remember.h"

namespace Ovix
{

void Remember::Describe(TypeBuilder<Remember>& type)
{
    type.Base<ConstantID>().Field("savePrevented", &Remember::savePrevented);
}
ENGINE_REGISTER(Remember);

} // namespace Ovix
