/*
 * Converts graphics' local shapes into pixel quads for a GeometryBatch. Begin must be called for
 * each graphic first, as it sets the matrix and group alpha that the Add methods use; rectangles
 * and triangles both go through AddQuad.
 */
#include "engine/ui/CanvasPainter.h"

#include "engine/render/CameraProjection.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Graphic.h"

#include <cmath>

namespace Engine
{

CanvasPainter::CanvasPainter(GeometryBatch& batch, const CameraProjection* projection, float screenHeight,
                             bool pixelPerfect)
    : batch(batch), projection(projection), screenHeight(screenHeight), pixelPerfect(pixelPerfect)
{}

void CanvasPainter::Begin(const Graphic& graphic, Rect rect, float groupAlpha)
{
    graphicRect = rect;
    toWorld = graphic.GetTransform()->LocalToWorld();
    alpha = groupAlpha;
    // Measures one local unit up the y axis in pixels. It needs toWorld, so it comes after that is
    // set; with pixelPerfect both ends are rounded first.
    pixelsPerUnit = Math::Magnitude(ToPixels({0, 1}) - ToPixels({0, 0}));
}

Vector2 CanvasPainter::ToPixels(Vector2 local) const
{
    const Vector3 world(toWorld * Vector4(local, 0, 1));
    // Renderer pixels run downwards: on a screen 1080 high, an overlay point at y 100 lands at
    // 980.
    Vector2 pixels = projection ? projection->ToRendererPixels(world) : Vector2(world.x, screenHeight - world.y);
    if (pixelPerfect)
        pixels = {std::round(pixels.x), std::round(pixels.y)};
    return pixels;
}

void CanvasPainter::AddQuad(const Texture* texture, const std::array<Vector2, 4>& corners,
                            const std::array<Vector2, 4>& uv, Color color)
{
    const Color drawn = color.WithAlpha(color.a * alpha);
    // Fully transparent quads never reach the batch.
    if (drawn.a <= 0)
        return;
    const std::array<Vector2, 4> pixels{ToPixels(corners[0]), ToPixels(corners[1]), ToPixels(corners[2]),
                                        ToPixels(corners[3])};
    // Texture coordinates come in from the bottom left, and the batch is given them from the top,
    // so v 0.25 becomes 0.75.
    const auto flip = [](Vector2 point) { return Vector2{point.x, 1 - point.y}; };
    batch.AddQuad(texture, pixels, {flip(uv[0]), flip(uv[1]), flip(uv[2]), flip(uv[3])}, drawn);
}

void CanvasPainter::AddRect(const Texture* texture, Rect local, Rect uv, Color color)
{
    AddQuad(texture, {local.Position(), Vector2{local.x, local.YMax()}, local.Max(), Vector2{local.XMax(), local.y}},
            {uv.Position(), Vector2{uv.x, uv.YMax()}, uv.Max(), Vector2{uv.XMax(), uv.y}}, color);
}

void CanvasPainter::AddTriangle(const Texture* texture, const std::array<Vector2, 3>& corners,
                                const std::array<Vector2, 3>& uv, Color color)
{
    // Repeating the third corner leaves the quad's other half with no area.
    AddQuad(texture, {corners[0], corners[1], corners[2], corners[2]}, {uv[0], uv[1], uv[2], uv[2]}, color);
}

} // namespace Engine
