#include "framework/gameplay/InvItem.h"

namespace Ovix
{

void InvItem::Describe(TypeBuilder<InvItem>& type)
{
    type.Field("label", &InvItem::label).Field("id", &InvItem::id);
}

} // namespace Ovix
