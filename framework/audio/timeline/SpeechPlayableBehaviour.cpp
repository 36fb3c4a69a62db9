/*
 * Starts one line of dialog per play of a speech clip. OnBehaviourPlay arms the behaviour, and the
 * next ProcessFrame disarms it, picks the text for the current language and passes it to the
 * scene's Dialog. Init must have supplied the line, speaker and mode before that.
 */
#include "framework/audio/timeline/SpeechPlayableBehaviour.h"

#include "framework/core/Ovix_TextType.h"
#include "framework/core/RuntimeLanguages.h"
#include "framework/core/VaraZirizev.h"
#include "framework/interface/Dialog.h"
#include "framework/save/Options.h"

#include "engine/core/Log.h"

namespace Ovix
{

namespace
{

/// Keeps a line shown until it is ended.
constexpr std::string_view holdToken = "[hold]";

} // namespace

void SpeechPlayableBehaviour::Init(const SpeechPlayableData& data, Ref<Char> lineSpeaker, SpeechTrackPlaybackMode mode,
                                   int instanceID)
{
    speechPlayableData = data;
    speaker = lineSpeaker;
    speechTrackPlaybackMode = mode;
    trackInstanceID = instanceID;
}

void SpeechPlayableBehaviour::OnBehaviourPlay(const Engine::FrameData&)
{
    isPlaying = IsValid();
}

void SpeechPlayableBehaviour::ProcessFrame(const Engine::FrameData&)
{
    if (!isPlaying)
        return;
    // Cleared before the Dialog is looked up, so a line with no Dialog to speak it is not tried
    // again on every frame.
    isPlaying = false;

    std::string text = speechPlayableData.messageText;
    const int language = Options::GetLanguage();
    if (language > 0)
        if (const Ref<RuntimeLanguages> languages = VaraZirizev::GetRuntimeLanguages())
            text = languages->GetTranslation(text, speechPlayableData.lineID, language, Ovix_TextType::Speech);
    // Added after translation, so the lookup sees the plain text and a translated line is held
    // too; SpeechPlayableMixer ends it.
    if (speechTrackPlaybackMode == SpeechTrackPlaybackMode::ClipDuration)
        text += holdToken;

    const Ref<Dialog> dialog = VaraZirizev::GetDialog();
    if (!dialog)
    {
        Engine::Log::WarningOnce("A speech track cannot speak its line: the scene has no Dialog");
        return;
    }
    dialog->StartDialog(speaker, text, false, speechPlayableData.lineID, false, true);
}

} // namespace Ovix
