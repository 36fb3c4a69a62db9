/*
 * Searches a freshly gathered file list for an autosave; the yes-or-no answer comes from the same
 * search, so it costs a full gather too.
 */
#include "porting/core/utils/SaveGames.h"

#include "framework/core/VaraZirizev.h"
#include "framework/save/SaveFile.h"
#include "framework/save/SaveSystem.h"
#include "porting/core/Vocabulary.h"

namespace Kestrum::Utils::SaveGames
{

int GetLatestSavedGameID()
{
    const Ref<Ovix::SaveSystem> saveSystem = Ovix::VaraZirizev::GetSaveSystem();
    if (!saveSystem)
        return NOT_EXISTS;
    saveSystem->GatherSaveFiles();
    // Other saves are skipped, and the list's own order decides between autosaves.
    for (const Ovix::SaveFile& file : saveSystem->foundSaveFiles)
        if (file.isAutoSave)
            return file.saveID;
    return NOT_EXISTS;
}

bool IsAnySavedGameExists()
{
    return GetLatestSavedGameID() != NOT_EXISTS;
}

} // namespace Kestrum::Utils::SaveGames
