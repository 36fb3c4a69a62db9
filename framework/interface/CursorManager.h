#pragma once

#include "framework/core/Vocabulary.h"

namespace Ovix
{

/// The cursor's icons and how it shows.
class CursorManager final : public Asset
{
public:
    static void Describe(TypeBuilder<CursorManager>& type);
};

} // namespace Ovix
