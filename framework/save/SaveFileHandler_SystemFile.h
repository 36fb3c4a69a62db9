#pragma once

#include "framework/save/iSaveFileHandler.h"

#include "engine/core/DateTime.h"

namespace Ovix
{

/// Keeps each save slot as a text file in the player's data path, with its screenshot as a JPEG beside it. Files are
/// written aside and renamed over the old ones, so a failed write never costs a slot. A slot's file is named by the
/// settings' save prefix, the slot's suffix (its ID, and the profile's after it when profiles are on) and the save
/// form's extension, as "Game_3_1.savj"; its screenshot is "Game_3_1.jpg".
class SaveFileHandler_SystemFile : public iSaveFileHandler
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

    /// The data path; with a product name, the data path of that other game, beside this one's.
    static std::optional<std::string> GetSaveDirectory(const std::string& separateProjectName = {});
    /// The slot's file name in the directory; profile -1 is the active one, and an empty override takes the save
    /// form's extension.
    static std::string GetSaveFilename(int saveID, int profileID = -1, const std::string& extensionOverride = {});
    /// " (" and the moment in the settings' time display, ")"; "" when the settings show no time.
    static std::string GetTimeString(const Engine::DateTime& moment);
    /// The label that a slot of that ID starts from: "Autosave" for 0, else "Save " and the ID.
    static std::string GetBaseLabel(int saveID);
    /// The JPEG form of a slot's screenshot; empty, after a warning, when it cannot be made.
    static std::string EncodeScreenshot(const Engine::Texture& screenshot);

    /// The file's text, "" when it does not exist.
    static std::string LoadFile(const std::string& path, bool doLog);
    /// The screenshot at the path, decoded once and kept until the file changes; none when it is missing or damaged.
    static Ref<Engine::Texture> LoadScreenshot(const std::string& path);
    static void DeleteScreenshot(const std::string& path);

    /// The local calendar's moment from which the slots' sort times count.
    static constexpr Engine::DateTime sortTimeOrigin{2015, 1, 1};

private:
    std::vector<SaveFile> GatherSaveFiles(int profileID, bool isImport, int boolID,
                                          const std::string& separateProductName,
                                          const std::string& separateFilePrefix);
    std::optional<SaveFile> GetSaveFile(int saveID, int profileID, bool isImport, int boolID,
                                        const std::string& separateProductName, const std::string& separateFilePrefix);
};

} // namespace Ovix
