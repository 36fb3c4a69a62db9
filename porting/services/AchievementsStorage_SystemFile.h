#pragma once

#include "porting/services/AchievementsStateHandler.h"
#include "porting/services/IAchievementsStorage.h"

#include <string>
#include <string_view>

namespace Kestrum
{

/// The unlocked achievements in a small JSON file of the device's data path, apart from saves and profiles.
class AchievementsStorage_SystemFile final : public AchievementsStateHandler, public IAchievementsStorage
{
public:
    static constexpr std::string_view FALLBACK_SAVE_FILE_NAME = "ksranking.json";

    /// The file that the settings name, or the fallback, in the data path.
    static std::string GetFullSaveFileName();

    /// Reads the file. A file that cannot be read is set aside, so that no later write replaces earlier unlocks.
    void Initialize() override;
    void SetState(int objectiveId, bool state) override { AchievementsStateHandler::SetState(objectiveId, state); }
    bool GetState(int objectiveID) const override { return AchievementsStateHandler::GetState(objectiveID); }
    /// Writes aside and renames, and only when something changed.
    void Save() override;

    const std::string& Path() const { return path; }

private:
    std::string path;
};

} // namespace Kestrum
