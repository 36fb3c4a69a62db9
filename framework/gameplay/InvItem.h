#pragma once

#include "framework/core/Vocabulary.h"

#include <string>

namespace Ovix
{

/// One item that the inventory manager defines: what the player may carry, under which ID and label.
class InvItem
{
public:
    std::string label;
    int id = 0;

    static void Describe(TypeBuilder<InvItem>& type);
};

} // namespace Ovix
