#pragma once

#include "framework/save/iSaveFileHandler.h"

namespace Ovix
{

/// Keeps each save slot in the preferences store, with its write time and its screenshot as Base64 JPEG beside it.
class SaveFileHandler_Prefs : public iSaveFileHandler
{
public:
    explicit SaveFileHandler_Prefs(std::string screenshotKey = "_screenshot");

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

    /// The slot's key: the save prefix and suffix; profile -1 is the active one.
    static std::string GetSaveFilename(int saveID, int profileID = -1);

    static constexpr std::string_view timestampKey = "_timestamp";

private:
    std::optional<SaveFile> GetSaveFile(int saveID, int profileID, bool isImport, int boolID,
                                        const std::string& separateFilePrefix);

    std::string screenshotKey;
};

} // namespace Ovix
