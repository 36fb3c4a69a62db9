#pragma once

#include "engine/ui/Graphic.h"

namespace Engine
{

/// The caret of an input field, drawn over its text as a bar; the field places and blinks it.
class InputCaret : public Graphic
{
public:
    InputCaret() { raycastTarget = false; }

    /// In its object's own space, which is that of the text it lies over.
    Rect bar{};
    bool shown = false;

    void Paint(CanvasPainter& painter) override;

    static void Describe(TypeBuilder<InputCaret>& type);
};

} // namespace Engine
