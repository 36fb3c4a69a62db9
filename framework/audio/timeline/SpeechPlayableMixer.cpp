#include "framework/audio/timeline/SpeechPlayableMixer.h"

#include "framework/audio/timeline/SpeechPlayableBehaviour.h"
#include "framework/core/VaraZirizev.h"
#include "framework/interface/Dialog.h"

namespace Ovix
{

SpeechPlayableMixer::SpeechPlayableMixer(int instanceID, SpeechTrackPlaybackMode mode)
    : trackInstanceID(instanceID), playbackMode(mode)
{}

void SpeechPlayableMixer::ProcessFrame(const Engine::FrameData& frame)
{
    if (!speakerSet && !frame.inputs.empty())
        if (const auto* first = dynamic_cast<const SpeechPlayableBehaviour*>(frame.inputs[0].behaviour))
        {
            speaker = first->Speaker();
            speakerSet = true;
        }
    for (const Engine::PlayableInput& input : frame.inputs)
        if (input.weight > 0)
            return;
    // A gap between clips ends the line before it, and so does a frame after the last clip, even for a line that
    // this track did not start.
    if (playbackMode == SpeechTrackPlaybackMode::ClipDuration)
        StopSpeaking();
}

void SpeechPlayableMixer::OnGraphStop(const Engine::FrameData& frame)
{
    // Known means set: a narration line, which has no speaker, ends too.
    if (speakerSet && !frame.inputs.empty())
        StopSpeaking();
}

void SpeechPlayableMixer::StopSpeaking()
{
    if (const Ref<Dialog> dialog = VaraZirizev::GetDialog())
        dialog->EndSpeechByCharacter(speaker);
}

} // namespace Ovix
