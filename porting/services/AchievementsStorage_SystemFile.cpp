/*
 * Loads the unlocked IDs from a JSON file into the inherited list and writes them back once they
 * have changed. Initialize resolves the path, reads the text, then sorts the list and drops
 * repeats, because the inherited lookups are binary searches. SetState marks the list as changed,
 * and Save removes that mark only after a successful write.
 */
#include "porting/services/AchievementsStorage_SystemFile.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/scene/Application.h"
#include "porting/core/KSEngine.h"
#include "porting/core/KSSettings.h"
#include "porting/services/AchievementsDataSerializer.h"

#include <fmt/format.h>

#include <algorithm>

namespace Kestrum
{

std::string AchievementsStorage_SystemFile::GetFullSaveFileName()
{
    std::string name = KSEngine::SettingsOrDefaults()->AchievementModule().LocalSaveFilename();
    if (!name.empty() && !Engine::Files::StaysInside(name))
    {
        Engine::Log::Warning(
            fmt::format("KSSettings: _achievementModule._localSaveFilename: \"{}\" leads outside the data path; using "
                        "\"{}\"",
                        name, FALLBACK_SAVE_FILE_NAME));
        name.clear();
    }
    if (name.empty())
        name = FALLBACK_SAVE_FILE_NAME;
    return Engine::Application::DataPath() + "/" + name;
}

void AchievementsStorage_SystemFile::Initialize()
{
    path = GetFullSaveFileName();
    // Reset before reading, so that a missing, empty or unreadable file leaves an empty list with
    // nothing to write.
    _data = {};
    dirty = false;
    const std::optional<std::string> text = Engine::Files::Exists(path) ? Engine::Files::Read(path) : std::nullopt;
    if (!text || text->empty())
        return;
    std::optional<AchievementsData> read = AchievementsDataSerializer::Deserialize(*text);
    if (!read)
    {
        Engine::Log::Warning("Could not read Achievements data from file: " + path + ". Deserialization error.");
        // Kept beside, so that the next write cannot replace what the player had unlocked.
        if (const std::optional<std::string> aside = Engine::Files::SetAside(path))
            Engine::Log::Warning(fmt::format("{}: set aside as {}", path, *aside));
        return;
    }
    _data = std::move(*read);
    std::vector<int>& ids = _data.achievements;
    Engine::Log::Info(fmt::format("File read: '{}'. {} achievements unlocked.", path, ids.size()));
    // The text may hold the IDs in any order: [7, 3, 7] becomes {3, 7}. The list is not marked as
    // changed by this, so the file keeps its text until the next real change.
    std::sort(ids.begin(), ids.end());
    // A repeated ID would survive a reset that removes one copy.
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
}

void AchievementsStorage_SystemFile::Save()
{
    if (!dirty)
        return;
    // The path is still empty when Save runs without an earlier Initialize.
    if (path.empty())
        path = GetFullSaveFileName();
    const std::optional<std::string> failure =
        Engine::Files::WriteSafely(path, AchievementsDataSerializer::Serialize(_data));
    if (failure)
    {
        Engine::Log::Warning("Could not save Achievements data to file '" + path + "'. Exception: " + *failure);
        // The list stays marked as changed, so a later Save tries again.
        return;
    }
    dirty = false;
    Engine::Log::Info("File written: " + path);
}

} // namespace Kestrum
