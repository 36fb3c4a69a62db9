#pragma once

#include "framework/core/Vocabulary.h"

namespace Ovix
{

/// Quick-time events: a button or a series of taps within a time.
class PlayerQTE final : public Component
{
public:
    static void Describe(TypeBuilder<PlayerQTE>& type);
};

} // namespace Ovix
