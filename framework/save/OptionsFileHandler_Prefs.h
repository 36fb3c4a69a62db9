#pragma once

#include "framework/save/iOptionsFileHandler.h"

namespace Ovix
{

/// Keeps the options records in the engine's preferences store, one entry per profile, which the engine writes to
/// disk safely once a frame at most.
class OptionsFileHandler_Prefs final : public iOptionsFileHandler
{
public:
    void SaveOptions(int profileID, const std::string& dataString, bool showLog) override;
    std::string LoadOptions(int profileID, bool showLog) override;
    void DeleteOptions(int profileID) override;
    int GetActiveProfile() override;
    void SetActiveProfile(int profileID) override;
    bool DoesProfileExist(int profileID) override;

    /// "Ovix_" + the save prefix with spaces as "_" (or "Profile" without one) + "_" + the profile ID.
    static std::string GetPrefKeyName(int profileID);
};

} // namespace Ovix
