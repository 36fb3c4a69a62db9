#pragma once

#include "framework/save/iSaveFileHandler.h"

namespace Ovix
{

/// Keeps nothing: for games that do not save. Every write is dropped without a word.
class SaveFileHandler_Empty : public iSaveFileHandler
{
public:
    std::string GetDefaultSaveLabel(int saveID) override;
    void DeleteAll(int profileID) override;
    bool Delete(const SaveFile& saveFile) override;
    void Save(const SaveFile& saveFile, const std::string& dataToSave) override;
    std::string Load(const SaveFile& saveFile, bool doLog) override;
    std::vector<SaveFile> GatherSaveFiles(int profileID) override;
    std::optional<SaveFile> GetSaveFile(int saveID, int profileID) override;
    std::vector<SaveFile> GatherImportFiles(int profileID, int boolID, const std::string& separateProductName,
                                            const std::string& separateFilePrefix) override;
    void SaveScreenshot(const SaveFile& saveFile) override;
};

} // namespace Ovix
