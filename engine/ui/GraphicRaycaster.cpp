/*
 * Finds which graphics lie under a screen point and orders them front to back. Enabled raycasters
 * sit in a registry for the run; RaycastAll asks each one in turn, and Raycast walks its canvas,
 * filters the graphics and appends the hits. Both finish with SortFrontToBack, which ranks hits by
 * InFront: within one raycaster by drawing order, across raycasters by overlay, camera depth,
 * render order and distance.
 */
#include "engine/ui/GraphicRaycaster.h"

#include "engine/core/Registry.h"
#include "engine/core/RunLocal.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasWalk.h"

namespace Engine
{

namespace
{

RunLocal<Registry<GraphicRaycaster>> raycasters;

bool DrawsAsOverlay(const RaycastResult& result)
{
    return !result.module->EventCamera();
}

float CameraDepth(const RaycastResult& result)
{
    const Ref<Camera> camera = result.module->EventCamera();
    return camera ? camera->depth : 0;
}

/// Whether `a` is in front of `b`.
bool InFront(const RaycastResult& a, const RaycastResult& b)
{
    if (a.module != b.module)
    {
        const bool overlayA = DrawsAsOverlay(a), overlayB = DrawsAsOverlay(b);
        if (overlayA != overlayB)
            return overlayA;
        // Two overlays both get 0 here, so they are told apart by sorting order alone.
        const float depthA = CameraDepth(a), depthB = CameraDepth(b);
        if (depthA != depthB)
            return depthA > depthB;
        if (a.sortingOrder != b.sortingOrder)
            return a.sortingOrder > b.sortingOrder;
        if (!overlayA && a.distance != b.distance)
            return a.distance < b.distance;
        // A full tie is in front neither way, which is what lets the stable sort keep the
        // raycasters' order.
        return false;
    }
    return a.depth > b.depth;
}

/// Stable, so that equals keep the order of their raycasters; and it allocates nothing.
void SortFrontToBack(std::vector<RaycastResult>& results, std::size_t first)
{
    // An insertion sort over the entries from `first` on; earlier ones are not touched. Hits of
    // one canvas arrive in drawing order, so depths 1, 2, 3 come out as 3, 2, 1.
    for (std::size_t index = first + 1; index < results.size(); ++index)
    {
        RaycastResult moving = std::move(results[index]);
        std::size_t place = index;
        while (place > first && InFront(moving, results[place - 1]))
        {
            results[place] = std::move(results[place - 1]);
            --place;
        }
        results[place] = std::move(moving);
    }
}

} // namespace

Ref<Canvas> GraphicRaycaster::GetCanvas() const
{
    return canvas.Get([&] {
        const Ref<Canvas> own = GetComponent<Canvas>();
        return own ? own : GetComponentInParent<Canvas>();
    });
}

Ref<Camera> GraphicRaycaster::EventCamera() const
{
    const Ref<Canvas> shown = GetCanvas();
    return shown ? shown->EventCamera() : Ref<Camera>();
}

void GraphicRaycaster::Raycast(Vector2 screenPoint, std::vector<RaycastResult>& results) const
{
    const Ref<Canvas> shown = GetCanvas();
    if (!shown || !shown->IsActiveAndEnabled())
        return;
    const Canvas* canvas = shown.Get();
    const Ref<Camera> camera = canvas->EventCamera();
    // A camera that draws to part of the screen takes no hits outside that part.
    if (camera && !camera->PixelRect().Contains(screenPoint))
        return;
    const Vector3 viewDirection = camera ? camera->GetTransform()->Forward() : Vector3(0, 0, 1);
    const Vector3 viewOrigin = camera ? camera->GetTransform()->Position() : Vector3(0);
    // Marks where this canvas's hits begin, so that the sort at the end leaves alone what the
    // caller already had in `results`.
    const std::size_t first = results.size();
    const int order = canvas->RenderOrder();
    int depth = 0;
    CanvasWalk::Graphics(*canvas, [&](Graphic& graphic, const CanvasWalk::State& walked) {
        // Counted before any filter, so depth is the place among the graphics walked, not among
        // the hits: the third graphic gets 3 even if the first two are not raycast targets.
        ++depth;
        if (!graphic.raycastTarget || !walked.blocksRaycasts)
            return;
        if (walked.clipped && !walked.clip.Contains(screenPoint))
            return;
        const Ref<RectTransform> rect = graphic.GetRectTransform();
        if (!rect)
            return;
        // A graphic seen exactly edge-on gives 0 and is left out as well.
        if (ignoreReversedGraphics && Math::Dot(graphic.GetTransform()->Forward(), viewDirection) <= 0)
            return;
        Vector3 world;
        if (!rect->ShowsScreenPoint(screenPoint, walked.rect, *canvas) ||
            !canvas->ScreenToPlanePoint(screenPoint, *rect, world))
            return;
        // Measured along the view direction rather than straight to the point, so hits on a plane
        // facing the camera share one distance. A negative value means the point is behind the
        // camera.
        const float distance = camera ? Math::Dot(world - viewOrigin, viewDirection) : 0;
        if (distance < 0 || !graphic.IsRaycastLocationValid(screenPoint))
            return;
        results.push_back({graphic.GetGameObject(), &graphic, const_cast<GraphicRaycaster*>(this), distance, order,
                           depth, world, screenPoint});
    });
    SortFrontToBack(results, first);
}

void GraphicRaycaster::RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& results)
{
    results.clear();
    for (Ref<GraphicRaycaster> raycaster : *raycasters)
        raycaster->Raycast(screenPoint, results);
    // Each raycaster sorted only its own hits; this pass puts those of different canvases in order
    // against each other.
    SortFrontToBack(results, 0);
}

void GraphicRaycaster::OnEnable()
{
    raycasters->Add(this);
}

void GraphicRaycaster::OnDisable()
{
    raycasters->Remove(this);
}

void GraphicRaycaster::Describe(TypeBuilder<GraphicRaycaster>& type)
{
    type.Field("ignoreReversedGraphics", &GraphicRaycaster::ignoreReversedGraphics);
}
ENGINE_REGISTER(GraphicRaycaster);

} // namespace Engine
