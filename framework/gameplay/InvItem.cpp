#include "framework/gameplay/InvItem.h"

namespace Ovix
{

void InvItem::Describe(TypeBuilder<InvItem>& type)
{
    type.Field("id", &InvItem::id).Field("label", &InvItem::label);
}

} // namespace Ovix
