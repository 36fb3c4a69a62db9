#pragma once

#include "porting/core/Vocabulary.h"

#include <map>
#include <string>
#include <vector>

namespace Engine
{
class EmotionController;
class SkeletonAnimation;
} // namespace Engine

namespace Kestrum
{

/// Plays a skeletal animation for each emote of the lip-sync package's emotion component: the emotes raise events named
/// for this character, and as one starts its animation is set on its track, and as it ends the track mixes to empty.
class EmoteToSkeletonBinder final : public Component
{
public:
    /// The animation of one emote, by the emote's place in the emotion component.
    class EmoteAnim
    {
    public:
        EmoteAnim() = default;
        EmoteAnim(std::string name, int trackIndex, float mixDuration, float mixToEmptyDuration, bool loop);

        const std::string& Name() const { return _name; }
        int TrackIndex() const { return _trackIndex; }
        float MixDuration() const { return _mixDuration; }
        float MixToEmptyDuration() const { return _mixToEmptyDuration; }
        bool Loop() const { return _loop; }

        /// The editor's display state only.
        int _foldout = 1;
        std::string _name;
        /// The editor offers tracks 0 to 15.
        int _trackIndex = 1;
        /// Below 0 keeps the runtime's mix.
        float _mixDuration = -1;
        /// Below 0 uses the skeleton's default mix.
        float _mixToEmptyDuration = -1;
        bool _loop = false;

        static void Describe(TypeBuilder<EmoteAnim>& type);
    };

    /// The drop-down that the editor shows for a track.
    static constexpr int trackMin = 0;
    static constexpr int trackMax = 15;

    Ref<Engine::SkeletonAnimation> _skeletonAnimation;
    Ref<Engine::EmotionController> _emotionComponent;
    std::vector<EmoteAnim> _emoteAnims;

    /// The object's name, "_Emotion_", the entry's animation and the index in brackets.
    std::string GetEventName(int index) const;
    void Emote(int emoteIndex, bool on);
    const std::map<std::string, int>& EventNames() const { return _eventNames; }

    void OnAnimationStarting(Ref<Object> sender, const std::string& eventName);
    void OnAnimationEnding(Ref<Object> sender, const std::string& eventName);

    /// What the editor does when the component is reset.
    void Reset();

    void OnEnable() override;
    void Start() override;

    static void Describe(TypeBuilder<EmoteToSkeletonBinder>& type);

private:
    /// -1 unless the event is this binder's and comes from its own emotion component.
    int OwnIndex(const Ref<Object>& sender, const std::string& eventName) const;

    std::map<std::string, int> _eventNames;
};

} // namespace Kestrum
