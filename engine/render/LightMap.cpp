/*
 * Lays 2D light over what a camera drew, by multiplying that picture with a light texture as large
 * as the camera's rectangle. Apply sums the global lights into the colour the map is cleared to,
 * adds all unshadowed point lights in one batch of triangles, then adds the shadowed ones singly
 * by way of a scratch texture. The textures and vertex lists live in one shared state and are
 * reused, so the batch has to be drawn before the first shadowed light refills the lists.
 * EnsureTexture settles how the map is blended, and with it the scale at which every light is
 * written.
 */
#include "engine/render/LightMap.h"

#include "engine/core/Log.h"
#include "engine/core/RunLocal.h"
#include "engine/render/Camera.h"
#include "engine/render/Light2D.h"
#include "engine/render/ShadowCaster2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Phase.h"
#include "engine/scene/Transform.h"

#include <SDL_render.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include <fmt/format.h>

namespace Engine::LightMap
{

namespace
{

/// Segments of a full circle of light; a narrower cone has its share of them.
constexpr int circleSegments = 48;

/// Kept from frame to frame, so that a frame at rest allocates nothing.
struct State
{
    SDL_Texture* texture = nullptr;
    /// One shadowed light at a time, before it joins the map.
    SDL_Texture* scratch = nullptr;
    // The renderer that made the map's texture; an SDL texture can be used only with the renderer
    // it was created by.
    SDL_Renderer* owner = nullptr;
    int width = 0;
    int height = 0;
    /// Whether the renderer multiplies by twice the map, so that the map holds half the light and light up to 2
    /// brightens; otherwise light stops at 1.
    bool doubles = false;
    SDL_BlendMode doubleMultiply = SDL_BLENDMODE_INVALID;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    // Kept apart from the light's own lists, because AddShadowedLight fills both before it draws
    // either.
    std::vector<SDL_Vertex> shadowVertices;
    std::vector<int> shadowIndices;
};

RunLocal<State> state;

// Runs at Phase::Shutdown through the hook below. A null texture is enough to make EnsureTexture
// build a new map later, whatever width and height still say.
void Release()
{
    State* map = state.IfCreated();
    if (!map || !map->texture)
        return;
    SDL_DestroyTexture(map->texture);
    if (map->scratch)
        SDL_DestroyTexture(map->scratch);
    map->texture = nullptr;
    map->scratch = nullptr;
    map->owner = nullptr;
}

const PhaseHook releaseHook(Phase::Shutdown, &Release);

Uint8 ToByte(float channel)
{
    return Uint8(std::lround(Math::Clamp01(channel) * 255));
}

// Makes the map fit the renderer and size asked for, and does nothing when it already does. False
// means that there is no map to draw into.
bool EnsureTexture(State& map, SDL_Renderer* renderer, int width, int height)
{
    if (map.texture && map.owner == renderer && map.width == width && map.height == height)
        return true;
    // SDL frees a renderer's textures along with it, so a pointer left from another renderer may
    // already be dead and is not passed to SDL.
    if (map.texture && map.owner == renderer)
        SDL_DestroyTexture(map.texture);
    map.texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    map.owner = renderer;
    map.width = width;
    map.height = height;
    // The texture stays null here, so the next call tries again, while the warning is logged once.
    if (!map.texture)
    {
        Log::WarningOnce(fmt::format("2D light cannot be drawn: {}", SDL_GetError()));
        return false;
    }
    // The picture times the map, twice: source × destination + destination × source.
    map.doubleMultiply =
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_DST_COLOR, SDL_BLENDFACTOR_SRC_COLOR, SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
    // The call fails where the renderer cannot do the composed mode. MOD then multiplies once, and
    // Apply writes light at full scale instead of half. When doubling, light of 1.5 is stored as
    // 0.75, byte 191, and 2 × 191 / 255 gives about 1.5 again.
    map.doubles = SDL_SetTextureBlendMode(map.texture, map.doubleMultiply) == 0;
    if (!map.doubles)
        SDL_SetTextureBlendMode(map.texture, SDL_BLENDMODE_MOD);
    return true;
}

/// Renderer pixels within the map of a point of the world.
SDL_FPoint InMap(const CameraProjection& projection, const SDL_Rect& area, Vector2 world)
{
    // The projection answers in pixels of the whole render target, while the map's own corner is
    // (0, 0): with area.x at 100, pixel 130 falls in column 30 of the map.
    const Vector2 pixel = projection.ToRendererPixels(Vector3(world, 0));
    return {pixel.x - float(area.x), pixel.y - float(area.y)};
}

// Sorts the point lights between Apply's two passes: each light it sees is drawn either in the
// common batch or alone. With no caster enabled, even a light with shadow strength takes the
// cheaper batch.
bool CastsOn(const Light2D& light)
{
    return (light.ShadowIntensity() > 0 || light.ShadowVolumeIntensity() > 0) && !ShadowCaster2D::Enabled().IsEmpty();
}

/// Dark shapes that hold the light back: behind each caster, the extrusion of its edges that face away from the light
/// (which for a convex shape cover its shadow once); on the caster, its own shape.
void AddShadows(State& map, const Light2D& light, const CameraProjection& projection, const SDL_Rect& area)
{
    map.shadowVertices.clear();
    map.shadowIndices.clear();
    const Vector3 centre3 = light.GetTransform()->Position();
    const Vector2 centre{centre3.x, centre3.y};
    // Far enough to leave the light's reach whatever the caster's distance.
    const float reach = 4 * std::max(light.pointLightOuterRadius, 0.f);
    // Black whose alpha is the darkness, so that blending scales down the light beneath it. Where
    // two shadows of 0.5 overlap, a quarter of the light is left.
    const auto add = [&](Vector2 world, float darkness) {
        map.shadowVertices.push_back({InMap(projection, area, world), {0, 0, 0, ToByte(darkness)}, {0, 0}});
    };
    for (Ref<ShadowCaster2D> caster : ShadowCaster2D::Enabled())
    {
        if (!caster->castsShadows)
            continue;
        const std::vector<Vector2>& shape = caster->WorldShape();
        const int count = int(shape.size());
        // Fewer than three points enclose no area and have no outward side.
        if (count < 3)
            continue;
        for (int i = 0; i < count && light.ShadowIntensity() > 0; ++i)
        {
            const Vector2 a = shape[std::size_t(i)];
            const Vector2 b = shape[std::size_t((i + 1) % count)];
            // The edge turned a quarter clockwise, which points out of a shape wound
            // counter-clockwise. For a = (0, 0) and b = (1, 0) it is (0, -1): a light at (0, 5)
            // gives a product of 5, so the edge faces away and casts; a light at (0, -5) gives -5
            // and the edge is skipped.
            const Vector2 outward{b.y - a.y, a.x - b.x};
            if (Math::Dot(outward, a - centre) <= 0)
                continue;
            const auto away = [&](Vector2 point) {
                const Vector2 direction = point - centre;
                const float length = Math::Magnitude(direction);
                // Pushes the point straight away from the light. With an outer radius of 5, reach
                // is 20, and a point 3 from the light lands 26 from it. A point on the light
                // itself has no direction and stays put, which avoids a division by zero.
                return length > 0 ? point + direction / length * (reach + length) : point;
            };
            const int first = int(map.shadowVertices.size());
            add(a, light.ShadowIntensity());
            add(b, light.ShadowIntensity());
            add(away(b), light.ShadowIntensity());
            add(away(a), light.ShadowIntensity());
            map.shadowIndices.insert(map.shadowIndices.end(),
                                     {first, first + 1, first + 2, first, first + 2, first + 3});
        }
        // The two strengths are independent: a caster may throw a shadow and stay lit itself, or
        // the reverse.
        if (light.ShadowVolumeIntensity() <= 0)
            continue;
        const int first = int(map.shadowVertices.size());
        for (const Vector2& point : shape)
            add(point, light.ShadowVolumeIntensity());
        // A fan from the first point, which covers exactly the shape when it is convex.
        for (int i = 1; i + 1 < count; ++i)
            map.shadowIndices.insert(map.shadowIndices.end(), {first, first + i, first + i + 1});
    }
}

/// A fan of rings about the light, each vertex bearing the light that reaches it, which the renderer blends between.
void AddPointLight(State& map, const Light2D& light, const CameraProjection& projection, const SDL_Rect& area,
                   float scale)
{
    const float outerRadius = std::max(light.pointLightOuterRadius, 0.f);
    if (outerRadius <= 0 || light.intensity <= 0)
        return;
    // Keeps the inner ring within the outer one, so that the rings cannot cross.
    const float innerRadius = std::clamp(light.pointLightInnerRadius, 0.f, outerRadius);
    const float halfCone = std::clamp(light.pointLightOuterAngle, 0.f, 360.f) / 2;
    if (halfCone <= 0)
        return;
    // A cone of 90 degrees has a half of 45 and gets 48 × 45 / 180 = 12 segments; very narrow
    // cones still get 4.
    const int segments = std::max(4, int(std::ceil(circleSegments * halfCone / 180)));

    const Transform& transform = *light.GetTransform();
    const Vector3 centre = transform.Position();
    const Vector3 up = transform.Rotation() * Vector3{0, 1, 0};
    // Angles are measured from the object's up axis, so turning the object turns the cone.
    const float axis = std::atan2(up.y, up.x);
    const Vector2 origin{float(area.x), float(area.y)};

    // Appends the vertex at this radius and angle in degrees. Light is worked out only at
    // vertices, and each channel is clamped there after scaling, so what lies between is a
    // straight blend of clamped values.
    const auto vertex = [&](float radius, float angle) {
        const float around = axis + angle * Math::degToRad;
        const Vector3 world = centre + Vector3{std::cos(around) * radius, std::sin(around) * radius, 0};
        const float share = light.Falloff(radius, angle) * light.intensity * scale;
        const Vector2 pixel = projection.ToRendererPixels(world) - origin;
        map.vertices.push_back(
            {{pixel.x, pixel.y},
             {ToByte(light.color.r * share), ToByte(light.color.g * share), ToByte(light.color.b * share), 255},
             {0, 0}});
    };

    // Taken from the list's size, since in the common batch other lights' vertices may come before
    // this one's.
    const int centreIndex = int(map.vertices.size());
    vertex(0, 0);
    const float radii[2] = {innerRadius, outerRadius};
    const int rings = innerRadius > 0 ? 2 : 1;
    const int firstRing = int(map.vertices.size());
    // With no inner radius the loop starts at ring 1, the outer one, and the centre vertex stands
    // for the inner ring.
    for (int ring = 2 - rings; ring < 2; ++ring)
        for (int step = 0; step <= segments; ++step)
            vertex(radii[ring], -halfCone + 2 * halfCone * float(step) / float(segments));

    // Both ends of the sweep have a vertex, one more than there are segments; in a full circle the
    // two lie on the same spot. With 12 segments and firstRing at 1, step 0 joins inner vertices 1
    // and 2 to outer vertices 14 and 15.
    const int perRing = segments + 1;
    for (int step = 0; step < segments; ++step)
    {
        map.indices.insert(map.indices.end(), {centreIndex, firstRing + step, firstRing + step + 1});
        for (int ring = 1; ring < rings; ++ring)
        {
            const int inner = firstRing + (ring - 1) * perRing + step;
            const int outer = inner + perRing;
            map.indices.insert(map.indices.end(), {inner, outer, outer + 1, inner, outer + 1, inner + 1});
        }
    }
}

/// A light that casts shadows is drawn alone, its shadows taken out of it, and then added to the map.
void AddShadowedLight(State& map, SDL_Renderer* renderer, const Light2D& light, const CameraProjection& projection,
                      const SDL_Rect& area, float scale)
{
    if (!map.scratch)
    {
        map.scratch =
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, map.width, map.height);
        if (!map.scratch)
        {
            Log::WarningOnce(fmt::format("2D shadows cannot be drawn: {}", SDL_GetError()));
            return;
        }
        SDL_SetTextureBlendMode(map.scratch, SDL_BLENDMODE_ADD);
    }
    map.vertices.clear();
    map.indices.clear();
    AddPointLight(map, light, projection, area, scale);
    // The light has no reach, cone or intensity, so there is nothing to shade or add.
    if (map.indices.empty())
        return;
    AddShadows(map, light, projection, area);

    SDL_SetRenderTarget(renderer, map.scratch);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    // Clears away the light drawn before. Alpha stays at 255 through the blends below, so that the
    // additive copy, which weighs colour by alpha, adds the light in full.
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_ADD);
    SDL_RenderGeometry(renderer, nullptr, map.vertices.data(), int(map.vertices.size()), map.indices.data(),
                       int(map.indices.size()));
    if (!map.shadowIndices.empty())
    {
        // Black at the shadow's strength: what is left of the light is (1 - strength) of it.
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        SDL_RenderGeometry(renderer, nullptr, map.shadowVertices.data(), int(map.shadowVertices.size()),
                           map.shadowIndices.data(), int(map.shadowIndices.size()));
    }
    // The map is the target again, ready for the next light or for Apply to restore its own.
    SDL_SetRenderTarget(renderer, map.texture);
    SDL_RenderCopy(renderer, map.scratch, nullptr, nullptr);
}

} // namespace

void Apply(SDL_Renderer* renderer, const Camera& camera, const CameraProjection& projection, const SDL_Rect& area)
{
    if (!renderer || area.w <= 0 || area.h <= 0)
        return;
    bool seen = false;
    // With no global light the map starts black, so whatever the point lights miss is drawn black.
    Color ambient{0, 0, 0, 1};
    for (Ref<Light2D> light : Light2D::Enabled())
    {
        if (!camera.cullingMask.Contains(light->GetGameObject()->Layer()))
            continue;
        seen = true;
        // Global lights add up, so 0.3 and 0.4 make 0.7; a negative intensity counts as none
        // rather than darkening.
        if (light->lightType == Light2DType::Global)
            ambient = ambient + light->color * std::max(light->intensity, 0.f);
    }
    if (!seen)
        return;

    State& map = *state;
    if (!EnsureTexture(map, renderer, area.w, area.h))
        return;
    // Half light for the map that is multiplied twice; every value written to it must use this
    // same scale.
    const float scale = map.doubles ? 0.5f : 1;

    map.vertices.clear();
    map.indices.clear();
    for (Ref<Light2D> light : Light2D::Enabled())
        if (light->lightType != Light2DType::Global && !CastsOn(*light) &&
            camera.cullingMask.Contains(light->GetGameObject()->Layer()))
            AddPointLight(map, *light, projection, area, scale);

    // Remembered because the camera may itself be drawing into a texture, which the finished map
    // must be laid over.
    SDL_Texture* previous = SDL_GetRenderTarget(renderer);
    SDL_SetRenderTarget(renderer, map.texture);
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, ToByte(ambient.r * scale), ToByte(ambient.g * scale), ToByte(ambient.b * scale),
                           255);
    SDL_RenderClear(renderer);
    if (!map.indices.empty())
    {
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_ADD);
        SDL_RenderGeometry(renderer, nullptr, map.vertices.data(), int(map.vertices.size()), map.indices.data(),
                           int(map.indices.size()));
    }
    for (Ref<Light2D> light : Light2D::Enabled())
        if (light->lightType != Light2DType::Global && CastsOn(*light) &&
            camera.cullingMask.Contains(light->GetGameObject()->Layer()))
            AddShadowedLight(map, renderer, *light, projection, area, scale);
    SDL_SetRenderTarget(renderer, previous);

    SDL_RenderSetClipRect(renderer, &area);
    SDL_RenderCopy(renderer, map.texture, nullptr, &area);
    // The render target is given back as it was, but the renderer is left with no clip rectangle
    // and no draw blending.
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
}

} // namespace Engine::LightMap
