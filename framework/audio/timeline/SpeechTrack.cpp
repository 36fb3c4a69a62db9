/*
 * Prepares a track of one speaker's lines for playing and exposes the same lines for translation.
 * For playing, CreateTrackMixer finds the speaker once, writes it with the playback mode and
 * instance ID into each speech clip, and gives the mixer that same mode and ID. For translation,
 * an index counts through GetClipsArray, and the text and line ID are read through GetClip. Clips
 * of other asset types are skipped on both paths.
 */
#include "framework/audio/timeline/SpeechTrack.h"

#include "framework/audio/timeline/SpeechPlayableClip.h"
#include "framework/audio/timeline/SpeechPlayableMixer.h"
#include "framework/characters/Player.h"
#include "framework/characters/PlayerPrefab.h"
#include "framework/core/ConstantID.h"
#include "framework/core/OvixDebug.h"
#include "framework/core/SettingsManager.h"
#include "framework/core/VaraZirizev.h"

namespace Ovix
{

std::shared_ptr<Engine::PlayableBehaviour> SpeechTrack::CreateTrackMixer(Engine::Director&, Ref<Object>, int)
{
    // Found once here, so all lines on the track share one speaker; an empty one is passed on as
    // narration.
    const Ref<Char> speaker = RuntimeSpeaker();
    for (Engine::TimelineClip& clip : clips)
    {
        auto* speech = dynamic_cast<SpeechPlayableClip*>(clip.asset.get());
        if (!speech)
            continue;
        clip.displayName = speech->GetDisplayName();
        speech->speaker = speaker;
        speech->speechTrackPlaybackMode = playbackMode;
        speech->trackInstanceID = InstanceID();
    }
    return std::make_shared<SpeechPlayableMixer>(InstanceID(), playbackMode);
}

// A player line ignores speakerConstantID, and speakerObject is not consulted in either case.
Ref<Char> SpeechTrack::RuntimeSpeaker() const
{
    if (isPlayerLine)
        return AssignPlayer(playerID).As<Char>();
    return speakerConstantID != 0 ? ConstantID::GetComponent<Char>(speakerConstantID) : Ref<Char>();
}

Ref<Player> SpeechTrack::AssignPlayer(int id) const
{
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    if (!settings || settings->playerSwitching != PlayerSwitching::Allow || id < 0)
        return VaraZirizev::GetPlayer();

    const PlayerPrefab* entry = settings->GetPlayerPrefab(id);
    if (!entry)
    {
        OvixDebug::LogWarning("No Player prefab found with ID = " + std::to_string(id));
        // Empty rather than the active player, so an unknown ID leaves the lines without a speaker
        // instead of giving them to someone else.
        return {};
    }
    if (const Ref<Player> player = entry->GetSceneInstance())
        return player;
    OvixDebug::LogWarning("Cannot assign Player with ID = " + std::to_string(id) +
                          " because they are not currently in the scene.");
    return {};
}

Ref<Char> SpeechTrack::SpeakerPrefab() const
{
    return speakerObject ? speakerObject->GetComponent<Char>() : Ref<Char>();
}

std::vector<Ref<SpeechPlayableClip>> SpeechTrack::GetClipsArray() const
{
    std::vector<Ref<SpeechPlayableClip>> speechClips;
    for (const Engine::TimelineClip& clip : clips)
        if (auto* speech = dynamic_cast<SpeechPlayableClip*>(clip.asset.get()))
            speechClips.emplace_back(speech);
    return speechClips;
}

Ref<SpeechPlayableClip> SpeechTrack::GetClip(int index) const
{
    const std::vector<Ref<SpeechPlayableClip>> speechClips = GetClipsArray();
    // The index counts speech clips alone: with speech, other, speech on the track, index 1 is the
    // third clip and index 2 is out of range.
    if (index < 0 || index >= static_cast<int>(speechClips.size()))
        return {};
    return speechClips[index];
}

std::string SpeechTrack::GetTranslatableString(int index) const
{
    const Ref<SpeechPlayableClip> clip = GetClip(index);
    return clip ? clip->speechPlayableData.messageText : std::string();
}

int SpeechTrack::GetTranslationID(int index) const
{
    const Ref<SpeechPlayableClip> clip = GetClip(index);
    // -1 is also the default lineID, so a missing clip and a clip with no ID set look alike to the
    // caller.
    return clip ? clip->speechPlayableData.lineID : -1;
}

void SpeechTrack::Describe(TypeBuilder<SpeechTrack>& type)
{
    type.Base<Engine::TrackAsset>()
        .Field("isPlayerLine", &SpeechTrack::isPlayerLine)
        .Field("playerID", &SpeechTrack::playerID)
        .Field("speakerObject", &SpeechTrack::speakerObject)
        .Field("speakerConstantID", &SpeechTrack::speakerConstantID)
        .Field("playbackMode", &SpeechTrack::playbackMode);
}
ENGINE_REGISTER(SpeechTrack);

} // namespace Ovix
