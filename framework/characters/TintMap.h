#pragma once

#include "framework/core/Vocabulary.h"

namespace Engine
{
class SpriteRenderer;
class Texture;
} // namespace Engine

namespace Ovix
{

/// What the tint-map action changes.
enum class TintMapMethod
{
    ChangeTintMap = 0,
    ChangeIntensity = 1,
};

/// A textured plane whose colour at a point tints the sprites that stand there.
class TintMap final : public Component
{
public:
    Ref<Engine::Texture> tintMapTexture;
    /// Multiplied into every sample.
    Color colorModifier = Color::white;
    bool disableRenderer = false;
    Ref<Engine::Texture> actualTexture;

    void Awake() override;

    /// A given texture is drawn on the plane and read from; none keeps the plane's own.
    void AssignTexture(Ref<Engine::Texture> newTexture = {});
    /// The tint at a point of the plane, blended from white by `intensity`, with `alpha`; white off the plane.
    Color GetColorData(Vector2 position, float intensity, float alpha) const;

    static void Describe(TypeBuilder<TintMap>& type);

private:
    /// The plane in its object's space: the sprite's rectangle, else a unit square about the origin.
    Rect PlaneRect() const;
};

} // namespace Ovix
