#pragma once

#include "engine/core/Color.h"
#include "engine/render/GeometryBatch.h"

#include <array>

namespace Engine
{

class Graphic;
struct CameraProjection;

/// Turns what the graphics of a canvas draw, in their objects' own space, into quads on the screen: straight onto the
/// pixels for an overlay, or through the camera that shows the canvas.
class CanvasPainter
{
public:
    /// `projection` is null for an overlay. `screenHeight` in pixels.
    CanvasPainter(GeometryBatch& batch, const CameraProjection* projection, float screenHeight, bool pixelPerfect);

    /// The graphic painted next, its rectangle in its own space, and the alpha of the canvas groups above it.
    void Begin(const Graphic& graphic, Rect rect, float groupAlpha);
    Rect GraphicRect() const { return graphicRect; }
    float Alpha() const { return alpha; }
    /// Screen pixels for each unit of the graphic's own space, up its y axis: text is drawn at this resolution.
    float PixelsPerUnit() const { return pixelsPerUnit; }

    /// Corners from the bottom left, clockwise; texture coordinates 0..1 from the texture's bottom left. A null texture
    /// fills with the colour, whose alpha is multiplied by the groups'.
    void AddQuad(const Texture* texture, const std::array<Vector2, 4>& corners, const std::array<Vector2, 4>& uv,
                 Color color);
    void AddRect(const Texture* texture, Rect local, Rect uv, Color color);
    /// A triangle, as a quad with two corners together.
    void AddTriangle(const Texture* texture, const std::array<Vector2, 3>& corners, const std::array<Vector2, 3>& uv,
                     Color color);

    /// Renderer pixels, y down; what is outside is not drawn.
    void SetClip(GeometryBatch::Clip clip) { batch.SetClip(clip); }

private:
    Vector2 ToPixels(Vector2 local) const;

    GeometryBatch& batch;
    const CameraProjection* projection;
    float screenHeight;
    bool pixelPerfect;
    Matrix toWorld{1};
    Rect graphicRect{};
    float alpha = 1;
    float pixelsPerUnit = 1;
};

} // namespace Engine
