#include "porting/core/utils/SaveGames.h"

#include "framework/core/VaraZirizev.h"
#include "framework/save/Options.h"
#include "framework/save/OptionsData.h"
#include "framework/save/SaveFile.h"
#include "framework/save/SaveSystem.h"
#include "porting/core/Vocabulary.h"

#include <algorithm>

namespace Kestrum::Utils::SaveGames
{

namespace
{

/// The slot that the framework last wrote, as the player's options keep it; -1 when none is known.
int LastWrittenSaveID()
{
    const Ref<Ovix::Options> options = Ovix::VaraZirizev::GetOptions();
    return options && options->optionsData ? options->optionsData->lastSaveID : NOT_EXISTS;
}

} // namespace

int GetLatestSavedGameID()
{
    const Ref<Ovix::SaveSystem> saveSystem = Ovix::VaraZirizev::GetSaveSystem();
    if (!saveSystem)
        return NOT_EXISTS;
    saveSystem->GatherSaveFiles();
    const std::vector<Ovix::SaveFile>& files = saveSystem->foundSaveFiles;
    // The first autosave alone would hand back a chapter's start after the player saved further on.
    const int lastWritten = LastWrittenSaveID();
    if (lastWritten != NOT_EXISTS &&
        std::any_of(files.begin(), files.end(), [&](const Ovix::SaveFile& file) { return file.saveID == lastWritten; }))
        return lastWritten;
    for (const Ovix::SaveFile& file : files)
        if (file.isAutoSave)
            return file.saveID;
    return NOT_EXISTS;
}

bool IsAnySavedGameExists()
{
    return GetLatestSavedGameID() != NOT_EXISTS;
}

} // namespace Kestrum::Utils::SaveGames
