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
    /// None after the warning "Could not Deserialize Achievements data. Exception: ..." when the text is no JSON. An
    /// object without "achievements" is an empty list; an object whose "achievements" is no array of integers gives a
    /// record without a list.
    static std::optional<AchievementsData> Deserialize(std::string_view text);
};

} // namespace Kestrum
