#include "engine/render/ShadowCaster2D.h"

#include "engine/core/RunLocal.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <algorithm>

namespace Engine
{

namespace
{

RunLocal<Registry<ShadowCaster2D>> casters;

} // namespace

const std::vector<Vector2>& ShadowCaster2D::WorldShape()
{
    world.clear();
    if (!shape.empty())
    {
        const Matrix& toWorld = GetTransform()->LocalToWorld();
        for (const Vector2& point : shape)
            world.push_back(Vector2(toWorld * Vector4(point, 0, 1)));
    }
    else if (const Ref<Renderer> renderer = GetComponent<Renderer>())
    {
        const Bounds bounds = renderer->GetBounds();
        const Vector3 least = bounds.Min();
        const Vector3 most = bounds.Max();
        if (most.x > least.x && most.y > least.y)
            world.insert(world.end(), {{least.x, least.y}, {most.x, least.y}, {most.x, most.y}, {least.x, most.y}});
    }
    // Twice the signed area; below 0 the points go round clockwise.
    float area = 0;
    for (std::size_t i = 0; i < world.size(); ++i)
        area += Math::Cross(world[i], world[(i + 1) % world.size()]);
    if (area < 0)
        std::reverse(world.begin(), world.end());
    return world;
}

Registry<ShadowCaster2D>& ShadowCaster2D::Enabled()
{
    return *casters;
}

void ShadowCaster2D::OnEnable()
{
    Enabled().Add(this);
}

void ShadowCaster2D::OnDisable()
{
    Enabled().Remove(this);
}

void ShadowCaster2D::Describe(TypeBuilder<ShadowCaster2D>& type)
{
    type.Field("shape", &ShadowCaster2D::shape).Field("castsShadows", &ShadowCaster2D::castsShadows);
}
ENGINE_REGISTER(ShadowCaster2D);

} // namespace Engine
