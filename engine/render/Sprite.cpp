#include "engine/render/Sprite.h"

#include "engine/assets/Assets.h"

namespace Engine
{

Ref<Sprite> Sprite::Create(Ref<Texture> texture, Rect rect, Vector2 pivot, float pixelsPerUnit)
{
    Ref<Sprite> sprite = Assets::Create<Sprite>();
    sprite->texture = texture;
    sprite->rect = rect;
    sprite->pivot = pivot;
    sprite->pixelsPerUnit = pixelsPerUnit;
    if (texture)
        sprite->SetName(texture->Name());
    return sprite;
}

Texture& Sprite::GetTexture() const
{
    if (texture)
        return *texture;
    // The store is asked only now, so that importing the sprite does not read the same file again inside itself; and
    // asked again when the texture was released, since the store then reads it anew.
    if (wholeImage && !fetchedTexture && !fetchFailed)
    {
        fetchedTexture = Assets::Load<Texture>(SourcePath());
        fetchFailed = !fetchedTexture;
    }
    if (fetchedTexture)
        return *fetchedTexture;
    return *Texture::Placeholder();
}

Rect Sprite::TextureRect() const
{
    const Texture& source = GetTexture();
    const Rect whole{0, 0, float(source.Width()), float(source.Height())};
    if (rect.width <= 0 || rect.height <= 0 || source.IsPlaceholder())
        return whole;
    return rect.Intersection(whole);
}

Vector2 Sprite::Size() const
{
    const float unitsPerPixel = pixelsPerUnit > 0 ? 1 / pixelsPerUnit : 0.01f;
    return TextureRect().Size() * unitsPerPixel;
}

Rect Sprite::LocalRect() const
{
    const Vector2 size = Size();
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

std::unique_ptr<Object> Sprite::ImportImage(const std::string&)
{
    auto sprite = std::make_unique<Sprite>();
    sprite->wholeImage = true;
    return sprite;
}

void Sprite::Describe(TypeBuilder<Sprite>& type)
{
    type.Field("texture", &Sprite::texture)
        .Field("rect", &Sprite::rect)
        .Field("pivot", &Sprite::pivot)
        .Field("pixelsPerUnit", &Sprite::pixelsPerUnit)
        .Field("border", &Sprite::border)
        .Importer({".png", ".jpg", ".jpeg", ".svg"}, &Sprite::ImportImage, &Sprite::ImportImage);
}
ENGINE_REGISTER(Sprite);

} // namespace Engine
