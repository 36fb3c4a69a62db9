// Draws the canvases in the frame: overlays over the cameras by render order, camera and world canvases with the
// cameras that show them.

#include "engine/core/Guarded.h"
#include "engine/core/RunLocal.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraProjection.h"
#include "engine/render/Drawing.h"
#include "engine/scene/Application.h"
#include "engine/ui/CanvasPainter.h"
#include "engine/ui/CanvasWalk.h"

#include <algorithm>
#include <cmath>

namespace Engine
{

namespace
{

// One canvas to paint, with its sort key. The sequence number settles equal orders by the order of
// gathering, which std::sort alone would not preserve.
struct Unit
{
    int order;
    int sequence;
    Canvas* canvas;

    bool operator<(const Unit& other) const
    {
        return order != other.order ? order < other.order : sequence < other.sequence;
    }
};

/// Kept from frame to frame, so that a frame at rest allocates nothing.
struct State
{
    std::vector<Unit> units;
    GeometryBatch batch;
};

// Shared by the overlay and the camera drawing. Each gathers its own units and clears the batch
// before filling it, so nothing carries over from one to the other except the allocated memory.
RunLocal<State> state;

/// The screen's pixels from the bottom left, as the renderer counts them.
GeometryBatch::Clip ToRendererClip(Rect screen, float screenHeight)
{
    // Edges round outward, so a partly covered pixel stays inside, and y is flipped to count from
    // the top. On a screen 100 high, a rectangle from y 10.5 to 30.5 gets top 69 and bottom 90, a
    // height of 21.
    const int left = int(std::floor(screen.x));
    const int top = int(std::floor(screenHeight - screen.YMax()));
    const int right = int(std::ceil(screen.XMax()));
    const int bottom = int(std::ceil(screenHeight - screen.y));
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

// Areas that do not meet give a size of 0, not a negative one: x 0 to 10 against x 20 to 25 has
// left 20 and right 10, hence width 0. PaintUnits skips such a clip.
GeometryBatch::Clip Intersect(GeometryBatch::Clip a, GeometryBatch::Clip b)
{
    const int left = std::max(a.x, b.x), top = std::max(a.y, b.y);
    const int right = std::min(a.x + a.width, b.x + b.width), bottom = std::min(a.y + a.height, b.y + b.height);
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

// A nested canvas is sorted and painted by itself only when it overrides sorting.
bool IsUnit(const Canvas& canvas)
{
    return canvas.GetGameObject()->ActiveInHierarchy() && (canvas.overrideSorting || canvas.IsRootCanvas());
}

template <class Accepts>
void GatherUnits(State& frame, Accepts&& accepts)
{
    frame.units.clear();
    int sequence = 0;
    for (Ref<Canvas> canvas : Canvas::All())
        if (IsUnit(*canvas) && accepts(*canvas))
            frame.units.push_back({canvas->RenderOrder(), sequence++, canvas.Get()});
    std::sort(frame.units.begin(), frame.units.end());
}

void PaintUnits(SDL_Renderer* renderer, State& frame, const CameraProjection* projection, GeometryBatch::Clip area,
                float screenHeight)
{
    frame.batch.Clear();
    for (const Unit& unit : frame.units)
    {
        const Canvas& canvas = *unit.canvas;
        // Pixel snapping is read from the root, so a nested canvas with its own sorting follows
        // the root's setting.
        CanvasPainter painter(frame.batch, projection, screenHeight, canvas.RootCanvas()->pixelPerfect);
        Guarded(unit.canvas, [&] {
            CanvasWalk::Graphics(canvas, [&](Graphic& graphic, const CanvasWalk::State& walked) {
                if (walked.hidden || walked.alpha <= 0)
                    return;
                const GeometryBatch::Clip clip =
                    walked.clipped ? Intersect(area, ToRendererClip(walked.clip, screenHeight)) : area;
                if (clip.width <= 0 || clip.height <= 0)
                    return;
                // The clip, rectangle and alpha must be in place before Paint, which draws through
                // the painter and can ask it for the graphic's rectangle, as UiText does.
                painter.SetClip(clip);
                painter.Begin(graphic, walked.rect, walked.alpha);
                Guarded(&graphic, [&] { graphic.Paint(painter); });
            });
        });
    }
    // All units share one batch, drawn once at the end, so their sorted order is also the order in
    // which their geometry was added.
    frame.batch.Draw(renderer);
}

void DrawOverlayCanvases(SDL_Renderer* renderer)
{
    if (Canvas::All().IsEmpty())
        return;
    State& frame = *state;
    GatherUnits(frame, [](const Canvas& canvas) { return canvas.DrawsAsOverlay(); });
    if (frame.units.empty())
        return;
    const Vector2Int screen = Application::GetPlatform().ScreenSize();
    // Overlays have no projection and may cover the whole screen.
    PaintUnits(renderer, frame, nullptr, {0, 0, screen.x, screen.y}, float(screen.y));
}

void DrawCameraCanvases(SDL_Renderer* renderer, const Camera& camera, const CameraProjection& projection)
{
    if (Canvas::All().IsEmpty())
        return;
    State& frame = *state;
    GatherUnits(frame, [&](const Canvas& canvas) {
        // Overlays are refused here because DrawOverlayCanvases paints them; no canvas is drawn by
        // both.
        if (canvas.DrawsAsOverlay())
            return false;
        const Ref<Canvas> root = canvas.RootCanvas();
        // The root decides for nested canvases too. A screen-space camera canvas appears only with
        // its own camera, while others appear with each camera whose culling mask contains the
        // root's layer.
        if (root->renderMode == RenderMode::ScreenSpaceCamera)
            return root->worldCamera.Get() == &camera;
        return camera.cullingMask.Contains(root->GetGameObject()->Layer());
    });
    if (frame.units.empty())
        return;
    // The camera's pixel rectangle bounds the clip of every graphic, so a canvas cannot spill
    // outside that camera's part of the screen.
    PaintUnits(renderer, frame, &projection, ToRendererClip(projection.pixelRect, projection.screenHeight),
               projection.screenHeight);
}

// Under the immediate GUI, which is drawn at order 0.
const Drawing::Overlay overlay(&DrawOverlayCanvases, -100);
const Drawing::CameraLayer cameraLayer(&DrawCameraCanvases);

} // namespace

} // namespace Engine
