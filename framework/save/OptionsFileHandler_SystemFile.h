#pragma once

#include "framework/save/iOptionsFileHandler.h"

namespace Ovix
{

/// Keeps each profile's options record in a text file of its own in the data path, and the active profile's ID in
/// another. Each file is replaced whole or not at all.
class OptionsFileHandler_SystemFile final : public iOptionsFileHandler
{
public:
    void SaveOptions(int profileID, const std::string& dataString, bool showLog) override;
    std::string LoadOptions(int profileID, bool showLog) override;
    void DeleteOptions(int profileID) override;
    int GetActiveProfile() override;
    void SetActiveProfile(int profileID) override;
    bool DoesProfileExist(int profileID) override;

    /// The data path, the save prefix, "_ProfileData_", the ID and the options form's extension.
    static std::string GetProfileFilePath(int profileID);
    /// The data path, the save prefix, "_ActiveProfileData" and the options form's extension.
    static std::string GetActiveProfileFilePath();
};

} // namespace Ovix
