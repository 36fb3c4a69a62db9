#pragma once

#include "framework/core/Vocabulary.h"

#include <string>

namespace Ovix
{

class ActionListAsset;

/// One item that the inventory manager defines: what the player may carry, under which ID and label.
class InvItem
{
public:
    std::string label;
    int id = 0;
    /// Runs when the item is used on a hotspot that has no button for it.
    Ref<ActionListAsset> unhandledActionList;

    static void Describe(TypeBuilder<InvItem>& type);
};

} // namespace Ovix
