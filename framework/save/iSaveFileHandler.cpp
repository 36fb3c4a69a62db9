/*
 * Passes a handler's write results and import questions on to the save system, and copes when
 * there is none.
 */
#include "framework/save/iSaveFileHandler.h"

#include "framework/core/VaraZirizev.h"
#include "framework/save/SaveSystem.h"

namespace Ovix
{

void iSaveFileHandler::ReportToSaveSystem(const SaveFile& saveFile, bool wasSuccessful)
{
    if (const Ref<SaveSystem> saveSystem = VaraZirizev::GetSaveSystem())
        saveSystem->OnFinishSaveRequest(saveFile, wasSuccessful);
}

bool iSaveFileHandler::PassesImportCheck(const std::string& fileData, int boolID)
{
    const Ref<SaveSystem> saveSystem = VaraZirizev::GetSaveSystem();
    // Without a save system no slot passes the check.
    return saveSystem && saveSystem->DoImportCheck(fileData, boolID);
}

} // namespace Ovix
