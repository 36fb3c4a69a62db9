#pragma once

#include "framework/core/Vocabulary.h"

namespace Ovix
{

/// Shows the speech lines that are spoken.
class Dialog final : public Component
{
public:
    static void Describe(TypeBuilder<Dialog>& type);
};

} // namespace Ovix
