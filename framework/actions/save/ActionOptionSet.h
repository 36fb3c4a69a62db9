#pragma once

#include "framework/actionlists/Action.h"

namespace Ovix
{

/// Which option "Set Option" changes.
enum class OptionSetMethod
{
    Language = 0,
    Subtitles = 1,
    SFXVolume = 2,
    SpeechVolume = 3,
    MusicVolume = 4,
};

/// Which of the languages a language change sets.
enum class SplitLanguageType
{
    TextAndVoice = 0,
    TextOnly = 1,
    VoiceOnly = 2,
};

/// "Set Option": changes the language, the subtitles or a volume of the player's options.
class ActionOptionSet : public Action
{
public:
    int indexParameterID = -1;
    int index = 0;
    int volumeParameterID = -1;
    /// 0..1.
    float volume = 0;
    OptionSetMethod method = OptionSetMethod::Language;
    SplitLanguageType splitLanguageType = SplitLanguageType::TextAndVoice;

    ActionOptionSet();

    void AssignValues(const ParameterList* parameters) override;
    float Run() override;

    static std::shared_ptr<ActionOptionSet> CreateNew_Language(
        int languageIndex, SplitLanguageType splitLanguageType = SplitLanguageType::TextAndVoice);
    static std::shared_ptr<ActionOptionSet> CreateNew_Subtitles(bool newState);
    static std::shared_ptr<ActionOptionSet> CreateNew_SFXVolume(float newVolume);
    static std::shared_ptr<ActionOptionSet> CreateNew_MusicVolume(float newVolume);
    static std::shared_ptr<ActionOptionSet> CreateNew_SpeechVolume(float newVolume);

    static void Describe(TypeBuilder<ActionOptionSet>& type);

private:
    int runtimeIndex = 0;
    float runtimeVolume = 0;
};

} // namespace Ovix
