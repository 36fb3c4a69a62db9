/*
 * Turns the achievements record into JSON text and back. Writing goes through the record's field
 * table, while reading walks the parsed nodes by hand to be stricter about types.
 */
#include "porting/services/AchievementsDataSerializer.h"

#include "engine/assets/Json.h"
#include "engine/assets/Records.h"
#include "engine/core/Log.h"

#include <limits>

namespace Kestrum
{

namespace
{

// Must match the field name in AchievementsData::Describe(), or reading would find no list and
// return empty data.
constexpr std::string_view listKey = "achievements";

bool IsInt(const Engine::DataNode& node)
{
    return node.kind == Engine::DataNode::Kind::Integer && node.number >= std::numeric_limits<int>::min() &&
           node.number <= std::numeric_limits<int>::max();
}

} // namespace

std::string AchievementsDataSerializer::Serialize(const AchievementsData& data)
{
    return Engine::Json::Write(Engine::Records::ToData(data));
}

std::optional<AchievementsData> AchievementsDataSerializer::Deserialize(std::string_view text)
{
    std::string error;
    const std::optional<Engine::DataNode> root = Engine::Json::Parse(text, error);
    if (!root)
    {
        Engine::Log::Warning("Could not Deserialize Achievements data. Exception: " + error);
        return std::nullopt;
    }
    if (root->kind != Engine::DataNode::Kind::Record)
        return std::nullopt;
    AchievementsData data;
    const Engine::DataNode* list = root->Find(listKey);
    if (!list)
        return data;
    // The field table would take strings and records for numbers; the file holds integers only.
    if (list->kind != Engine::DataNode::Kind::List)
        return std::nullopt;
    // One bad entry rejects the whole text: [3, 7] gives both IDs, but [3, "7"] or [3, 2147483648]
    // gives no value. Order and duplicates are not checked.
    for (const Engine::DataNode& id : list->children)
    {
        if (!IsInt(id))
            return std::nullopt;
        data.achievements.push_back(static_cast<int>(id.number));
    }
    return data;
}

} // namespace Kestrum
