#pragma once

#include "engine/render/Texture.h"

namespace Engine
{

/// A part of a texture to draw in the world, with the point that sits on its object and its scale. An image file gives
/// the whole image as a sprite; content may also write one in place: {"texture": "art/door.svg", "pivot": [0.5, 0]}.
class Sprite : public Asset
{
public:
    Ref<Texture> texture;
    /// In the texture's pixels, from its bottom left; empty for the whole texture.
    Rect rect{};
    /// Where the object sits on the sprite, 0..1 from its bottom left.
    Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100;
    /// The edges that a sliced image keeps unstretched, in pixels: left, bottom, right, top.
    Vector4 border{0, 0, 0, 0};

    /// An asset made while the game runs.
    static Ref<Sprite> Create(Ref<Texture> texture, Rect rect = {}, Vector2 pivot = {0.5f, 0.5f},
                              float pixelsPerUnit = 100);

    /// The texture, or the checker when there is none.
    Texture& GetTexture() const;
    /// The part drawn, in pixels from the bottom left, kept within the texture.
    Rect TextureRect() const;
    /// In world units, before any scaling.
    Vector2 Size() const;
    /// The least and greatest corners about the pivot, in world units.
    Rect LocalRect() const;

    static void Describe(TypeBuilder<Sprite>& type);

private:
    static std::unique_ptr<Object> ImportImage(const std::string& path);

    /// Made from an image file, whose texture is fetched on first use.
    bool wholeImage = false;
    mutable bool fetchFailed = false;
    mutable Ref<Texture> fetchedTexture;
};

} // namespace Engine
