/*
 * Blends the positions of a track's clips by weight and writes the result to the bound transform
 * once a frame. OnGraphStart records the rest position, and ProcessFrame fills any weight that the
 * clips leave over with it. Whenever no clip weighs, the rest position is read again from the
 * object, so moves made by other code between clips are kept.
 */
#include "engine/timeline/PositionMixer.h"

#include "engine/scene/GameObject.h"
#include "engine/timeline/PositionClip.h"

#include <algorithm>

namespace Engine
{

PositionMixer::PositionMixer(std::vector<const PositionClip*> clips, bool localSpace)
    : clips(std::move(clips)), localSpace(localSpace)
{}

Ref<Transform> PositionMixer::BoundTransform(Ref<Object> binding)
{
    // The transform is looked up on every call, so an object that has gone or was never bound
    // simply yields none.
    if (Ref<GameObject> object = binding.As<GameObject>())
        return object->GetTransform();
    if (Ref<Transform> transform = binding.As<Transform>())
        return transform;
    if (Ref<Component> component = binding.As<Component>())
        return component->GetTransform();
    return {};
}

Vector3 PositionMixer::Current(const Transform& transform) const
{
    return localSpace ? transform.LocalPosition() : transform.Position();
}

void PositionMixer::OnGraphStart(const FrameData& frame)
{
    if (Ref<Transform> transform = BoundTransform(frame.binding))
        rest = Current(*transform);
}

void PositionMixer::ProcessFrame(const FrameData& frame)
{
    Ref<Transform> transform = BoundTransform(frame.binding);
    if (!transform)
        return;
    float total = 0;
    Vector3 blended{0, 0, 0};
    int latest = -1;
    // Inputs and clips pair up by index, so both lists must keep the track's clip order, absent
    // entries included.
    for (std::size_t index = 0; index < frame.inputs.size() && index < clips.size(); ++index)
    {
        const PlayableInput& input = frame.inputs[index];
        if (input.weight <= 0 || !clips[index])
            continue;
        latest = static_cast<int>(index);
        // The local time includes the clip-in: a clip of 2 seconds with a clip-in of 1 starts at
        // fraction 0.5, and the clamp holds it at its end from one second in. A zero duration
        // counts as finished, which avoids a division by zero.
        const float fraction =
            input.duration > 0 ? static_cast<float>(std::clamp(input.localTime / input.duration, 0.0, 1.0)) : 1.0f;
        blended += input.weight * clips[index]->PositionAt(fraction, rest);
        total += input.weight;
    }
    // Between clips the object stays where the last one left it, and the next one blends from there.
    if (total <= 0)
    {
        // A frame seldom falls on a clip's end, so the clip that has just ended is shown at its end once.
        if (lastWeighted >= 0 && frame.inputs[lastWeighted].localTime >= frame.inputs[lastWeighted].duration)
            SetCurrent(*transform, clips[lastWeighted]->PositionAt(1, rest));
        // Forgetting the clip makes its end pose a single write; after that the object is free to
        // be moved by others.
        lastWeighted = -1;
        // Read after the end pose is written, so that the next clip starts from that pose.
        rest = Current(*transform);
        return;
    }
    lastWeighted = latest;
    // A single clip at (4, 0, 0) with weight 0.25 and a rest of (0, 0, 0) gives (1, 0, 0).
    // Overlapping clips whose weights sum to 1 leave nothing for the rest.
    blended += (1 - std::min(total, 1.0f)) * rest;
    SetCurrent(*transform, blended);
}

void PositionMixer::SetCurrent(Transform& transform, Vector3 position) const
{
    if (localSpace)
        transform.SetLocalPosition(position);
    else
        transform.SetPosition(position);
}

} // namespace Engine
