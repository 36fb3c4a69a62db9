#pragma once

#include "framework/core/Vocabulary.h"

#include <string>

namespace Ovix
{

/// One profile's options.
struct OptionsData
{
    int language = 0;
    int voiceLanguage = 0;
    /// The variables string of the options-linked global variables.
    std::string linkedVariables;

    static void Describe(TypeBuilder<OptionsData>& type);
};

} // namespace Ovix
