#pragma once

#include "framework/actionlists/ActionList.h"

namespace Ovix
{

/// What a hotspot or an item does when the player uses it.
class Interaction : public ActionList
{
public:
    static void Describe(TypeBuilder<Interaction>& type);
};

} // namespace Ovix
