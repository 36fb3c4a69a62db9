#pragma once

#include "framework/audio/timeline/SpeechTrack.h"

#include "engine/timeline/PlayableAsset.h"

namespace Ovix
{

/// The line of a speech clip.
struct SpeechPlayableData
{
    /// The speech line that the translations and the voice are kept under.
    int lineID = -1;
    std::string messageText;

    static void Describe(TypeBuilder<SpeechPlayableData>& type);
};

/// A clip of a speech track: one line. The track writes its speaker, mode and instance ID in before the clip makes its
/// behaviour.
class SpeechPlayableClip : public Engine::PlayableAsset
{
public:
    Ref<Char> speaker;
    SpeechPlayableData speechPlayableData;
    SpeechTrackPlaybackMode speechTrackPlaybackMode = SpeechTrackPlaybackMode::Natural;
    int trackInstanceID = 0;

    std::shared_ptr<Engine::PlayableBehaviour> CreatePlayable(Engine::Director& owner) override;
    /// The line, or "Speech text" without one.
    std::string GetDisplayName() const override;

    static void Describe(TypeBuilder<SpeechPlayableClip>& type);
};

} // namespace Ovix
