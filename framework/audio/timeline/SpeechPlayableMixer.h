#pragma once

#include "framework/audio/timeline/SpeechTrack.h"

#include "engine/timeline/PlayableBehaviour.h"

namespace Ovix
{

/// Ends a speech track's line: in ClipDuration mode on every frame without a weighted clip, and in either mode when the
/// timeline stops.
class SpeechPlayableMixer : public Engine::PlayableBehaviour
{
public:
    int trackInstanceID = 0;
    SpeechTrackPlaybackMode playbackMode = SpeechTrackPlaybackMode::Natural;
    /// Taken from the first clip's behaviour on the first frame; absent for narration.
    Ref<Char> speaker;
    bool speakerSet = false;

    SpeechPlayableMixer(int trackInstanceID, SpeechTrackPlaybackMode playbackMode);

    void ProcessFrame(const Engine::FrameData& frame) override;
    void OnGraphStop(const Engine::FrameData& frame) override;

private:
    void StopSpeaking();
};

} // namespace Ovix
