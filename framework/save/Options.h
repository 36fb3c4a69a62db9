#pragma once

#include "framework/core/Vocabulary.h"

#include <memory>

namespace Ovix
{

struct OptionsData;

/// The options of the active profile, on the persistent engine: languages, subtitles, volumes and profiles.
class Options final : public Component
{
public:
    /// The active profile's record; none before start-up.
    std::shared_ptr<OptionsData> optionsData;

    /// With `updateVariables`, first writes the options-linked globals into the record; then stores the record for
    /// the active profile.
    void SavePrefs(bool updateVariables = true);

    /// The text language's index; 0, the untranslated text, when there are no options.
    static int GetLanguage();
    static int GetVoiceLanguage();
    /// With profiles on, the profile last made active; else 0.
    static int GetActiveProfileID();

    static void Describe(TypeBuilder<Options>& type);
};

} // namespace Ovix
