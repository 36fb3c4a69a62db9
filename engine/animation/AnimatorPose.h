#pragma once

#include "engine/core/Object.h"

#include <cstddef>
#include <vector>

namespace Engine
{

class Component;
class Sprite;
class SpriteRenderer;

/// The values that an Animator's clips blend, layer over layer, before they are set. Each property starts every frame
/// from the value it had when it was first bound, so that what no playing state moves goes back to rest.
class AnimatorPose
{
public:
    /// For a transform, `slot` is one of its nine numbers (position, Euler angles and scale, x, y and z each) and
    /// `offset` is unused; for another component, `offset` leads to the float from its field table's base.
    std::size_t FloatProperty(Ref<Component> component, std::ptrdiff_t offset, int slot);
    std::size_t SpriteProperty(Ref<SpriteRenderer> renderer);
    void Clear();

    /// Every property back to rest.
    void BeginFrame();
    /// Rest becomes what each property holds now, for layers laid over a pose that something else has set.
    void RestAtCurrent();
    /// Sets every property to its rest, taking back what the layers set over it.
    void ApplyRest();
    void BeginLayer();
    void Add(std::size_t property, float value, float weight);
    /// The sprite of the state with the greater weight is the layer's.
    void AddSprite(std::size_t property, Ref<Sprite> sprite, float weight);
    /// Lays the layer over those below by its weight, or adds it to them.
    void EndLayer(float layerWeight, bool additive);
    /// Sets what the layers came to.
    void Apply();

private:
    struct Number
    {
        Ref<Component> component;
        std::ptrdiff_t offset;
        int slot;
        float rest;
        float value;
        float layerSum;
        float layerWeight;
        bool touched;
    };

    struct Picture
    {
        Ref<SpriteRenderer> renderer;
        Ref<Sprite> value;
        Ref<Sprite> layerSprite;
        float layerWeight;
        bool touched;
        bool set;
    };

    float Read(const Number& number) const;
    void Write(const Number& number) const;

    std::vector<Number> numbers;
    std::vector<Picture> pictures;
    /// The properties that the current layer moved, each once.
    std::vector<std::size_t> touchedNumbers;
    std::vector<std::size_t> touchedPictures;
};

} // namespace Engine
