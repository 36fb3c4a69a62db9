#include "framework/gameplay/InvItem.h"

#include "framework/actionlists/ActionListAsset.h"

namespace Ovix
{

void InvItem::Describe(TypeBuilder<InvItem>& type)
{
    type.Field("label", &InvItem::label)
        .Field("id", &InvItem::id)
        .Field("unhandledActionList", &InvItem::unhandledActionList);
}

} // namespace Ovix
