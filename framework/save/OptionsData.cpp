/*
 * Builds the options record for a profile ID and lists its fields by name for the type
 * description. The constructors that take an ID derive the label from it, and copying under a new
 * ID goes through the value constructor, so the copy is named after its new ID.
 */
#include "framework/save/OptionsData.h"

namespace Ovix
{

namespace
{

std::string DefaultLabel(int ID)
{
    // IDs count from 0 but labels from 1: ID 0 gives "Profile 1" and ID 2 gives "Profile 3".
    return "Profile " + std::to_string(ID + 1);
}

} // namespace

OptionsData::OptionsData(int ID) : label(DefaultLabel(ID)), ID(ID) {}

OptionsData::OptionsData(int language, int voiceLanguage, bool showSubtitles, float sfxVolume, float musicVolume,
                         float speechVolume, int ID)
    : language(language), voiceLanguage(voiceLanguage), showSubtitles(showSubtitles), sfxVolume(sfxVolume),
      musicVolume(musicVolume), speechVolume(speechVolume), label(DefaultLabel(ID)), ID(ID)
{}

OptionsData::OptionsData(const OptionsData& from, int ID)
    : OptionsData(from.language, from.voiceLanguage, from.showSubtitles, from.sfxVolume, from.musicVolume,
                  from.speechVolume, ID)
{
    // The delegated constructor doesn't take these two strings, so they are set afterwards. The
    // last save ID isn't carried over and stays at -1.
    linkedVariables = from.linkedVariables;
    saveFileNames = from.saveFileNames;
}

void OptionsData::Describe(TypeBuilder<OptionsData>& type)
{
    type.Field("language", &OptionsData::language)
        .Field("voiceLanguage", &OptionsData::voiceLanguage)
        .Field("showSubtitles", &OptionsData::showSubtitles)
        .Field("sfxVolume", &OptionsData::sfxVolume)
        .Field("musicVolume", &OptionsData::musicVolume)
        .Field("speechVolume", &OptionsData::speechVolume)
        .Field("linkedVariables", &OptionsData::linkedVariables)
        .Field("saveFileNames", &OptionsData::saveFileNames)
        .Field("lastSaveID", &OptionsData::lastSaveID)
        .Field("label", &OptionsData::label)
        .Field("ID", &OptionsData::ID);
}

} // namespace Ovix
