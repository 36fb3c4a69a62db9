#pragma once

#include "framework/core/Vocabulary.h"
#include "framework/save/OptionsData.h"

#include <memory>

namespace Ovix
{

/// The options of the active profile, on the persistent engine: languages, subtitles, volumes and profiles.
class Options : public Component
{
public:
    /// The active profile's record; none before start-up.
    std::shared_ptr<OptionsData> optionsData;

    /// The text language's index; 0, the untranslated text, when there are no options.
    static int GetLanguage();
    static int GetVoiceLanguage();

    static void Describe(TypeBuilder<Options>& type);
};

} // namespace Ovix
