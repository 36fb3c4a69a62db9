/*
 * Copies projection settings between a lens and a real camera and mixes two lenses for a blend.
 */
#include "engine/virtualcamera/Lens.h"

#include "engine/core/Math.h"
#include "engine/render/Camera.h"

namespace Engine
{

Lens Lens::Of(const Camera& camera)
{
    // The values follow the order in which Lens declares its fields; a reordering there would mix
    // them up here.
    return {camera.orthographic, camera.orthographicSize, camera.fieldOfView, camera.nearClipPlane,
            camera.farClipPlane};
}

void Lens::ApplyTo(Camera& camera) const
{
    camera.orthographic = orthographic;
    camera.orthographicSize = orthographicSize;
    camera.fieldOfView = fieldOfView;
    camera.nearClipPlane = nearClipPlane;
    camera.farClipPlane = farClipPlane;
}

Lens Lens::Lerp(const Lens& from, const Lens& to, float t)
{
    // A bool has no midpoint: at weight 0.1 a size going from 5 to 10 is 5.5, but the projection
    // is already the new one.
    return {t > 0 ? to.orthographic : from.orthographic, Math::Lerp(from.orthographicSize, to.orthographicSize, t),
            Math::Lerp(from.fieldOfView, to.fieldOfView, t), Math::Lerp(from.nearClipPlane, to.nearClipPlane, t),
            Math::Lerp(from.farClipPlane, to.farClipPlane, t)};
}

void Lens::Describe(TypeBuilder<Lens>& type)
{
    type.Field("orthographic", &Lens::orthographic)
        .Field("orthographicSize", &Lens::orthographicSize)
        .Field("fieldOfView", &Lens::fieldOfView)
        .Field("nearClipPlane", &Lens::nearClipPlane)
        .Field("farClipPlane", &Lens::farClipPlane);
}

} // namespace Engine
