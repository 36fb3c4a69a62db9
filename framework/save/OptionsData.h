#pragma once

namespace Ovix
{

/// One profile's options.
struct OptionsData
{
    /// The text language's index; 0 is the untranslated text.
    int language = 0;
    int voiceLanguage = 0;
};

} // namespace Ovix
