/*
 * Stores each profile's options string under a preference key and the active profile's ID under
 * one fixed key. Saving, loading, deleting and the existence check all build their key through
 * GetPrefKeyName, so a record is found again only while the save prefix stays the same.
 */
#include "framework/save/OptionsFileHandler_Prefs.h"

#include "engine/platform/Preferences.h"
#include "framework/core/OvixDebug.h"
#include "framework/core/SettingsManager.h"
#include "framework/core/VaraZirizev.h"

#include <algorithm>

namespace Ovix
{

namespace
{

// Unlike the profile keys, this one doesn't contain the save prefix.
constexpr std::string_view activeProfileKey = "Ovix_ActiveProfile";

} // namespace

std::string OptionsFileHandler_Prefs::GetPrefKeyName(int profileID)
{
    std::string middle;
    if (const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager())
        middle = settings->SavePrefix();
    std::replace(middle.begin(), middle.end(), ' ', '_');
    if (middle.empty())
        middle = "Profile";
    // For profile 2, the prefix "My Game" gives "Ovix_My_Game_2", while an empty prefix or absent
    // settings give "Ovix_Profile_2".
    return "Ovix_" + middle + "_" + std::to_string(profileID);
}

void OptionsFileHandler_Prefs::SaveOptions(int profileID, const std::string& dataString, bool showLog)
{
    const std::string key = GetPrefKeyName(profileID);
    Engine::Preferences::SetString(key, dataString);
    if (showLog)
        OvixDebug::Log("Saved preference key '" + key + "'");
}

std::string OptionsFileHandler_Prefs::LoadOptions(int profileID, bool showLog)
{
    const std::string key = GetPrefKeyName(profileID);
    std::string data = Engine::Preferences::GetString(key);
    // Empty data is returned without a log line, even when logging was asked for.
    if (showLog && !data.empty())
        OvixDebug::Log("Loaded preference key '" + key + "'");
    return data;
}

void OptionsFileHandler_Prefs::DeleteOptions(int profileID)
{
    const std::string key = GetPrefKeyName(profileID);
    // Returning early keeps the log from reporting a deletion when there was no record.
    if (!Engine::Preferences::HasKey(key))
        return;
    Engine::Preferences::DeleteKey(key);
    OvixDebug::Log("Deleted preference key '" + key + "'");
}

int OptionsFileHandler_Prefs::GetActiveProfile()
{
    // Falls back to profile 0 while no active profile has been stored.
    return Engine::Preferences::GetInt(activeProfileKey, 0);
}

void OptionsFileHandler_Prefs::SetActiveProfile(int profileID)
{
    Engine::Preferences::SetInt(activeProfileKey, profileID);
}

bool OptionsFileHandler_Prefs::DoesProfileExist(int profileID)
{
    return Engine::Preferences::HasKey(GetPrefKeyName(profileID));
}

} // namespace Ovix
