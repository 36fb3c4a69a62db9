#pragma once

#include "framework/core/Vocabulary.h"

#include <string>

namespace Ovix
{

/// One item that the inventory manager defines: what the player may carry, under which ID and label.
class InvItem
{
public:
    int id = 0;
    std::string label;

    static void Describe(TypeBuilder<InvItem>& type);
};

} // namespace Ovix
