#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace Engine
{

/// Draws a sprite on its object, tinted and perhaps mirrored about the sprite's pivot.
class SpriteRenderer : public Renderer
{
public:
    Ref<Sprite> sprite;
    /// Multiplies the sprite's colours.
    Color color = Color::white;
    bool flipX = false;
    bool flipY = false;

    bool GetCorners(Vector3 (&corners)[8]) override;
    void Draw(const CameraProjection& projection, GeometryBatch& batch) override;
    std::uint64_t BatchKey() override;

    static void Describe(TypeBuilder<SpriteRenderer>& type);

private:
    /// The sprite's rectangle in the object's space, flips applied.
    Rect LocalRect() const;
    /// The first material's main texture, drawn over the sprite's rectangle in place of its picture.
    Ref<Texture> MainTextureOverride() const;
};

} // namespace Engine
