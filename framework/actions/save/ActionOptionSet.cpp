/*
 * Changes one player option per run: the text or voice language, the subtitles, or one of three
 * volumes. AssignValues first resolves an integer and a float, and Run then uses whichever of them
 * the chosen method needs. The language index and the subtitles state share the integer, while the
 * volumes share the float. The work is done in a single call, with nothing to wait for.
 */
#include "framework/actions/save/ActionOptionSet.h"

#include "framework/core/VaraZirizev.h"
#include "framework/interface/SpeechManager.h"
#include "framework/save/Options.h"

namespace Ovix
{

ActionOptionSet::ActionOptionSet()
    : Action(ActionCategory::Save, "Set Option", "Changes the language, the subtitles or a volume.")
{}

void ActionOptionSet::AssignValues(const ParameterList* parameters)
{
    runtimeIndex = AssignInteger(parameters, indexParameterID, index);
    runtimeVolume = AssignFloat(parameters, volumeParameterID, volume);
}

float ActionOptionSet::Run()
{
    switch (method)
    {
    case OptionSetMethod::Language:
    {
        const Ref<SpeechManager> speech = VaraZirizev::GetSpeechManager();
        // Without a speech manager the count is 0, so the range test below rejects every index and
        // no language is changed.
        const int count = speech ? static_cast<int>(speech->languages.size()) : 0;
        // With three languages the indices 0 to 2 pass, while -1 and 3 end in the warning.
        if (runtimeIndex < 0 || runtimeIndex >= count)
        {
            LogWarning("Could not set language to index: " + std::to_string(runtimeIndex) +
                       " - does this language exist?");
            break;
        }
        // Each test excludes the opposite single choice, so TextAndVoice passes both and sets the
        // two languages to the same index.
        if (splitLanguageType != SplitLanguageType::VoiceOnly)
            Options::SetLanguage(runtimeIndex);
        if (splitLanguageType != SplitLanguageType::TextOnly)
            Options::SetVoiceLanguage(runtimeIndex);
        break;
    }
    // Only 1 switches subtitles on; 0, 2 or a negative number switches them off.
    case OptionSetMethod::Subtitles: Options::SetSubtitles(runtimeIndex == 1); break;
    // Volumes are passed on unchanged, so the 0..1 range is up to whoever sets the field or the
    // parameter.
    case OptionSetMethod::SFXVolume: Options::SetSFXVolume(runtimeVolume); break;
    case OptionSetMethod::SpeechVolume: Options::SetSpeechVolume(runtimeVolume); break;
    case OptionSetMethod::MusicVolume: Options::SetMusicVolume(runtimeVolume); break;
    }
    return 0;
}

std::shared_ptr<ActionOptionSet> ActionOptionSet::CreateNew_Language(int languageIndex,
                                                                     SplitLanguageType splitLanguageType)
{
    auto action = std::make_shared<ActionOptionSet>();
    action->method = OptionSetMethod::Language;
    // The index is not checked here but in Run, against the languages present at that time.
    action->index = languageIndex;
    action->splitLanguageType = splitLanguageType;
    return action;
}

std::shared_ptr<ActionOptionSet> ActionOptionSet::CreateNew_Subtitles(bool newState)
{
    auto action = std::make_shared<ActionOptionSet>();
    action->method = OptionSetMethod::Subtitles;
    action->index = newState ? 1 : 0;
    return action;
}

namespace
{

// Shared by the three volume factories, which differ only in the method they pass.
std::shared_ptr<ActionOptionSet> SettingVolume(OptionSetMethod method, float newVolume)
{
    auto action = std::make_shared<ActionOptionSet>();
    action->method = method;
    action->volume = newVolume;
    return action;
}

} // namespace

std::shared_ptr<ActionOptionSet> ActionOptionSet::CreateNew_SFXVolume(float newVolume)
{
    return SettingVolume(OptionSetMethod::SFXVolume, newVolume);
}

std::shared_ptr<ActionOptionSet> ActionOptionSet::CreateNew_MusicVolume(float newVolume)
{
    return SettingVolume(OptionSetMethod::MusicVolume, newVolume);
}

std::shared_ptr<ActionOptionSet> ActionOptionSet::CreateNew_SpeechVolume(float newVolume)
{
    return SettingVolume(OptionSetMethod::SpeechVolume, newVolume);
}

void ActionOptionSet::Describe(TypeBuilder<ActionOptionSet>& type)
{
    type.Base<Action>()
        .Field("indexParameterID", &ActionOptionSet::indexParameterID)
        .Field("index", &ActionOptionSet::index)
        .Field("volumeParameterID", &ActionOptionSet::volumeParameterID)
        .Field("volume", &ActionOptionSet::volume)
        .Field("method", &ActionOptionSet::method)
        .Field("splitLanguageType", &ActionOptionSet::splitLanguageType);
}
ENGINE_REGISTER(ActionOptionSet);

} // namespace Ovix
