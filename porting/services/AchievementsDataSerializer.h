#pragma once

#include "porting/services/AchievementsData.h"

#include <optional>
#include <string>
#include <string_view>

namespace Kestrum
{

/// The achievements file's text: one JSON object whose "achievements" is an array of integers, written compact.
class AchievementsDataSerializer
{
public:
    AchievementsDataSerializer() = delete;

    static std::string Serialize(const AchievementsData& data);
    /// An object without "achievements" is an empty list. None when the text is no JSON, after the warning "Could not
    /// Deserialize Achievements data. Exception: ...", and when it is no object or its "achievements" no array of
    /// integers.
    static std::optional<AchievementsData> Deserialize(std::string_view text);
};

} // namespace Kestrum
