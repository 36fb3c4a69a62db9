/*
 * Keeps options strings and the active profile's ID in text files under the application's data
 * path. Both kinds of path come from InDataPath, which adds the save prefix and the extension of
 * the options format, so changing either one makes the handler look for different files. Writes go
 * through one helper that reports failures, and reads treat a missing or unreadable file as empty
 * data or profile 0.
 */
#include "framework/save/OptionsFileHandler_SystemFile.h"

#include "engine/core/Files.h"
#include "engine/scene/Application.h"
#include "framework/core/OvixDebug.h"
#include "framework/core/SettingsManager.h"
#include "framework/core/VaraZirizev.h"
#include "framework/save/SaveSystem.h"
#include "framework/save/iFileFormatHandler.h"

#include <charconv>

namespace Ovix
{

namespace
{

std::string SavePrefix()
{
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    return settings ? settings->SavePrefix() : std::string();
}

std::string InDataPath(const std::string& name)
{
    // With the prefix "Game", profile 2 gets the data path followed by "/Game_ProfileData_2" and
    // the extension. Without settings the prefix is empty and the name starts at the underscore.
    return Engine::Application::DataPath() + "/" + SavePrefix() + name +
           SaveSystem::OptionsFileFormatHandler().GetSaveExtension();
}

/// Replaces the file whole, so that a failed write leaves the old one as it was.
bool Write(const std::string& path, std::string_view text)
{
    // The returned optional holds an error text only on failure, so an empty one means success.
    if (const std::optional<std::string> error = Engine::Files::WriteSafely(path, text))
    {
        OvixDebug::LogWarning("Could not save data to file '" + path + "'. Exception: " + *error);
        return false;
    }
    return true;
}

} // namespace

std::string OptionsFileHandler_SystemFile::GetProfileFilePath(int profileID)
{
    return InDataPath("_ProfileData_" + std::to_string(profileID));
}

std::string OptionsFileHandler_SystemFile::GetActiveProfileFilePath()
{
    return InDataPath("_ActiveProfileData");
}

void OptionsFileHandler_SystemFile::SaveOptions(int profileID, const std::string& dataString, bool showLog)
{
    const std::string path = GetProfileFilePath(profileID);
    // showLog governs only the success message; a failed write is warned about in any case.
    if (Write(path, dataString) && showLog)
        OvixDebug::Log("File written: " + path);
}

std::string OptionsFileHandler_SystemFile::LoadOptions(int profileID, bool showLog)
{
    const std::string path = GetProfileFilePath(profileID);
    if (!Engine::Files::Exists(path))
        return {};
    // A failed read yields the same empty string as a missing file.
    std::string text = Engine::Files::Read(path).value_or(std::string());
    if (showLog && !text.empty())
        OvixDebug::Log("File read: " + path);
    return text;
}

void OptionsFileHandler_SystemFile::DeleteOptions(int profileID)
{
    const std::string path = GetProfileFilePath(profileID);
    if (Engine::Files::Exists(path) && Engine::Files::Remove(path))
        OvixDebug::Log("File deleted: " + path);
}

int OptionsFileHandler_SystemFile::GetActiveProfile()
{
    const std::string path = GetActiveProfileFilePath();
    if (!Engine::Files::Exists(path))
        return 0;
    const std::string text = Engine::Files::Read(path).value_or(std::string());
    int profileID = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), profileID);
    // The whole text must be one number: "3" gives 3, but "3x", "3 " or an empty file gives 0.
    return error == std::errc() && end == text.data() + text.size() ? profileID : 0;
}

void OptionsFileHandler_SystemFile::SetActiveProfile(int profileID)
{
    Write(GetActiveProfileFilePath(), std::to_string(profileID));
}

bool OptionsFileHandler_SystemFile::DoesProfileExist(int profileID)
{
    return Engine::Files::Exists(GetProfileFilePath(profileID));
}

} // namespace Ovix
