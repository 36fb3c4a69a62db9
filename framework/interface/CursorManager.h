#pragma once

#include "framework/core/Vocabulary.h"

namespace Ovix
{

enum class CursorRendering
{
    Software = 0,
    Hardware = 1,
};

/// The cursor's icons and how it shows.
class CursorManager final : public Asset
{
public:
    CursorRendering cursorRendering = CursorRendering::Software;
    bool lockSystemCursor = true;

    static void Describe(TypeBuilder<CursorManager>& type);
};

} // namespace Ovix
