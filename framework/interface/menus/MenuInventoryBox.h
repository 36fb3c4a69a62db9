#pragma once

#include "framework/interface/MenuElement.h"

namespace Ovix
{

/// The element that shows the inventory's items as slots.
class MenuInventoryBox : public MenuElement
{
};

} // namespace Ovix
