#pragma once

#include "framework/actionlists/Action.h"

namespace Engine
{
class AudioClip;
}

namespace Ovix
{

class Sound;

/// What ActionSound does to its sound.
enum class SoundAction
{
    Play = 0,
    FadeIn = 1,
    FadeOut = 2,
    Stop = 3,
};

/// "Play": plays, fades or stops a sound object, and may wait for it.
class ActionSound : public Action
{
public:
    int constantID = 0;
    int parameterID = -1;
    Ref<Sound> soundObject;
    Ref<Engine::AudioClip> audioClip;
    int audioClipParameterID = -1;
    /// Seconds.
    float fadeTime = 0;
    bool loop = false;
    /// Play and FadeIn do nothing while the sound plays the clip given, or anything when none is given.
    bool ignoreIfPlaying = false;
    SoundAction soundAction = SoundAction::Play;
    /// Stop reaches every sound object below the sound too.
    bool affectChildren = false;
    /// Playing a music sound ends the other music that plays.
    bool autoEndOtherMusicWhenPlayed = true;
    Ref<Sound> runtimeSound;

    ActionSound();

    void AssignValues(const ParameterList* parameters) override;
    float Run() override;
    void Skip() override;

    static std::shared_ptr<ActionSound> CreateNew_Play(Ref<Sound> sound, Ref<Engine::AudioClip> newClip = {},
                                                       float fadeDuration = 0, bool doLoop = false,
                                                       bool ignoreIfAlreadyPlaying = false,
                                                       bool waitUntilFinish = false);
    static std::shared_ptr<ActionSound> CreateNew_Stop(Ref<Sound> sound, float fadeDuration = 0,
                                                       bool waitUntilFinish = false);

    static void Describe(TypeBuilder<ActionSound>& type);

private:
    /// Performs the sound action, with fades when not `instant`; answers what Run should wait.
    float Perform(bool instant);
    bool IsPlayOrFadeIn() const { return soundAction == SoundAction::Play || soundAction == SoundAction::FadeIn; }
    bool AlreadyPlays() const;
};

} // namespace Ovix
