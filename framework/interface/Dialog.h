#pragma once

#include "framework/audio/SoundType.h"
#include "framework/core/Vocabulary.h"
#include "framework/interface/Speech.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine
{
class AudioClip;
class AudioSource;
} // namespace Engine

namespace Ovix
{

class Char;
class Sound;
enum class LipSyncMode;
struct LipSyncShape;

/// Runs the scene's speech lines: starts them, updates their display every late frame and their input every frame,
/// and ends them.
class Dialog : public Component
{
public:
    /// Oldest first.
    std::vector<std::shared_ptr<Speech>> speechList;
    Ref<Sound> narratorSound;
    Ref<Engine::AudioSource> narratorAudioSource;
    /// Seconds between a conversation's options and the next line.
    float conversationDelay = 0.3f;
    std::vector<std::string> richTextTags = {"s", "u", "sub", "sup", "link=", "b", "i", "size=", "color="};
    Ref<Engine::AudioSource> defaultAudioSource;
    /// The keys of script event tokens, "[key:value]".
    std::vector<std::string> speechEventTokenKeys;

    const std::vector<std::string>& SpeechEventTokenKeys() const { return speechEventTokenKeys; }
    void SetSpeechEventTokenKeys(std::vector<std::string> keys) { speechEventTokenKeys = std::move(keys); }

    /// None when the line may not be spoken (once-only and spoken already).
    std::shared_ptr<Speech> StartDialog(Ref<Char> _speaker, const std::string& _text, bool isBackground = false,
                                        int lineID = -1, bool noAnimation = false, bool preventSkipping = false,
                                        Ref<Engine::AudioClip> audioOverride = {});
    /// The line's text from the speech manager.
    std::shared_ptr<Speech> StartDialog(Ref<Char> _speaker, int lineID, bool isBackground = false,
                                        bool noAnimation = false);

    /// Each frame, from the state handler.
    void _Update();
    /// Each late frame, from the state handler.
    void _LateUpdate();

    void EndSpeech(int i, bool stopCharacter = false);
    void KillDialog(bool stopCharacter, bool forceMenusOff, SpeechMenuLimit speechMenuLimit = SpeechMenuLimit::All,
                    SpeechMenuType speechMenuType = SpeechMenuType::All, const std::string& limitToCharacters = {});
    void KillDialog(const std::shared_ptr<Speech>& speech);
    void EndSpeechByCharacter(Ref<Char> character);

    std::shared_ptr<Speech> GetLatestSpeech() const;
    std::shared_ptr<Speech> GetLiveSpeechWithID(int lineID) const;
    bool FoundAudio() const;
    bool IsAnySpeechPlaying(bool ignoreBackgroundSpeech = false) const;
    /// The speaker of the latest line; "" for narration or without a line.
    std::string GetSpeaker(int languageNumber = 0) const;
    bool CharacterIsSpeaking(Ref<Char> character) const;
    bool LineIsPlaying(int lineID) const;
    Ref<Char> GetSpeakingCharacter() const;
    /// A line's audio is playing now.
    bool AudioIsPlaying() const;

    virtual void PlayScrollAudio(Ref<Char> speaker);
    virtual std::vector<LipSyncShape> GenerateLipSyncShapes(LipSyncMode mode, int lineID, Ref<Char> speaker,
                                                            const std::string& language, const std::string& message);

    /// Made on first use: an object "Narrator" under "_Sounds".
    Ref<Engine::AudioSource> GetNarratorAudioSource();

    void OnEnable() override;

    static void Describe(TypeBuilder<Dialog>& type);

private:
    std::shared_ptr<Speech> Begin(Ref<Char> speaker, const std::string& text, bool isBackground, int lineID,
                                  bool noAnimation, bool preventSkipping, Ref<Engine::AudioClip> audioOverride);
    void OnInitialiseScene();
    void OnManuallyTurnOvixOff();
    void OnChangeVolume(SoundType soundType, float volume);
    /// Recomputes every sound's volume, since speech ducks music and effects.
    void UpdateAllVolumes() const;
    int IndexOf(const Speech* speech) const;
};

} // namespace Ovix
