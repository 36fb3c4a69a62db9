#pragma once

#include <string>

namespace Ovix
{

/// Where each profile's options record is kept, and which profile is active.
class iOptionsFileHandler
{
public:
    virtual ~iOptionsFileHandler() = default;

    virtual void SaveOptions(int profileID, const std::string& dataString, bool showLog) = 0;
    /// "" when the profile has no record.
    virtual std::string LoadOptions(int profileID, bool showLog) = 0;
    virtual void DeleteOptions(int profileID) = 0;
    virtual int GetActiveProfile() = 0;
    virtual void SetActiveProfile(int profileID) = 0;
    virtual bool DoesProfileExist(int profileID) = 0;
};

} // namespace Ovix
