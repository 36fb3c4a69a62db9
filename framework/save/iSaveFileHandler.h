#pragma once

#include "framework/save/SaveFile.h"

#include <optional>
#include <string>
#include <vector>

namespace Ovix
{

/// Where the save slots of each profile are kept: it finds, reads, writes and deletes them and their screenshots. The
/// save system never touches a file itself. Every operation answers within the call.
class iSaveFileHandler
{
public:
    /// Slot IDs run from 0, the autosave, to one below this.
    static constexpr int maxSaves = 50;

    virtual ~iSaveFileHandler() = default;

    /// The label of a newly written slot.
    virtual std::string GetDefaultSaveLabel(int saveID) = 0;
    /// Deletes every slot of the profile.
    virtual void DeleteAll(int profileID) = 0;
    /// Deletes the slot and its screenshot; false when there was nothing to delete.
    virtual bool Delete(const SaveFile& saveFile) = 0;
    /// Writes the slot, then tells the save system whether that worked (SaveSystem::OnFinishSaveRequest) before it
    /// returns. A failed write leaves the slot's old file whole.
    virtual void Save(const SaveFile& saveFile, const std::string& dataToSave) = 0;
    /// The slot's text; "" when it has none.
    virtual std::string Load(const SaveFile& saveFile, bool doLog) = 0;
    /// The profile's existing slots, in ID order.
    virtual std::vector<SaveFile> GatherSaveFiles(int profileID) = 0;
    /// One slot; none when it does not exist.
    virtual std::optional<SaveFile> GetSaveFile(int saveID, int profileID) = 0;
    /// The slots of another game that may be imported.
    virtual std::vector<SaveFile> GatherImportFiles(int profileID, int boolID, const std::string& separateProductName,
                                                    const std::string& separateFilePrefix) = 0;
    /// Writes the slot's screenshot.
    virtual void SaveScreenshot(const SaveFile& saveFile) = 0;

protected:
    /// Tells the save system how a write ended.
    static void ReportToSaveSystem(const SaveFile& saveFile, bool wasSuccessful);
    /// Whether the save system offers another game's slot for import.
    static bool PassesImportCheck(const std::string& fileData, int boolID);
};

} // namespace Ovix
