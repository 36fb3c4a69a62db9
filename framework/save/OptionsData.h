#pragma once

#include "framework/core/Vocabulary.h"

#include <string>

namespace Ovix
{

/// One profile's options: languages, subtitles, volumes, the options-linked variables and the stored slot labels.
struct OptionsData
{
    /// Indices into the speech settings' languages; 0 is the untranslated text.
    int language = 0;
    int voiceLanguage = 0;
    bool showSubtitles = false;
    /// 0 to 1.
    float sfxVolume = 0.9f;
    float musicVolume = 0.6f;
    float speechVolume = 1.0f;
    /// The variables string of the options-linked global variables.
    std::string linkedVariables;
    /// Per slot its ID, ":" and its escaped label; records joined by "|".
    std::string saveFileNames;
    /// -1 = none.
    int lastSaveID = -1;
    std::string label = "Profile 1";
    int ID = 0;

    OptionsData() = default;
    explicit OptionsData(int ID);
    OptionsData(int language, int voiceLanguage, bool showSubtitles, float sfxVolume, float musicVolume,
                float speechVolume, int ID);
    /// The languages, subtitles, volumes, linked variables and labels of another profile, under a new ID.
    OptionsData(const OptionsData& from, int ID);
    OptionsData(const OptionsData&) = default;
    OptionsData& operator=(const OptionsData&) = default;

    static void Describe(TypeBuilder<OptionsData>& type);
};

} // namespace Ovix
