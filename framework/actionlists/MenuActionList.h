#pragma once

#include "framework/actionlists/ActionListAsset.h"

namespace Ovix
{

/// The type that older designer data gave a menu's lists; it loads and runs as a plain list asset.
class MenuActionList final : public ActionListAsset
{
public:
    static void Describe(TypeBuilder<MenuActionList>& type) { type.Base<ActionListAsset>(); }
};

} // namespace Ovix
