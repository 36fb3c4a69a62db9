/*
 * Names an element's two fields to the type builder, under their own member names.
 */
#include "porting/translation/ITranslatableEnum.h"

namespace Kestrum
{

void TranslatableEnumElement::Describe(TypeBuilder<TranslatableEnumElement>& type)
{
    type.Field("name", &TranslatableEnumElement::name).Field("lineId", &TranslatableEnumElement::lineId);
}

} // namespace Kestrum
