#include "engine/render/SpriteRenderer.h"

#include "engine/render/CameraProjection.h"
#include "engine/render/GeometryBatch.h"
#include "engine/scene/GameObject.h"

namespace Engine
{

Rect SpriteRenderer::LocalRect() const
{
    Rect local = sprite->LocalRect();
    // Mirroring about the pivot, which is the object's origin.
    if (flipX)
        local.x = -local.XMax();
    if (flipY)
        local.y = -local.YMax();
    return local;
}

bool SpriteRenderer::GetCorners(Vector3 (&corners)[8])
{
    if (!sprite)
        return false;
    PlaceRectangle(LocalRect(), corners);
    return true;
}

void SpriteRenderer::Draw(const CameraProjection& projection, GeometryBatch& batch)
{
    if (!sprite)
        return;
    Vector3 corners[8];
    PlaceRectangle(LocalRect(), corners);
    // Corners behind the near plane have no place on screen; the sprite is not cut, but left out.
    for (int i = 0; i < 4; ++i)
        if (!projection.orthographic && projection.Depth(corners[i]) < projection.nearClipPlane)
            return;

    // A material's main texture stands in for the sprite's whole picture, as lip sync swaps a mouth.
    const Ref<Texture> swapped = MainTextureOverride();
    const Texture& texture = swapped ? *swapped : sprite->GetTexture();
    const Rect source = swapped ? Rect{0, 0, float(texture.Width()), float(texture.Height())} : sprite->TextureRect();
    const float width = float(texture.Width());
    const float height = float(texture.Height());
    if (width <= 0 || height <= 0)
        return;
    float left = source.x / width;
    float right = source.XMax() / width;
    float bottom = 1 - source.y / height;
    float top = 1 - source.YMax() / height;
    // The rectangle was mirrored, so the image must follow it.
    if (flipX)
        std::swap(left, right);
    if (flipY)
        std::swap(top, bottom);

    // PlaceRectangle goes round from the least corner: bottom left, bottom right, top right, top left.
    batch.AddQuad(&texture,
                  {projection.ToRendererPixels(corners[0]), projection.ToRendererPixels(corners[1]),
                   projection.ToRendererPixels(corners[2]), projection.ToRendererPixels(corners[3])},
                  {Vector2{left, bottom}, Vector2{right, bottom}, Vector2{right, top}, Vector2{left, top}},
                  color * MaterialColor());
}

std::uint64_t SpriteRenderer::BatchKey()
{
    if (const Ref<Texture> swapped = MainTextureOverride())
        return swapped.Key();
    return sprite ? Ref<Texture>(&sprite->GetTexture()).Key() : 0;
}

Ref<Texture> SpriteRenderer::MainTextureOverride() const
{
    for (const Material& material : materials)
        if (const Ref<Texture> texture = material.GetTexture(Material::mainTextureProperty))
            return texture;
    return {};
}

void SpriteRenderer::Describe(TypeBuilder<SpriteRenderer>& type)
{
    type.Base<Renderer>()
        .Field("sprite", &SpriteRenderer::sprite)
        .Field("color", &SpriteRenderer::color)
        .Field("flipX", &SpriteRenderer::flipX)
        .Field("flipY", &SpriteRenderer::flipY);
}
ENGINE_REGISTER(SpriteRenderer);

} // namespace Engine
