/*
 * Draws the caret as an untextured bar in the graphic's colour, while it is shown and has an area.
 */
#include "engine/ui/InputCaret.h"

#include "engine/ui/CanvasPainter.h"

namespace Engine
{

void InputCaret::Paint(CanvasPainter& painter)
{
    if (shown && bar.width > 0 && bar.height > 0)
        painter.AddRect(nullptr, bar, {0, 0, 1, 1}, DrawnColor());
}

void InputCaret::Describe(TypeBuilder<InputCaret>& type)
{
    type.Base<Graphic>();
}
ENGINE_REGISTER(InputCaret);

} // namespace Engine
