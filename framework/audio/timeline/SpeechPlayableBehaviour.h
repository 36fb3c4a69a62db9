#pragma once

#include "framework/audio/timeline/SpeechPlayableClip.h"

#include "engine/timeline/PlayableBehaviour.h"

namespace Ovix
{

/// Speaks a speech clip's line once each time the clip starts playing.
class SpeechPlayableBehaviour : public Engine::PlayableBehaviour
{
public:
    SpeechPlayableData speechPlayableData;
    SpeechTrackPlaybackMode speechTrackPlaybackMode = SpeechTrackPlaybackMode::Natural;
    Ref<Char> speaker;
    /// The line has yet to be started in this play of the clip.
    bool isPlaying = false;
    int trackInstanceID = 0;

    void Init(const SpeechPlayableData& data, Ref<Char> speaker, SpeechTrackPlaybackMode mode, int trackInstanceID);
    /// The line has text.
    bool IsValid() const { return !speechPlayableData.messageText.empty(); }
    Ref<Char> Speaker() const { return speaker; }

    void OnBehaviourPlay(const Engine::FrameData& frame) override;
    void ProcessFrame(const Engine::FrameData& frame) override;
};

} // namespace Ovix
