/*
 * Ties a clip's curves to the transforms, component floats and sprite renderers that they move,
 * then sets those from the clip at a given time. Bind does the lookups by path and name and keeps
 * the targets with indexes into the clip's curve lists, which Sample and Blend reuse without
 * searching again. Sample writes straight to the objects, while Blend hands weighted values to an
 * AnimatorPose and needs a Bind with that same pose first. IsStale tells when the kept targets or
 * indexes may no longer fit, which calls for another Bind before the next sampling.
 */
#include "engine/animation/AnimationBinding.h"

#include "engine/animation/AnimatorPose.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scenes.h"

#include <fmt/format.h>

#include <optional>

namespace Engine
{

namespace
{

constexpr std::string_view vectorParts[] = {"x", "y", "z", "w"};
constexpr std::string_view rectParts[] = {"x", "y", "width", "height"};
constexpr std::string_view colorParts[] = {"r", "g", "b", "a"};

// Cuts at the first dot only, so "a.b.c" gives "a" and "b.c" and nested fields can be resolved one
// level at a time. Without a dot the second part is empty.
std::pair<std::string_view, std::string_view> SplitFirst(std::string_view path)
{
    const std::size_t dot = path.find('.');
    if (dot == std::string_view::npos)
        return {path, {}};
    return {path.substr(0, dot), path.substr(dot + 1)};
}

// `count` cuts the names off at the size of the value: with a count of 2, "z" is not found
// although the table lists it. An empty part matches nothing.
template <std::size_t N>
std::optional<std::size_t> PartIndex(const std::string_view (&parts)[N], std::string_view part, int count)
{
    for (std::size_t index = 0; index < N && index < static_cast<std::size_t>(count); ++index)
        if (parts[index] == part)
            return index;
    return std::nullopt;
}

/// The offset of the float that `path` names within a value of the type, or nothing with the reason.
std::optional<std::ptrdiff_t> FindFloat(const TypeInfo& type, std::string_view path, std::string& error)
{
    // `error` must come in empty, because the Record case below takes any text in it as the reason
    // given by a nested call.
    const auto [name, rest] = SplitFirst(path);
    const TypeInfo::Field* field = type.FindField(name);
    if (!field)
    {
        error = fmt::format("{} has no field \"{}\"", type.name, name);
        return std::nullopt;
    }
    const ValueType& value = *field->type;
    std::optional<std::size_t> part;
    switch (value.kind)
    {
    // A plain float takes no part name: with something after the dot it falls through to the "has
    // no part" error.
    case ValueType::Kind::Float:
        if (rest.empty())
            return field->offset;
        break;
    case ValueType::Kind::Floats:
        // A rectangle's size parts are named as such; its x and y are those of a vector.
        part = PartIndex(vectorParts, rest, value.floatCount);
        if (!part && value.floatCount == 4)
            part = PartIndex(rectParts, rest, 4);
        break;
    case ValueType::Kind::Color: part = PartIndex(colorParts, rest, 4); break;
    case ValueType::Kind::Record:
        // The nested offset counts from the start of the record, so the record's own offset is
        // added: a record at 16 with the float at 8 inside it gives 24.
        if (!rest.empty())
            if (const std::optional<std::ptrdiff_t> inner = FindFloat(value.record(), rest, error))
                return field->offset + *inner;
        // The nested call has already said what is wrong, in terms of the inner type; returning
        // here keeps the general message below from overwriting it.
        if (!error.empty())
            return std::nullopt;
        break;
    default: break;
    }
    // Parts are taken as floats laid end to end, so "width", index 2, lies 8 bytes past the start
    // of the field.
    if (part)
        return field->offset + static_cast<std::ptrdiff_t>(*part * sizeof(float));
    error = rest.empty() ? fmt::format("{}.{} is no number", type.name, name)
                         : fmt::format("{}.{} has no part \"{}\"", type.name, name, rest);
    return std::nullopt;
}

/// Which of the nine pose curves a transform field names: position, rotation and scale, each x, y and z.
std::optional<std::size_t> PoseSlot(std::string_view field)
{
    const auto [name, part] = SplitFirst(field);
    std::size_t group = 0;
    if (name == "position" || name == "localPosition")
        group = 0;
    else if (name == "rotation" || name == "localEulerAngles")
        group = 1;
    else if (name == "scale" || name == "localScale")
        group = 2;
    else
        return std::nullopt;
    // Slots run group by group: "rotation.y" is group 1, axis 1, so slot 4. A field without an
    // axis, such as "position", names no slot.
    const std::optional<std::size_t> axis = PartIndex(vectorParts, part, 3);
    return axis ? std::optional(group * 3 + *axis) : std::nullopt;
}

} // namespace

// A binding without a clip is stale even when no clip is wanted. The hierarchy version covers
// paths that may now lead elsewhere, and the curve counts cover a clip whose lists have grown or
// shrunk since Bind. A change that keeps the counts, such as another path in a curve, goes
// unnoticed here.
bool AnimationBinding::IsStale(Ref<AnimationClip> wanted, Ref<Transform> within) const
{
    return wanted != clip || within != boundWithin || !clip || hierarchyVersion != Scenes::HierarchyVersion() ||
           curveCount != clip->curves.size() || spriteCurveCount != clip->sprites.size();
}

// Starts from nothing each time, so it may be called again at will. A curve that fails gets a
// warning and no channel, and the loop goes on with the next one.
void AnimationBinding::Bind(Ref<AnimationClip> bound, const GameObject& root, AnimatorPose* pose, Ref<Transform> within)
{
    clip = bound;
    boundWithin = within;
    channels.clear();
    spriteChannels.clear();
    poses.clear();
    hierarchyVersion = Scenes::HierarchyVersion();
    curveCount = 0;
    spriteCurveCount = 0;
    if (!clip)
        return;
    const AnimationClip& source = *clip;
    curveCount = source.curves.size();
    spriteCurveCount = source.sprites.size();
    const std::string& file = source.SourcePath().empty() ? source.Name() : source.SourcePath();
    for (std::size_t index = 0; index < curveCount; ++index)
    {
        const AnimationClip::Curve& curve = source.curves[index];
        std::string error;
        const Ref<Transform> target = curve.path.empty() ? root.GetTransform() : root.GetTransform()->Find(curve.path);
        // Only a target that was found can be passed over in silence; a path that leads nowhere is
        // still warned of, even with `within` set.
        if (target && within && !target->IsChildOf(within))
            continue;
        if (!target)
            error = fmt::format("{} has no child \"{}\"", root.Name(), curve.path);
        else if (curve.component == "Transform" ? BindTransform(curve, index, target, error)
                                                : BindField(curve, index, *target->GetGameObject(), error))
            continue;
        Log::WarningOnce(fmt::format("{}: curves[{}]: {}", file, index, error), clip);
    }
    // The pose is tied last, once the channel lists are complete, because TieToPose walks what the
    // binding steps have stored.
    BindSprites(root, file, within);
    if (pose)
        TieToPose(*pose);
}

void AnimationBinding::BindSprites(const GameObject& root, const std::string& file, Ref<Transform> within)
{
    for (std::size_t index = 0; index < spriteCurveCount; ++index)
    {
        const AnimationClip::SpriteCurve& curve = clip->sprites[index];
        const Ref<Transform> target = curve.path.empty() ? root.GetTransform() : root.GetTransform()->Find(curve.path);
        if (target && within && !target->IsChildOf(within))
            continue;
        const Ref<SpriteRenderer> renderer =
            target ? target->GetGameObject()->GetComponent<SpriteRenderer>() : Ref<SpriteRenderer>();
        if (renderer)
            spriteChannels.push_back({renderer, index, 0});
        else
            Log::WarningOnce(fmt::format("{}: sprites[{}]: {} has no {}", file, index, root.Name(),
                                         curve.path.empty()
                                             ? "SpriteRenderer"
                                             : fmt::format("child \"{}\" with a SpriteRenderer", curve.path)),
                             clip);
    }
}

// Replaces the 0 that each `property` was given at binding with the pose's own index. Component
// floats are asked for by offset with -1 as the slot, transform values by slot 0 to 8 with offset
// 0.
void AnimationBinding::TieToPose(AnimatorPose& pose)
{
    for (Channel& channel : channels)
        channel.property = pose.FloatProperty(channel.component, channel.offset, -1);
    for (SpriteChannel& channel : spriteChannels)
        channel.property = pose.SpriteProperty(channel.renderer);
    for (Pose& each : poses)
        for (std::size_t slot = 0; slot < each.curves.size(); ++slot)
            if (each.curves[slot] != Pose::none)
                each.properties[slot] = pose.FloatProperty(each.transform, 0, static_cast<int>(slot));
}

void AnimationBinding::Blend(float time, float weight, bool additive, AnimatorPose& pose) const
{
    const AnimationClip* source = clip.Get();
    // The channels hold indexes into the clip's lists, which could run past the end after the clip
    // has changed size. Until Bind runs again, nothing is added.
    if (!source || source->curves.size() != curveCount || source->sprites.size() != spriteCurveCount)
        return;
    const auto value = [&](std::size_t index) {
        const AnimationCurve& keys = source->curves[index].keys;
        // A curve whose first key is 2 and whose value now is 5 adds 3, so at its first key an
        // additive clip adds nothing.
        return additive ? keys.Evaluate(time) - keys.Evaluate(keys.StartTime()) : keys.Evaluate(time);
    };
    for (const Channel& channel : channels)
        pose.Add(channel.property, value(channel.curve), weight);
    for (const Pose& each : poses)
        for (std::size_t slot = 0; slot < each.curves.size(); ++slot)
            if (each.curves[slot] != Pose::none)
                pose.Add(each.properties[slot], value(each.curves[slot]), weight);
    // A sprite has no difference from its first key that could be added, so additive layers leave
    // sprites alone.
    if (!additive)
        for (const SpriteChannel& channel : spriteChannels)
            pose.AddSprite(channel.property, source->sprites[channel.curve].Evaluate(time), weight);
}

bool AnimationBinding::BindTransform(const AnimationClip::Curve& curve, std::size_t index, Ref<Transform> target,
                                     std::string& error)
{
    const std::optional<std::size_t> slot = PoseSlot(curve.field);
    if (!slot)
    {
        error =
            fmt::format("a transform moves by position, rotation or scale, each .x, .y or .z, not \"{}\"", curve.field);
        return false;
    }
    // All curves of one transform share one Pose, so that Sample can set x, y and z together. When
    // two curves name the same slot, as "position.x" and "localPosition.x" do, the later one
    // replaces the earlier.
    auto pose = std::find_if(poses.begin(), poses.end(), [&](const Pose& each) { return each.transform == target; });
    if (pose == poses.end())
    {
        Pose added{target, {}, {}};
        // Slots start as `none`, because 0 is a valid curve index.
        added.curves.fill(Pose::none);
        pose = poses.insert(poses.end(), added);
    }
    pose->curves[*slot] = index;
    return true;
}

bool AnimationBinding::BindField(const AnimationClip::Curve& curve, std::size_t index, const GameObject& target,
                                 std::string& error)
{
    const Ref<Component> component = target.GetComponent(curve.component);
    if (!component)
    {
        error = fmt::format("{} has no {}", target.Name(), curve.component);
        return false;
    }
    const std::optional<std::ptrdiff_t> offset = FindFloat(component->Type(), curve.field, error);
    if (!offset)
        return false;
    channels.push_back({component, *offset, index, 0});
    return true;
}

// Weights below 1 start from the value that the object holds now, so the result depends on what
// was set before: from 2 toward 10 at 0.25 gives 4, and the same call again gives 5.5.
void AnimationBinding::Sample(float time, float weight) const
{
    const AnimationClip* source = clip.Get();
    if (!source || source->curves.size() != curveCount || source->sprites.size() != spriteCurveCount)
        return;
    weight = Math::Clamp01(weight);
    const auto value = [&](std::size_t curve) { return source->curves[curve].keys.Evaluate(time); };

    // Sprites cannot be mixed, so the clip's sprite is set whatever the weight, even at 0.
    for (const SpriteChannel& channel : spriteChannels)
        if (SpriteRenderer* renderer = channel.renderer.Get())
            renderer->sprite = source->sprites[channel.curve].Evaluate(time);

    for (const Channel& channel : channels)
        if (Component* component = channel.component.Get())
        {
            // The offset found by FindFloat counts from InstanceOf, not from the Component
            // pointer, and the two must stay paired.
            float& field =
                *reinterpret_cast<float*>(static_cast<char*>(TypeInfo::InstanceOf(*component)) + channel.offset);
            field = weight >= 1 ? value(channel.curve) : Math::LerpUnclamped(field, value(channel.curve), weight);
        }

    for (const Pose& pose : poses)
    {
        Transform* transform = pose.transform.Get();
        if (!transform)
            continue;
        // Takes the current vector by value and changes only the axes that have a curve, so a clip
        // with just "position.x" keeps y and z. Without a curve in the group it answers nothing,
        // and the setter is not called.
        const auto apply = [&](std::size_t group, Vector3 current) {
            bool changed = false;
            for (std::size_t axis = 0; axis < 3; ++axis)
                if (const std::size_t curve = pose.curves[group * 3 + axis]; curve != Pose::none)
                {
                    float& part = current[static_cast<int>(axis)];
                    const float target = value(curve);
                    // Angles go the shorter way round.
                    if (weight >= 1)
                        part = target;
                    else
                        part = group == 1 ? Math::LerpAngle(part, target, weight)
                                          : Math::LerpUnclamped(part, target, weight);
                    changed = true;
                }
            return changed ? std::optional(current) : std::nullopt;
        };
        if (const auto position = apply(0, transform->LocalPosition()))
            transform->SetLocalPosition(*position);
        if (const auto angles = apply(1, transform->LocalEulerAngles()))
            transform->SetLocalEulerAngles(*angles);
        if (const auto scale = apply(2, transform->LocalScale()))
            transform->SetLocalScale(*scale);
    }
}

} // namespace Engine
