/*
 * Stores each slot under a key built from the save prefix, the slot ID and, when profiles are on,
 * the profile ID, with companion entries for its write time and picture under the same key plus a
 * suffix. Save writes the text and time and reports the outcome, while SaveScreenshot stores the
 * picture on its own. Listing tries the IDs from 0 up to maxSaves and turns each key that exists
 * into a SaveFile with label, picture and sort time. Import listing runs through the same private
 * GetSaveFile with another prefix. All companion names must be built alike in the writing, reading
 * and deleting methods, or entries are left behind.
 */
#include "framework/save/SaveFileHandler_Prefs.h"

#include "engine/assets/Base64.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Texture.h"
#include "engine/scene/Application.h"
#include "framework/core/OvixDebug.h"
#include "framework/core/SettingsManager.h"
#include "framework/core/VaraZirizev.h"
#include "framework/save/SaveFileHandler_SystemFile.h"
#include "framework/save/SaveSystem.h"
#include "framework/save/ScreenshotCache.h"

#include <charconv>
#include <functional>

namespace Ovix
{

namespace
{

/// The local moment from which the stored write times count.
constexpr Engine::DateTime timestampOrigin{2000, 1, 1};

// Without a settings manager the prefix is empty, and the key is then the suffix alone.
std::string SavePrefix()
{
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    return settings ? settings->SavePrefix() : std::string();
}

// For prefix "Game", save 3 and profile 1 this gives "Game_3_1" with profiles on and "Game_3" with
// them off.
std::string KeyOf(const std::string& prefix, int saveID, int profileID)
{
    return prefix + SaveSystem::GenerateSaveSuffix(saveID, profileID);
}

// The whole text must be a number: "120" gives 120, while "", "12x", " 12" and a value too large
// for 64 bits give none.
std::optional<std::int64_t> ParseWhole(std::string_view text)
{
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops without an error at the first character that is no digit, so the end
    // position has to be compared too.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

} // namespace

SaveFileHandler_Prefs::SaveFileHandler_Prefs(std::string screenshotKey) : screenshotKey(std::move(screenshotKey)) {}

std::string SaveFileHandler_Prefs::GetSaveFilename(int saveID, int profileID)
{
    return KeyOf(SavePrefix(), saveID, profileID);
}

std::string SaveFileHandler_Prefs::GetDefaultSaveLabel(int saveID)
{
    return SaveFileHandler_SystemFile::GetBaseLabel(saveID);
}

void SaveFileHandler_Prefs::DeleteAll(int profileID)
{
    // The list is complete before the first key goes, so deleting does not disturb the search for
    // further slots.
    for (const SaveFile& saveFile : GatherSaveFiles(profileID))
        Delete(saveFile);
}

bool SaveFileHandler_Prefs::Delete(const SaveFile& saveFile)
{
    // The key comes from the SaveFile as GetSaveFile filled it in, not from the IDs. One built by
    // hand without a fileName is refused here.
    const std::string& key = saveFile.fileName;
    if (key.empty() || !Engine::Preferences::HasKey(key))
        return false;
    Engine::Preferences::DeleteKey(key);
    Engine::Preferences::DeleteKey(key + screenshotKey);
    Engine::Preferences::DeleteKey(key + std::string(timestampKey));
    // The cache is keyed by the picture's preferences key, the same text that GetSaveFile passes
    // to it, so the decoded picture goes together with its source.
    ScreenshotCache::Forget(key + screenshotKey);
    OvixDebug::Log("Preferences key deleted: " + key);
    return true;
}

void SaveFileHandler_Prefs::Save(const SaveFile& saveFile, const std::string& dataToSave)
{
    // Built from the two IDs, so the caller may pass a SaveFile whose fileName is still empty.
    const std::string key = GetSaveFilename(saveFile.saveID, saveFile.profileID);
    const Engine::DateTime now = Engine::Application::GetPlatform().LocalTime();
    Engine::Preferences::SetString(key, dataToSave);
    // Whole seconds of local time since the origin, as text: a save at midnight on 2 January 2000
    // stores "86400". GetSaveFile adds the same origin back, so changing it would shift the times
    // of slots already stored.
    Engine::Preferences::SetString(key + std::string(timestampKey),
                                   std::to_string(now.ToSeconds() - timestampOrigin.ToSeconds()));
    // A saved game is written through at once, so that a failure is known before the save is reported done.
    if (!Engine::Preferences::Save())
    {
        OvixDebug::LogWarning("Could not save data to preferences key '" + key +
                              "'. Exception: the preferences could not be written");
        ReportToSaveSystem(saveFile, false);
        return;
    }
    OvixDebug::Log("Preferences key written: " + key);
    ReportToSaveSystem(saveFile, true);
}

std::string SaveFileHandler_Prefs::Load(const SaveFile& saveFile, bool doLog)
{
    const std::string key = GetSaveFilename(saveFile.saveID, saveFile.profileID);
    std::string text = Engine::Preferences::GetString(key);
    if (doLog && !text.empty())
        OvixDebug::Log("Preferences key read: " + key);
    return text;
}

std::vector<SaveFile> SaveFileHandler_Prefs::GatherSaveFiles(int profileID)
{
    std::vector<SaveFile> found;
    // Gaps are allowed: with slots 0, 2 and 5 stored, the list holds three entries in that order,
    // and a position in it is not a save ID.
    for (int saveID = 0; saveID < maxSaves; ++saveID)
        if (std::optional<SaveFile> saveFile = GetSaveFile(saveID, profileID, false, -1, {}))
            found.push_back(std::move(*saveFile));
    return found;
}

std::optional<SaveFile> SaveFileHandler_Prefs::GetSaveFile(int saveID, int profileID)
{
    return GetSaveFile(saveID, profileID, false, -1, {});
}

std::vector<SaveFile> SaveFileHandler_Prefs::GatherImportFiles(int profileID, int boolID,
                                                               const std::string& separateProductName,
                                                               const std::string& separateFilePrefix)
{
    // Both names must be given for an import, though the keys are told apart by the prefix alone.
    if (separateProductName.empty() || separateFilePrefix.empty())
        return {};
    std::vector<SaveFile> found;
    for (int saveID = 0; saveID < maxSaves; ++saveID)
        if (std::optional<SaveFile> saveFile = GetSaveFile(saveID, profileID, true, boolID, separateFilePrefix))
            found.push_back(std::move(*saveFile));
    return found;
}

std::optional<SaveFile> SaveFileHandler_Prefs::GetSaveFile(int saveID, int profileID, bool isImport, int boolID,
                                                           const std::string& separateFilePrefix)
{
    const std::string key = KeyOf(isImport ? separateFilePrefix : SavePrefix(), saveID, profileID);
    if (!Engine::Preferences::HasKey(key))
        return std::nullopt;
    // A negative boolID means that no check is wanted. The full save text is fetched only when
    // there is one.
    if (isImport && boolID >= 0 && !PassesImportCheck(Engine::Preferences::GetString(key), boolID))
        return std::nullopt;

    // Slot 0 is "Autosave" in both lists; slot 3 is "Save 3", or "Import 3" in an import list.
    std::string label = saveID == 0 ? SaveFileHandler_SystemFile::GetBaseLabel(0)
                                    : (isImport ? "Import " : "Save ") + std::to_string(saveID);
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();

    Ref<Engine::Texture> screenShot;
    const std::string pictureKey = key + screenshotKey;
    if (settings && settings->takeSaveScreenshots && Engine::Preferences::HasKey(pictureKey))
    {
        const std::string encoded = Engine::Preferences::GetString(pictureKey);
        // A preferences entry has no modification time to compare, so the hash and length of its
        // encoded text serve as its version. A newly stored picture changes them, and the cached
        // texture no longer matches.
        const ScreenshotCache::Stamp stamp{static_cast<std::int64_t>(std::hash<std::string>{}(encoded)),
                                           static_cast<std::int64_t>(encoded.size()), 0};
        // The loader hands the cache the decoded bytes, or an empty text after a warning when the
        // entry is not Base64. It captures locals by reference and so must not be kept beyond this
        // call.
        screenShot = ScreenshotCache::Get(pictureKey, stamp, [&] {
            const std::optional<std::string> bytes = Engine::Base64::Decode(encoded);
            if (!bytes)
                OvixDebug::LogWarning("Could not read the screenshot of preferences key '" + key +
                                      "'. Exception: it is not Base64");
            return bytes.value_or(std::string());
        });
    }

    // Stays 0 when times are not shown or none can be read, and SaveFile then gets the sort key 0.
    int sortTime = 0;
    if (settings && settings->saveTimeDisplay != SaveTimeDisplay::None)
    {
        const std::string stored = Engine::Preferences::GetString(key + std::string(timestampKey));
        if (const std::optional<std::int64_t> seconds = ParseWhole(stored))
        {
            // Stored times count from 2000 but sort times from 2015, 5479 days later. A stored
            // 473472000 (5480 days) becomes a sort time of 86400, from which SaveFile makes the
            // key 199913600.
            const Engine::DateTime moment = Engine::DateTime::FromSeconds(timestampOrigin.ToSeconds() + *seconds);
            sortTime = static_cast<int>(moment.ToSeconds() - SaveFileHandler_SystemFile::sortTimeOrigin.ToSeconds());
            // The autosave gets a sort time here too, but its label stays without the time.
            if (saveID != 0)
                label += SaveFileHandler_SystemFile::GetTimeString(moment);
        }
        else if (!stored.empty())
            OvixDebug::LogWarning("Could not read the time of preferences key '" + key + "'. Exception: '" + stored +
                                  "' is no whole number");
    }

    return SaveFile(saveID, profileID, std::move(label), key, saveID == 0, screenShot, {}, sortTime);
}

void SaveFileHandler_Prefs::SaveScreenshot(const SaveFile& saveFile)
{
    if (!saveFile.screenShot)
    {
        OvixDebug::LogWarning("Cannot save screenshot - SaveFile's screenshot variable is null.");
        return;
    }
    const std::string bytes = SaveFileHandler_SystemFile::EncodeScreenshot(*saveFile.screenShot);
    // Nothing is stored for an empty encoding, so a picture already kept for the slot stays.
    if (bytes.empty())
        return;
    const std::string key = GetSaveFilename(saveFile.saveID, saveFile.profileID) + screenshotKey;
    // The store holds text, so the JPEG bytes go in as Base64, which the loader in GetSaveFile
    // undoes.
    Engine::Preferences::SetString(key, Engine::Base64::Encode(bytes));
    OvixDebug::Log("Saved screenshot: " + key);
}

} // namespace Ovix
