#pragma once

#include "framework/core/Vocabulary.h"

namespace Ovix
{

/// The cursor and the icons that it shows.
class PlayerCursor final : public Component
{
public:
    static void Describe(TypeBuilder<PlayerCursor>& type);
};

} // namespace Ovix
