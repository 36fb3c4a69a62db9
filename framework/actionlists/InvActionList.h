#pragma once

#include "framework/actionlists/ActionListAsset.h"

namespace Ovix
{

/// The type that older designer data gave an inventory item's lists; it loads and runs as a plain list asset.
class InvActionList final : public ActionListAsset
{
public:
    static void Describe(TypeBuilder<InvActionList>& type) { type.Base<ActionListAsset>(); }
};

} // namespace Ovix
