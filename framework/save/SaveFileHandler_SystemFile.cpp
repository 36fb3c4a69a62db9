/*
 * Maps a slot's IDs to a file in the data folder and does the reading, writing, listing and
 * deleting there. Paths for slots and pictures are joined through InFolder, which refuses names
 * that leave the folder. Save and SaveScreenshot work out their paths from the IDs, whereas Load
 * and Delete use the path that GetSaveFile stored in the SaveFile, so an imported slot is read
 * from the other game's folder. The private GetSaveFile does the work for normal and import lists
 * alike. Pictures are read through ScreenshotCache, keyed by their full path, and the settings
 * decide whether pictures and times are used at all.
 */
#include "framework/save/SaveFileHandler_SystemFile.h"

#include "engine/core/Files.h"
#include "engine/platform/Platform.h"
#include "engine/render/Capture.h"
#include "engine/render/Texture.h"
#include "engine/scene/Application.h"
#include "framework/core/OvixDebug.h"
#include "framework/core/SettingsManager.h"
#include "framework/core/VaraZirizev.h"
#include "framework/save/SaveSystem.h"
#include "framework/save/ScreenshotCache.h"

namespace Ovix
{

namespace
{

/// Written in the same form on every device, since labels are stored.
constexpr std::string_view shortDatePattern = "MM/dd/yyyy";
constexpr std::string_view shortTimePattern = "HH:mm";
constexpr std::string_view screenshotExtension = ".jpg";
constexpr int screenshotQuality = 90;

std::string SavePrefix()
{
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    return settings ? settings->SavePrefix() : std::string();
}

// Asked afresh on each use, so a changed setting takes effect at the next call. Without a settings
// manager the answer is no.
bool TakesScreenshots()
{
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    return settings && settings->takeSaveScreenshots;
}

bool ShowsTime()
{
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    return settings && settings->saveTimeDisplay != SaveTimeDisplay::None;
}

/// The file's full path; none, after a warning, for a name that would lead out of the folder.
std::optional<std::string> InFolder(const std::string& folder, const std::string& fileName)
{
    // The name contains a prefix from the settings or from an import request, so it is checked
    // before it is joined to the folder.
    if (!Engine::Files::StaysInside(fileName))
    {
        OvixDebug::LogWarning("Cannot use the save file name '" + fileName + "', as it leads outside the data folder.");
        return std::nullopt;
    }
    return folder + "/" + fileName;
}

// None when InFolder refuses the name, which Save reports as a failed save.
std::optional<std::string> SlotPath(int saveID, int profileID)
{
    return InFolder(*SaveFileHandler_SystemFile::GetSaveDirectory(),
                    SaveFileHandler_SystemFile::GetSaveFilename(saveID, profileID));
}

// Time, size and node are passed together, as the time alone could miss a picture that is
// rewritten within the clock's resolution.
ScreenshotCache::Stamp StampOf(const Engine::Files::FileVersion& version)
{
    return {version.modifiedNanoseconds, version.size, version.node};
}

} // namespace

// Callers that pass no name dereference the result without testing it, so the first branch must go
// on giving a folder. Only GetSaveFile, which may pass another game's name, handles an empty
// result.
std::optional<std::string> SaveFileHandler_SystemFile::GetSaveDirectory(const std::string& separateProjectName)
{
    if (separateProjectName.empty())
        return Engine::Application::DataPath();
    // The other game's folder is named as that game names it, so no name leads anywhere but beside this game's.
    return Engine::Application::DataPathOf(separateProjectName);
}

// An override must bring its own dot, as ".jpg" does, because nothing is put between suffix and
// extension.
std::string SaveFileHandler_SystemFile::GetSaveFilename(int saveID, int profileID, const std::string& extensionOverride)
{
    const std::string extension = extensionOverride.empty() ? SaveSystem::GetSaveExtension() : extensionOverride;
    return SavePrefix() + SaveSystem::GenerateSaveSuffix(saveID, profileID) + extension;
}

// The leading space is part of the result, so it can be appended straight to a label; with no time
// to show, the label is left unchanged.
std::string SaveFileHandler_SystemFile::GetTimeString(const Engine::DateTime& moment)
{
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    if (!settings)
        return {};
    switch (settings->saveTimeDisplay)
    {
    case SaveTimeDisplay::None: return {};
    case SaveTimeDisplay::DateOnly: return " (" + moment.Format(shortDatePattern) + ")";
    // For 9 March 2024 at five past two in the afternoon this gives " (03/09/2024 14:05)".
    case SaveTimeDisplay::TimeAndDate:
        return " (" + moment.Format(shortDatePattern) + " " + moment.Format(shortTimePattern) + ")";
    case SaveTimeDisplay::CustomFormat: return " (" + moment.Format(settings->customSaveFormat) + ")";
    }
    // Reached only when the setting holds a value outside the listed cases.
    return {};
}

std::string SaveFileHandler_SystemFile::GetBaseLabel(int saveID)
{
    return saveID == 0 ? std::string("Autosave") : "Save " + std::to_string(saveID);
}

// Uses the present moment, since the slot may not be written yet. Labels made by GetSaveFile show
// the file's own write time instead.
std::string SaveFileHandler_SystemFile::GetDefaultSaveLabel(int saveID)
{
    return GetBaseLabel(saveID) + GetTimeString(Engine::Application::GetPlatform().LocalTime());
}

void SaveFileHandler_SystemFile::DeleteAll(int profileID)
{
    // The list is gathered in full before the first file is removed. It holds just the IDs below
    // maxSaves, so a file with a higher number is not touched.
    for (const SaveFile& saveFile : GatherSaveFiles(profileID))
        Delete(saveFile);
}

bool SaveFileHandler_SystemFile::Delete(const SaveFile& saveFile)
{
    if (saveFile.fileName.empty() || !Engine::Files::Exists(saveFile.fileName))
        return false;
    // The slot file goes first. If that fails the method stops here, so a slot that is still there
    // keeps its picture.
    if (!Engine::Files::Remove(saveFile.fileName))
    {
        OvixDebug::LogWarning("Could not delete file '" + saveFile.fileName + "'.");
        return false;
    }
    if (TakesScreenshots())
    {
        // A SaveFile from GetSaveFile normally carries its picture's path. For one without it, the
        // path is worked out from the IDs, and it is empty, which skips the removal, when the name
        // is refused.
        const std::string screenshot =
            saveFile.screenshotFilename.empty()
                ? InFolder(*GetSaveDirectory(),
                           GetSaveFilename(saveFile.saveID, saveFile.profileID, std::string(screenshotExtension)))
                      .value_or(std::string())
                : saveFile.screenshotFilename;
        if (!screenshot.empty())
            DeleteScreenshot(screenshot);
    }
    OvixDebug::Log("File deleted: " + saveFile.fileName);
    return true;
}

void SaveFileHandler_SystemFile::Save(const SaveFile& saveFile, const std::string& dataToSave)
{
    // Worked out from the IDs, so a slot that has never been written needs no fileName. Each way
    // out of this method reports exactly once to the save system.
    const std::optional<std::string> path = SlotPath(saveFile.saveID, saveFile.profileID);
    if (!path)
    {
        ReportToSaveSystem(saveFile, false);
        return;
    }
    // Written aside and renamed over the old file, so that a full disk or a crash keeps the slot as it was.
    if (const std::optional<std::string> error = Engine::Files::WriteSafely(*path, dataToSave))
    {
        OvixDebug::LogWarning("Could not save data to file '" + *path + "'. Exception: " + *error);
        ReportToSaveSystem(saveFile, false);
        return;
    }
    OvixDebug::Log("File written: " + *path);
    ReportToSaveSystem(saveFile, true);
}

std::string SaveFileHandler_SystemFile::Load(const SaveFile& saveFile, bool doLog)
{
    if (saveFile.fileName.empty() || !Engine::Files::Exists(saveFile.fileName))
        return {};
    // A file that cannot be read gives the same empty text as a missing one; callers can't tell
    // the two apart.
    std::string text = Engine::Files::Read(saveFile.fileName).value_or(std::string());
    if (doLog && !text.empty())
        OvixDebug::Log("File read: " + saveFile.fileName);
    return text;
}

// The counterpart of Load for a bare path. The import check needs it, because at that point no
// SaveFile has been made yet.
std::string SaveFileHandler_SystemFile::LoadFile(const std::string& path, bool doLog)
{
    if (!Engine::Files::Exists(path))
        return {};
    std::string text = Engine::Files::Read(path).value_or(std::string());
    if (doLog && !text.empty())
        OvixDebug::Log("File Read: " + path);
    return text;
}

std::vector<SaveFile> SaveFileHandler_SystemFile::GatherSaveFiles(int profileID)
{
    // Empty names select this game's own folder and prefix, and -1 switches the import check off.
    return GatherSaveFiles(profileID, false, -1, {}, {});
}

std::optional<SaveFile> SaveFileHandler_SystemFile::GetSaveFile(int saveID, int profileID)
{
    return GetSaveFile(saveID, profileID, false, -1, {}, {});
}

std::vector<SaveFile> SaveFileHandler_SystemFile::GatherImportFiles(int profileID, int boolID,
                                                                    const std::string& separateProductName,
                                                                    const std::string& separateFilePrefix)
{
    // An empty product name would make GetSaveDirectory return this game's own folder, and its own
    // slots could then show up as imports.
    if (separateProductName.empty() || separateFilePrefix.empty())
        return {};
    return GatherSaveFiles(profileID, true, boolID, separateProductName, separateFilePrefix);
}

std::vector<SaveFile> SaveFileHandler_SystemFile::GatherSaveFiles(int profileID, bool isImport, int boolID,
                                                                  const std::string& separateProductName,
                                                                  const std::string& separateFilePrefix)
{
    std::vector<SaveFile> found;
    // Each ID is tried by itself, so gaps in the numbering are fine and the result is in ascending
    // ID order.
    for (int saveID = 0; saveID < maxSaves; ++saveID)
        if (std::optional<SaveFile> saveFile =
                GetSaveFile(saveID, profileID, isImport, boolID, separateProductName, separateFilePrefix))
            found.push_back(std::move(*saveFile));
    return found;
}

std::optional<SaveFile> SaveFileHandler_SystemFile::GetSaveFile(int saveID, int profileID, bool isImport, int boolID,
                                                                const std::string& separateProductName,
                                                                const std::string& separateFilePrefix)
{
    const std::optional<std::string> directory = GetSaveDirectory(separateProductName);
    if (!directory)
        return std::nullopt;
    const std::string suffix = SaveSystem::GenerateSaveSuffix(saveID, profileID);
    const std::string prefix = isImport ? separateFilePrefix : SavePrefix();
    // The folder and prefix may belong to another game, but the extension is that of the save form
    // in use here. An import therefore finds only files with that extension.
    const std::optional<std::string> path = InFolder(*directory, prefix + suffix + SaveSystem::GetSaveExtension());
    if (!path || !Engine::Files::Exists(*path))
        return std::nullopt;

    // The check has to read and parse the whole save, so it comes after the cheap test for
    // existence and runs only for a boolID of 0 or more. Logging is off because these files are
    // merely being looked through.
    if (isImport && boolID >= 0 && !PassesImportCheck(LoadFile(*path, false), boolID))
        return std::nullopt;

    std::string label = saveID == 0 ? GetBaseLabel(0) : (isImport ? "Import " : "Save ") + std::to_string(saveID);

    int sortTime = 0;
    if (ShowsTime())
        if (const std::optional<std::int64_t> written = Engine::Files::LastWriteTime(*path))
        {
            // The file system's time is universal, while labels and sortTimeOrigin are in local
            // time, so it is converted before either is made.
            const Engine::DateTime moment = Engine::DateTime::FromUniversal(*written);
            // The autosave keeps the sort time 0 and so the key 0, though its label does get the
            // time. A numbered slot written at midnight on 2 January 2015 gets 86400, which
            // SaveFile turns into 200000000 - 86400 = 199913600.
            if (saveID != 0)
                sortTime = static_cast<int>(moment.ToSeconds() - sortTimeOrigin.ToSeconds());
            label += GetTimeString(moment);
        }

    Ref<Engine::Texture> screenShot;
    std::string screenshotFilename;
    if (TakesScreenshots())
        if (const std::optional<std::string> screenshot =
                InFolder(*directory, SavePrefix() + suffix + std::string(screenshotExtension)))
        {
            // Kept even when no picture is found there, so Delete has a path to work with.
            // LoadScreenshot gives none for a missing file, and the slot is listed without a
            // picture.
            screenshotFilename = *screenshot;
            screenShot = LoadScreenshot(screenshotFilename);
        }

    return SaveFile(saveID, profileID, std::move(label), *path, saveID == 0, screenShot, std::move(screenshotFilename),
                    sortTime);
}

// Works on the texture's pixels alone and touches no file, which lets the preferences handler use
// it as well.
std::string SaveFileHandler_SystemFile::EncodeScreenshot(const Engine::Texture& screenshot)
{
    Engine::CapturedImage image;
    image.width = screenshot.Width();
    image.height = screenshot.Height();
    image.pixels = screenshot.Pixels();
    // A texture can exist without pixels to read; encoding stops here and the callers store
    // nothing.
    if (image.IsEmpty())
    {
        OvixDebug::LogWarning("Cannot save screenshot - it has no pixels.");
        return {};
    }
    return Engine::Capture::EncodeJpeg(image, screenshotQuality);
}

// Failures here are warned about but not passed to ReportToSaveSystem, so a lost picture does not
// turn a finished save into a failed one.
void SaveFileHandler_SystemFile::SaveScreenshot(const SaveFile& saveFile)
{
    if (!saveFile.screenShot)
    {
        OvixDebug::LogWarning("Cannot save screenshot - SaveFile's screenshot variable is null.");
        return;
    }
    const std::optional<std::string> path = InFolder(
        *GetSaveDirectory(), GetSaveFilename(saveFile.saveID, saveFile.profileID, std::string(screenshotExtension)));
    if (!path)
        return;
    // Encoded in full before the file is touched, so an empty result leaves an earlier picture in
    // place.
    const std::string bytes = EncodeScreenshot(*saveFile.screenShot);
    if (bytes.empty())
        return;
    if (const std::optional<std::string> error = Engine::Files::WriteSafely(*path, bytes))
    {
        OvixDebug::LogWarning("Could not save screenshot to file '" + *path + "'. Exception: " + *error);
        return;
    }
    OvixDebug::Log("Saved screenshot: " + *path);
}

Ref<Engine::Texture> SaveFileHandler_SystemFile::LoadScreenshot(const std::string& path)
{
    // The version is taken before the bytes are read. If the file is rewritten in between, the new
    // picture is held under the old version and is simply read again next time.
    const std::optional<Engine::Files::FileVersion> version = Engine::Files::Version(path);
    if (!version)
    {
        // The file is gone, so a texture still cached for this path must not appear if another
        // picture is later written there.
        ScreenshotCache::Forget(path);
        return {};
    }
    return ScreenshotCache::Get(path, StampOf(*version),
                                [&] { return Engine::Files::Read(path).value_or(std::string()); });
}

void SaveFileHandler_SystemFile::DeleteScreenshot(const std::string& path)
{
    // Dropped from the cache first and whether or not the file exists; should the removal fail,
    // the only cost is reading the picture again.
    ScreenshotCache::Forget(path);
    if (Engine::Files::Exists(path))
        Engine::Files::Remove(path);
}

} // namespace Ovix
