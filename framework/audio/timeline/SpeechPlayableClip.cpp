/*
 * Makes the behaviour for one speech line, names the clip after its text, and describes the fields
 * of the clip and its line.
 */
#include "framework/audio/timeline/SpeechPlayableClip.h"

#include "framework/audio/timeline/SpeechPlayableBehaviour.h"
#include "framework/characters/Char.h"

namespace Ovix
{

// A value held inside the clip rather than an asset, with no base type to describe.
void SpeechPlayableData::Describe(TypeBuilder<SpeechPlayableData>& type)
{
    type.Field("lineID", &SpeechPlayableData::lineID).Field("messageText", &SpeechPlayableData::messageText);
}

std::shared_ptr<Engine::PlayableBehaviour> SpeechPlayableClip::CreatePlayable(Engine::Director&)
{
    auto behaviour = std::make_shared<SpeechPlayableBehaviour>();
    // Speaker, mode and instance ID are passed as they stand now, so SpeechTrack::CreateTrackMixer
    // has to have filled them in first.
    behaviour->Init(speechPlayableData, speaker, speechTrackPlaybackMode, trackInstanceID);
    return behaviour;
}

std::string SpeechPlayableClip::GetDisplayName() const
{
    return speechPlayableData.messageText.empty() ? "Speech text" : speechPlayableData.messageText;
}

void SpeechPlayableClip::Describe(TypeBuilder<SpeechPlayableClip>& type)
{
    type.Base<Engine::PlayableAsset>()
        .Field("speaker", &SpeechPlayableClip::speaker)
        .Field("speechPlayableData", &SpeechPlayableClip::speechPlayableData)
        .Field("speechTrackPlaybackMode", &SpeechPlayableClip::speechTrackPlaybackMode)
        .Field("trackInstanceID", &SpeechPlayableClip::trackInstanceID);
}
ENGINE_REGISTER(SpeechPlayableClip);

} // namespace Ovix
