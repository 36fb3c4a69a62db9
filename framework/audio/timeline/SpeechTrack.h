#pragma once

#include "framework/core/ITranslatable.h"
#include "framework/core/Vocabulary.h"

#include "engine/timeline/TrackAsset.h"

namespace Ovix
{

class Char;
class Player;
class SpeechPlayableClip;

/// How long a speech clip's line lasts.
enum class SpeechTrackPlaybackMode
{
    /// Its own display time.
    Natural = 0,
    /// As long as the clip.
    ClipDuration = 1,
};

/// A cutscene track of one speaker's lines, a clip to a line, spoken through the scene's dialog.
///
///     {"type": "SpeechTrack", "speakerConstantID": 12, "playbackMode": "ClipDuration", "clips": [
///       {"start": 0, "duration": 2, "asset": {"type": "SpeechPlayableClip",
///                                             "speechPlayableData": {"lineID": 4, "messageText": "Ahoy!"}}}]}
class SpeechTrack : public Engine::TrackAsset, public ITranslatable
{
public:
    bool isPlayerLine = false;
    /// The player's roster ID; −1 for the active player.
    int playerID = -1;
    /// The speaker while authoring.
    Ref<GameObject> speakerObject;
    /// The speaking character in the scene; 0 for none.
    int speakerConstantID = 0;
    SpeechTrackPlaybackMode playbackMode = SpeechTrackPlaybackMode::Natural;

    /// Hands each clip its speaker, the mode and this track's instance ID, then makes the mixer.
    std::shared_ptr<Engine::PlayableBehaviour> CreateTrackMixer(Engine::Director& director, Ref<Object> binding,
                                                                int inputCount) override;
    /// The roster's player of that ID in the scene, or the active player when players do not switch or the ID is
    /// negative; none, with a warning, when there is no such entry or it is not in the scene.
    Ref<Player> AssignPlayer(int id) const;
    /// The speaking character of `speakerObject`.
    Ref<Char> SpeakerPrefab() const;
    /// The speech clips, in clip order.
    std::vector<Ref<SpeechPlayableClip>> GetClipsArray() const;
    Ref<SpeechPlayableClip> GetClip(int index) const;

    std::string GetTranslatableString(int index) const override;
    int GetTranslationID(int index) const override;

    static void Describe(TypeBuilder<SpeechTrack>& type);

private:
    Ref<Char> RuntimeSpeaker() const;
};

} // namespace Ovix
