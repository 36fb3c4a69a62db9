/*
 * Works out how a canvas relates to those above it, and from that its scale, sorting order and
 * camera, and converts points between screen and world. Most answers are read from the root
 * canvas, reached by following cached links upward, so render mode and camera set on a nested
 * canvas have no effect on them. Enabled canvases enter a shared registry and leave it when
 * disabled.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/RunLocal.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace Engine
{

namespace
{

RunLocal<Registry<Canvas>> canvases;

/// The nearest canvas strictly above the object.
Ref<Canvas> CanvasAbove(const Component& component)
{
    const Ref<Transform> parent = component.GetTransform()->Parent();
    return parent ? parent->GetComponentInParent<Canvas>() : Ref<Canvas>();
}

} // namespace

const Canvas::Links& Canvas::Linked() const
{
    const std::uint64_t version = Scenes::HierarchyVersion();
    // The links are looked up again only when the hierarchy version has moved on, so the many
    // calls made in a frame cost one comparison per canvas on the way up.
    if (links.version != version)
    {
        links.version = version;
        links.above = CanvasAbove(*this);
        links.scaler = GetComponent<CanvasScaler>();
    }
    return links;
}

Ref<Canvas> Canvas::RootCanvas() const
{
    // Ref takes a non-const pointer, hence the cast; nothing is changed through it here.
    Ref<Canvas> root(const_cast<Canvas*>(this));
    while (const Ref<Canvas> above = root->Linked().above)
        root = above;
    return root;
}

bool Canvas::IsRootCanvas() const
{
    return !Linked().above;
}

Ref<CanvasScaler> Canvas::RootScaler() const
{
    return RootCanvas()->Linked().scaler;
}

float Canvas::ScaleFactor() const
{
    const Ref<Canvas> root = RootCanvas();
    // Checked before the scaler, so a scaler on a world canvas does not affect the factor.
    if (root->renderMode == RenderMode::WorldSpace)
        return 1;
    const Ref<CanvasScaler> scaler = root->Linked().scaler;
    return scaler ? scaler->CurrentScaleFactor() : 1;
}

int Canvas::RenderOrder() const
{
    // The nearest overriding canvas decides, not necessarily the root: under a root of order 5, a
    // child that overrides with 10 gives 10 to the plain canvases inside it.
    if (overrideSorting)
        return sortingOrder;
    const Ref<Canvas> above = Linked().above;
    return above ? above->RenderOrder() : sortingOrder;
}

const CanvasTree& Canvas::Tree() const
{
    tree.Refresh(*this);
    return tree;
}

Ref<Camera> Canvas::EventCamera() const
{
    // The root's mode and camera are used, as nested canvases are shown with it.
    const Ref<Canvas> root = RootCanvas();
    switch (root->renderMode)
    {
    case RenderMode::ScreenSpaceOverlay: return {};
    case RenderMode::ScreenSpaceCamera: return root->worldCamera;
    case RenderMode::WorldSpace: return root->worldCamera ? root->worldCamera : Camera::Main();
    }
    return {};
}

bool Canvas::DrawsAsOverlay() const
{
    const Ref<Canvas> root = RootCanvas();
    // A camera canvas with no camera also counts, matching EventCamera, which returns none for it,
    // so its points are treated as plain pixels.
    return root->renderMode == RenderMode::ScreenSpaceOverlay ||
           (root->renderMode == RenderMode::ScreenSpaceCamera && !root->worldCamera);
}

Vector2 Canvas::WorldToScreenPoint(Vector3 world) const
{
    const Ref<Camera> camera = EventCamera();
    // Without a camera, world x and y already are screen pixels and z is dropped.
    return camera ? Vector2(camera->WorldToScreenPoint(world)) : Vector2(world);
}

bool Canvas::ScreenToPlanePoint(Vector2 screenPoint, const RectTransform& plane, Vector3& world) const
{
    const Ref<Transform> transform = plane.GetTransform();
    const Vector3 normal = transform->Forward();
    const Vector3 onPlane = transform->Position();
    // Without a camera the view ray starts at the pixel itself and runs straight along z.
    Vector3 origin(screenPoint, 0);
    Vector3 direction(0, 0, 1);
    if (const Ref<Camera> camera = EventCamera())
    {
        const Ray ray = camera->ScreenPointToRay({screenPoint, 0});
        origin = ray.origin;
        direction = ray.direction;
    }
    const float along = Math::Dot(direction, normal);
    // A ray almost parallel to the plane would divide by nearly zero. `world` is left untouched in
    // that case, so callers must check the result.
    if (std::abs(along) < 1e-6f)
        return false;
    // Ray and plane intersection: from z 0 along (0, 0, 1) to a plane through z 100 facing z, the
    // distance is 100 / 1. It may be negative, which puts the point behind the origin; that still
    // returns true.
    world = origin + direction * (Math::Dot(onPlane - origin, normal) / along);
    return true;
}

Registry<Canvas>& Canvas::All()
{
    return *canvases;
}

void Canvas::OnEnable()
{
    canvases->Add(this);
}

void Canvas::OnDisable()
{
    canvases->Remove(this);
}

void Canvas::Describe(TypeBuilder<Canvas>& type)
{
    type.Field("renderMode", &Canvas::renderMode)
        .Field("worldCamera", &Canvas::worldCamera)
        .Field("planeDistance", &Canvas::planeDistance)
        .Field("overrideSorting", &Canvas::overrideSorting)
        .Field("sortingOrder", &Canvas::sortingOrder)
        .Field("pixelPerfect", &Canvas::pixelPerfect);
}
ENGINE_REGISTER(Canvas);

} // namespace Engine
