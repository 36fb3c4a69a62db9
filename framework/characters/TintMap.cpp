/*
 * Finds the colour of a textured plane under a world position, for tinting. AssignTexture settles
 * which texture is sampled, and Awake runs it once with the configured one. GetColorData then
 * brings the position into the plane's space, scales it to the rectangle from PlaneRect and
 * samples there.
 */
#include "framework/characters/TintMap.h"

#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace Ovix
{

void TintMap::Awake()
{
    AssignTexture(tintMapTexture);
    // Only drawing stops; PlaneRect still measures the disabled renderer's sprite.
    if (disableRenderer)
        if (const Ref<Engine::SpriteRenderer> renderer = GetComponent<Engine::SpriteRenderer>())
            renderer->SetEnabled(false);
}

void TintMap::AssignTexture(Ref<Engine::Texture> newTexture)
{
    const Ref<Engine::SpriteRenderer> renderer = GetComponent<Engine::SpriteRenderer>();
    if (newTexture && renderer)
    {
        // The plane keeps its size and pivot while it shows the new texture.
        const Ref<Engine::Sprite> old = renderer->sprite;
        const Vector2 pivot = old ? old->pivot : Vector2{0.5f, 0.5f};
        // Matched on width: an old sprite 4 units wide and a new texture of 512 pixels give 512 /
        // 4 = 128 pixels per unit.
        float pixelsPerUnit = old ? old->pixelsPerUnit : 100;
        if (old && old->Size().x > 0 && newTexture->Width() > 0)
            pixelsPerUnit = static_cast<float>(newTexture->Width()) / old->Size().x;
        renderer->sprite = Engine::Sprite::Create(newTexture, {}, pivot, pixelsPerUnit);
    }

    // The sprite's texture comes first, so that what is drawn is what is sampled; without a
    // renderer `newTexture` serves. If no branch applies, the earlier texture stays.
    if (renderer && renderer->sprite && renderer->sprite->texture)
        actualTexture = renderer->sprite->texture;
    else if (newTexture)
        actualTexture = newTexture;
    else if (renderer && renderer->sprite)
        actualTexture = Ref<Engine::Texture>(&renderer->sprite->GetTexture());
}

Rect TintMap::PlaneRect() const
{
    if (const Ref<Engine::SpriteRenderer> renderer = GetComponent<Engine::SpriteRenderer>())
        if (renderer->sprite)
            return renderer->sprite->LocalRect();
    return {-0.5f, -0.5f, 1, 1};
}

Color TintMap::GetColorData(Vector2 position, float intensity, float alpha) const
{
    Color white = Color::white;
    white.a = alpha;
    if (intensity <= 0 || !actualTexture)
        return white;

    // Straight through the plane, from in front of it, at the point.
    const Vector3 local = GetTransform()->InverseTransformPoint({position.x, position.y, GetTransform()->Position().z});
    const Rect plane = PlaneRect();
    if (plane.width <= 0 || plane.height <= 0)
        return white;
    // On the unit square, a local x of 0.25 gives (0.25 + 0.5) / 1 = 0.75.
    const float u = (local.x - plane.x) / plane.width;
    const float v = (local.y - plane.y) / plane.height;
    if (u < 0 || u > 1 || v < 0 || v > 1)
        return white;

    const Color sample = actualTexture->GetPixelBilinear(u, v) * colorModifier;
    // At intensity 0.5 a sampled red of 0.2 becomes 0.6. The blend also mixes alpha, hence the
    // overwrite after it.
    Color tint = Math::Lerp(Color::white, sample, Math::Clamp01(intensity));
    tint.a = alpha;
    return tint;
}

void TintMap::Describe(TypeBuilder<TintMap>& type)
{
    type.Field("tintMapTexture", &TintMap::tintMapTexture)
        .Field("colorModifier", &TintMap::colorModifier)
        .Field("disableRenderer", &TintMap::disableRenderer)
        .Field("actualTexture", &TintMap::actualTexture);
}
ENGINE_REGISTER(TintMap);

} // namespace Ovix
