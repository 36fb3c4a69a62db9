/*
 * Gathers the values that playing clips give to float fields and sprites, blends them layer by
 * layer and writes the outcome to the components. FloatProperty and SpriteProperty bind a target
 * and return the index that Add and AddSprite take; it holds until Clear. A frame runs BeginFrame,
 * then BeginLayer, the adds and EndLayer for each layer from the bottom up, then Apply. The adds
 * gather in a property's layer fields, and EndLayer folds those into its value.
 */
#include "engine/animation/AnimatorPose.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"

#include <algorithm>

namespace Engine
{

namespace
{

// The offset counts from the address that InstanceOf gives, not from that of the Component.
// Nothing here can tell whether a float lies there; the caller vouches for it.
float* FieldAt(Component& component, std::ptrdiff_t offset)
{
    return reinterpret_cast<float*>(static_cast<char*>(TypeInfo::InstanceOf(component)) + offset);
}

Vector3 Group(const Transform& transform, int group)
{
    switch (group)
    {
    case 0: return transform.LocalPosition();
    case 1: return transform.LocalEulerAngles();
    default: return transform.LocalScale();
    }
}

} // namespace

std::size_t AnimatorPose::FloatProperty(Ref<Component> component, std::ptrdiff_t offset, int slot)
{
    // A transform's number is known by its slot alone, since its offset is unused. With a negative
    // slot the offset must match as well, or two fields of one component would share an entry.
    const auto found = std::find_if(numbers.begin(), numbers.end(), [&](const Number& number) {
        return number.component == component && number.slot == slot && (slot >= 0 || number.offset == offset);
    });
    if (found != numbers.end())
        return static_cast<std::size_t>(found - numbers.begin());
    Number added{component, offset, slot, 0, 0, 0, 0, false};
    // Rest is taken at the first binding. Binding the same property again returns the old entry
    // and leaves its rest alone, even if the component has moved since.
    added.rest = added.value = Read(added);
    numbers.push_back(added);
    // A property enters the touched list once a layer at most, so with this room Add need not
    // allocate while a frame is blended.
    touchedNumbers.reserve(numbers.size());
    return numbers.size() - 1;
}

std::size_t AnimatorPose::SpriteProperty(Ref<SpriteRenderer> renderer)
{
    const auto found = std::find_if(pictures.begin(), pictures.end(),
                                    [&](const Picture& picture) { return picture.renderer == renderer; });
    if (found != pictures.end())
        return static_cast<std::size_t>(found - pictures.begin());
    // Sprites have no rest: where no layer sets one, Apply leaves the renderer's sprite as it is.
    pictures.push_back({renderer, {}, {}, 0, false, false});
    touchedPictures.reserve(pictures.size());
    return pictures.size() - 1;
}

void AnimatorPose::Clear()
{
    numbers.clear();
    pictures.clear();
    touchedNumbers.clear();
    touchedPictures.clear();
}

void AnimatorPose::BeginFrame()
{
    // Without this, layers would blend onto the last frame's outcome, and an additive layer would
    // pile up frame after frame.
    for (Number& number : numbers)
        number.value = number.rest;
    for (Picture& picture : pictures)
        picture.set = false;
}

void AnimatorPose::RestAtCurrent()
{
    for (Number& number : numbers)
        number.rest = number.value = Read(number);
    for (Picture& picture : pictures)
        picture.set = false;
}

void AnimatorPose::ApplyRest()
{
    // Writes to the components at once, without Apply. Sprites are not taken back.
    for (Number& number : numbers)
    {
        number.value = number.rest;
        Write(number);
    }
}

void AnimatorPose::BeginLayer()
{
    // The touched flags are not reset here but in EndLayer, so each BeginLayer needs its EndLayer.
    // A flag left set would keep its property off the next layer's list.
    touchedNumbers.clear();
    touchedPictures.clear();
}

void AnimatorPose::Add(std::size_t property, float value, float weight)
{
    Number& number = numbers[property];
    // The sums of the layer below are dropped on the first touch only, so a layer costs no more
    // than the properties it moves.
    if (!number.touched)
    {
        number.touched = true;
        number.layerSum = 0;
        number.layerWeight = 0;
        touchedNumbers.push_back(property);
    }
    number.layerSum += value * weight;
    number.layerWeight += weight;
}

void AnimatorPose::AddSprite(std::size_t property, Ref<Sprite> sprite, float weight)
{
    Picture& picture = pictures[property];
    if (!picture.touched)
    {
        picture.touched = true;
        // Below any weight from 0 up, so the first sprite offered is taken.
        picture.layerWeight = -1;
        touchedPictures.push_back(property);
    }
    // On equal weights, halfway through a cross-fade, the state that comes wins.
    if (weight >= picture.layerWeight)
    {
        picture.layerSprite = sprite;
        picture.layerWeight = weight;
    }
}

void AnimatorPose::EndLayer(float layerWeight, bool additive)
{
    for (const std::size_t property : touchedNumbers)
    {
        Number& number = numbers[property];
        number.touched = false;
        if (additive)
        {
            // The sum counts as an offset here, so rest plays no part: value 2, sum 0.5 and layer
            // weight 0.5 give 2.25.
            number.value += number.layerSum * layerWeight;
            continue;
        }
        // What the layer's states leave of the weight stays at rest.
        const float layerValue = number.layerSum + number.rest * std::max(0.f, 1 - number.layerWeight);
        // With rest 1 and one state adding 5 at weight 0.75, the sum is 3.75 and the layer's value
        // 3.75 + 1 * 0.25 = 4. Over a value of 2 at layer weight 0.5 that gives 3.
        number.value += (layerValue - number.value) * layerWeight;
    }
    for (const std::size_t property : touchedPictures)
    {
        Picture& picture = pictures[property];
        picture.touched = false;
        // Sprites cannot be mixed, so a layer of any weight above 0 replaces the sprite of those
        // below outright.
        if (layerWeight > 0 && picture.layerWeight > 0)
        {
            picture.value = picture.layerSprite;
            picture.set = true;
        }
    }
}

void AnimatorPose::Apply()
{
    for (const Number& number : numbers)
        Write(number);
    for (const Picture& picture : pictures)
        if (picture.set)
            if (SpriteRenderer* renderer = picture.renderer.Get())
                renderer->sprite = picture.value;
}

float AnimatorPose::Read(const Number& number) const
{
    // A component that is gone reads as 0 and is passed over in Write, so bindings may outlive
    // their targets.
    Component* component = number.component.Get();
    if (!component)
        return 0;
    if (number.slot < 0)
        return *FieldAt(*component, number.offset);
    // Three slots to a group: slot 7 is group 2, number 1, the y of the scale.
    return Group(static_cast<const Transform&>(*component), number.slot / 3)[number.slot % 3];
}

void AnimatorPose::Write(const Number& number) const
{
    Component* component = number.component.Get();
    if (!component)
        return;
    if (number.slot < 0)
    {
        *FieldAt(*component, number.offset) = number.value;
        return;
    }
    auto& transform = static_cast<Transform&>(*component);
    const int group = number.slot / 3;
    // The group is read afresh for each number, so writing x, then y, then z keeps what the
    // earlier writes set. Where the number already matches, the setter is not called at all.
    Vector3 values = Group(transform, group);
    if (values[number.slot % 3] == number.value)
        return;
    values[number.slot % 3] = number.value;
    switch (group)
    {
    case 0: transform.SetLocalPosition(values); break;
    case 1: transform.SetLocalEulerAngles(values); break;
    default: transform.SetLocalScale(values); break;
    }
}

} // namespace Engine
