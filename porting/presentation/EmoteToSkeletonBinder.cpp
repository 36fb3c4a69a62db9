/*
 * Ties emotion events to skeleton tracks by list position: entry 0 of the animations serves emote
 * 0 of the emotion component, and so on. Start writes an event name into each paired emote's first
 * controller and records which index the name stands for, while OnEnable subscribes to the
 * starting and ending events. An event passes through OwnIndex, which turns sender and name into
 * an index or -1, and then to Emote, which fills or empties the track. Until Start has filled the
 * map, events are ignored.
 */
#include "porting/presentation/EmoteToSkeletonBinder.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/lipsync/EmotionController.h"
#include "engine/lipsync/ExpressionEvents.h"
#include "engine/scene/GameObject.h"
#include "engine/skeleton/SkeletonAnimation.h"

#include <fmt/format.h>

namespace Kestrum
{

namespace
{

// Placeholder that Reset stores as the event name; Start replaces it with the real one.
constexpr const char* autoSet = "Auto-set at runtime";

} // namespace

EmoteToSkeletonBinder::EmoteAnim::EmoteAnim(std::string name, int trackIndex, float mixDuration,
                                            float mixToEmptyDuration, bool loop)
    : _name(std::move(name)), _trackIndex(trackIndex), _mixDuration(mixDuration),
      _mixToEmptyDuration(mixToEmptyDuration), _loop(loop)
{}

void EmoteToSkeletonBinder::EmoteAnim::Describe(TypeBuilder<EmoteAnim>& type)
{
    type.Field("_foldout", &EmoteAnim::_foldout)
        .Field("_name", &EmoteAnim::_name)
        .Field("_trackIndex", &EmoteAnim::_trackIndex)
        .Field("_mixDuration", &EmoteAnim::_mixDuration)
        .Field("_mixToEmptyDuration", &EmoteAnim::_mixToEmptyDuration)
        .Field("_loop", &EmoteAnim::_loop);
}

void EmoteToSkeletonBinder::Describe(TypeBuilder<EmoteToSkeletonBinder>& type)
{
    type.Field("_skeletonAnimation", &EmoteToSkeletonBinder::_skeletonAnimation)
        .Field("_emotionComponent", &EmoteToSkeletonBinder::_emotionComponent)
        .Field("_emoteAnims", &EmoteToSkeletonBinder::_emoteAnims);
}
ENGINE_REGISTER(EmoteToSkeletonBinder);

// Entry 2 with the animation "smile" on an object named "Hero" gives "Hero_Emotion_smile(2)". The
// index keeps two entries with the same animation apart. An index out of range gives an empty
// string.
std::string EmoteToSkeletonBinder::GetEventName(int index) const
{
    if (index < 0 || index >= int(_emoteAnims.size()))
        return {};
    return fmt::format("{}_Emotion_{}({})", Name(), _emoteAnims[index].Name(), index);
}

void EmoteToSkeletonBinder::OnEnable()
{
    Listen(Engine::ExpressionEvents::OnAnimationStarting, &EmoteToSkeletonBinder::OnAnimationStarting);
    Listen(Engine::ExpressionEvents::OnAnimationEnding, &EmoteToSkeletonBinder::OnAnimationEnding);
}

void EmoteToSkeletonBinder::Start()
{
    // Cleared before the early return, so that a binder with nothing to bind keeps no old names.
    _eventNames.clear();
    if (_emoteAnims.empty() || !_emotionComponent)
        return;
    // Stops at the shorter list: with 3 animations and 5 emotes, only emotes 0 to 2 are named.
    for (int index = 0; index < int(_emoteAnims.size()) && index < int(_emotionComponent->emotes.size()); ++index)
    {
        Engine::Expression& emote = _emotionComponent->emotes[index];
        // front() below needs at least one controller, so an emote without any gets a default one
        // to hold the name.
        if (emote.controllers.empty())
            emote.controllers.emplace_back();
        emote.controllers.front().eventIdentityName = GetEventName(index);
        _eventNames[emote.controllers.front().eventIdentityName] = index;
    }
    // Called once all names are written, so that the update covers every one of them.
    _emotionComponent->UpdateExpressionControllers();
}

int EmoteToSkeletonBinder::OwnIndex(const Ref<Object>& sender, const std::string& eventName) const
{
    // Characters whose objects share a name share event names too; only this binder's own component counts.
    if (!_emotionComponent || sender != _emotionComponent.Get())
        return -1;
    const auto found = _eventNames.find(eventName);
    return found == _eventNames.end() ? -1 : found->second;
}

void EmoteToSkeletonBinder::OnAnimationStarting(Ref<Object> sender, const std::string& eventName)
{
    if (const int index = OwnIndex(sender, eventName); index >= 0)
        Emote(index, true);
}

void EmoteToSkeletonBinder::OnAnimationEnding(Ref<Object> sender, const std::string& eventName)
{
    if (const int index = OwnIndex(sender, eventName); index >= 0)
        Emote(index, false);
}

// Also callable directly with an index; one out of range, or a missing skeleton, does nothing.
void EmoteToSkeletonBinder::Emote(int emoteIndex, bool on)
{
    if (emoteIndex < 0 || emoteIndex >= int(_emoteAnims.size()) || !_skeletonAnimation)
        return;
    const EmoteAnim& entry = _emoteAnims[emoteIndex];
    const int track = entry.TrackIndex();
    Engine::SkeletonAnimationState& state = _skeletonAnimation->GetAnimationState();
    const std::shared_ptr<Engine::TrackEntry> current = state.GetCurrent(track);
    const int frame = Engine::Time::FrameCount();
    if (on)
    {
        std::shared_ptr<Engine::TrackEntry> started;
        if (current)
        {
            started = state.SetAnimation(track, entry.Name(), entry.Loop());
            Engine::Log::Info(
                fmt::format("{}{:22}+ + + Starting: \"{}\" on track: {}", frame, "", entry.Name(), track));
        }
        else
        {
            // An idle track gets an empty animation first and the real one queued behind it, so
            // that the start has something to mix from.
            state.SetEmptyAnimation(track, 0);
            started = state.AddAnimation(track, entry.Name(), entry.Loop(), 0);
            // Worked out for the log only; the entry's own mix is applied below. With -1 the log
            // shows the mix that the started track entry already has.
            const float mix = entry.MixDuration() >= 0 ? entry.MixDuration() : started ? started->mixDuration : 0;
            Engine::Log::Info(fmt::format("{}{:22}+ + + Starting from Empty: \"{}\" on track: {}; mixDuration = {}",
                                          frame, "", entry.Name(), track, mix));
        }
        // Applied after the start because the track entry exists only then. 0 counts as a set
        // value, and only a negative one leaves the runtime's mix.
        if (started && entry.MixDuration() >= 0)
            started->mixDuration = entry.MixDuration();
        return;
    }
    // Empties the track only if it still plays this entry's animation. If emotes A and B share
    // track 1 and B starts before A ends, the end of A matches neither branch and B plays on.
    if (current && current->AnimationName() == entry.Name())
    {
        const float mix =
            entry.MixToEmptyDuration() >= 0 ? entry.MixToEmptyDuration() : _skeletonAnimation->DefaultMix();
        Engine::Log::Info(fmt::format("{}{:22}- - - Stopping : \"{}\" on track: {}; mixDuration = {}", frame, "",
                                      entry.Name(), track, mix));
        state.SetEmptyAnimation(track, mix);
    }
    else if (!current)
    {
        Engine::Log::Info(fmt::format("{}{:14}- - - ! ! ! ! Stopping NOT ACTIVE animation: \"{}\" on track: {}", frame,
                                      "", entry.Name(), track));
        // Nothing was playing, so there is nothing to fade and the mix is 0.
        state.SetEmptyAnimation(track, 0);
    }
}

// Finds the components again and drops the name map, so events are ignored until Start builds it
// anew.
void EmoteToSkeletonBinder::Reset()
{
    _emotionComponent = GetComponent<Engine::EmotionController>();
    _skeletonAnimation = GetComponentInChildren<Engine::SkeletonAnimation>(true);
    _eventNames.clear();
    if (!_emotionComponent)
        return;
    for (std::size_t index = 0; index < _emoteAnims.size() && index < _emotionComponent->emotes.size(); ++index)
    {
        Engine::Expression& emote = _emotionComponent->emotes[index];
        if (emote.controllers.empty())
            emote.controllers.emplace_back();
        emote.controllers.front().eventIdentityName = autoSet;
    }
}

} // namespace Kestrum
