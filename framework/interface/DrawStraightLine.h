#pragma once

#include "framework/core/Vocabulary.h"

namespace Ovix
{

/// Draws lines and box outlines of any width in the GUI pass, such as the line of a drag and a menu's outline. Points
/// are in GUI pixels, y down.
class DrawStraightLine
{
public:
    /// With `antiAlias` the line is three times as thick and its outer thirds fade, so its solid core is `width` wide.
    static void Draw(Vector2 pointA, Vector2 pointB, Color color, float width, bool antiAlias);
    /// Four lines `offset` pixels outside the rectangle; the sides overshoot so that the corners close.
    static void DrawBox(Rect rect, Color color, float width, bool antiAlias, int offset);
    static Engine::Matrix translationMatrix(Vector3 v);
};

} // namespace Ovix
