/*
 * Works out what a clip holds at a given time: the sprite in force, its length and the events
 * passed between two times. FireEvents lays the events out over as many rounds as the time span
 * touches, using Length as the size of a round, and hands each one that falls inside to Fire,
 * which calls it on the target's components. The Describe functions name the fields for the type
 * tables.
 */
#include "engine/animation/AnimationClip.h"

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Engine
{

namespace
{

/// No frame holds this many rounds of a clip; more are the sign of a clip without length.
constexpr int maxRoundsAFrame = 64;

} // namespace

void AnimationClip::Curve::Describe(TypeBuilder<Curve>& type)
{
    type.Field("path", &Curve::path)
        .Field("component", &Curve::component)
        .Field("field", &Curve::field)
        .Field("keys", &Curve::keys);
}

void AnimationClip::SpriteKey::Describe(TypeBuilder<SpriteKey>& type)
{
    type.Field("time", &SpriteKey::time).Field("sprite", &SpriteKey::sprite);
}

void AnimationClip::SpriteCurve::Describe(TypeBuilder<SpriteCurve>& type)
{
    type.Field("path", &SpriteCurve::path).Field("keys", &SpriteCurve::keys);
}

void AnimationClip::Event::Describe(TypeBuilder<Event>& type)
{
    // The table's name for `intParameter` is "int", the key that clip files use.
    type.Field("time", &Event::time).Field("function", &Event::function).Field("int", &Event::intParameter);
}

void AnimationClip::Describe(TypeBuilder<AnimationClip>& type)
{
    type.Field("length", &AnimationClip::length)
        .Field("frameRate", &AnimationClip::frameRate)
        .Field("wrapMode", &AnimationClip::wrapMode)
        .Field("curves", &AnimationClip::curves)
        .Field("sprites", &AnimationClip::sprites)
        .Field("events", &AnimationClip::events);
}
ENGINE_REGISTER(AnimationClip);

// Finds the first key later than `time` and steps back one, so a key counts from its exact time
// on: with keys at 0 and 0.5, time 0.5 gives the second. The keys must be sorted by time.
Ref<Sprite> AnimationClip::SpriteCurve::Evaluate(float time) const
{
    if (keys.empty())
        return {};
    const auto after =
        std::upper_bound(keys.begin(), keys.end(), time, [](float at, const SpriteKey& key) { return at < key.time; });
    return after == keys.begin() ? keys.front().sprite : std::prev(after)->sprite;
}

float AnimationClip::Length() const
{
    if (length > 0)
        return length;
    float last = 0;
    for (const Curve& curve : curves)
        last = std::max(last, curve.keys.EndTime());
    // A sprite shown from the last key needs time to be seen: a last key at 0.5 with 10 frames a
    // second makes the clip 0.6 long. A frame rate of 0 or less adds nothing.
    const float frame = frameRate > 0 ? 1 / frameRate : 0;
    for (const SpriteCurve& curve : sprites)
        if (!curve.keys.empty())
            last = std::max(last, curve.keys.back().time + frame);
    return last;
}

// The end of the span is left out, so an event time where one call ends and the next begins is not
// matched by both. Equal times call nothing.
void AnimationClip::FireEvents(float from, float to, bool looping, const GameObject& target) const
{
    if (events.empty() || from == to)
        return;
    const bool forwards = to > from;
    const float clipLength = Length();
    const auto fireWithin = [&](float offset) {
        for (const Event& event : events)
        {
            const float at = event.time + offset;
            if (forwards ? (at >= from && at < to) : (at <= from && at > to))
                Fire(event, target);
        }
    };
    if (!looping || clipLength <= 0)
        return fireWithin(0);
    const float low = std::min(from, to);
    const float high = std::max(from, to);
    // Rounds are counted with floor so that times below 0 work too: at length 2, going from 1.9 to
    // 2.1 covers rounds 0 and 1, and -0.5 lies in round -1. An event at 0 is then tried at 0 and
    // at 2, and fires at 2.
    const int first = static_cast<int>(std::floor(low / clipLength));
    const int last = std::min(static_cast<int>(std::floor(high / clipLength)), first + maxRoundsAFrame);
    if (forwards)
        for (int round = first; round <= last; ++round)
            fireWithin(static_cast<float>(round) * clipLength);
    else
        for (int round = last; round >= first; --round)
            fireWithin(static_cast<float>(round) * clipLength);
}

void AnimationClip::Fire(const Event& event, const GameObject& target) const
{
    bool received = false;
    target.ForEachComponent<Component>([&](Component& component) {
        // The lookup also takes into account whether the event carries a number. One component
        // with a fitting method is enough for the message to be sent.
        received = received || component.Type().FindMethod(event.function, event.intParameter.has_value());
    });
    if (!received)
    {
        const std::string& file = SourcePath().empty() ? Name() : SourcePath();
        Log::WarningOnce(fmt::format("{}: {}: no component has a method \"{}\" for the event at {}", file,
                                     target.Name(), event.function, event.time),
                         this);
        return;
    }
    target.SendMessage(event.function, event.intParameter);
}

} // namespace Engine
