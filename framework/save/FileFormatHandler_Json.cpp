/*
 * Writes records as JSON objects and reads them back, checking on the way in that an object fits
 * the kind asked for. The written text does not name its kind, so the check rests on a table of
 * marker keys and on the kind's declared fields. Scene records are written one after another with
 * a delimiter between them; reading splits at the same delimiter and gathers the parts in a list
 * node.
 */
#include "framework/save/FileFormatHandler_Json.h"

#include "engine/assets/Json.h"

#include <fmt/format.h>

#include <array>
#include <utility>

namespace Ovix
{

namespace
{

// Shared by WriteRooms and ReadRooms. A text of several scenes written with another delimiter
// would not split and would fail to parse.
constexpr std::string_view roomDelimiter = "|ROOMDELIMITER|";

/// The key that every state text of these kinds carries. Several components may share a constant ID, so each is
/// offered the others' texts and must know its own.
constexpr std::array<std::pair<std::string_view, std::string_view>, 22> markers{{
    {"VideoPlayerData", "isPlaying"},
    {"AnimatorData", "layerWeightData"},
    {"ColliderData", "isOn"},
    {"ContainerData", "_linkedIDs"},
    {"ConversationData", "_optionStates"},
    {"FootstepSoundData", "walkSounds"},
    {"HotspotData", "buttonStates"},
    {"MaterialData", "_materialIDs"},
    {"MoveableData", "trackValue"},
    {"NameData", "newName"},
    {"NavMesh2DData", "_linkedIDs"},
    {"NPCData", "isHeadTurning"},
    {"ShapeableData", "_activeKeyIDs"},
    {"SoundData", "isPlaying"},
    {"TimelineData", "timelineAssetID"},
    {"TransformData", "bringBack"},
    {"TriggerData", "isOn"},
    {"VisibilityData", "useDefaultTintMap"},
    {"ParticleSystemData", "currentTime"},
    {"TrackData", "enabledStates"},
    {"VariablesData", "variablesData"},
    {"ActionListParamData", "paramData"},
}};

// Empty for a kind that is not in the table, which the callers take to mean that there is no
// marker to check.
std::string_view MarkerOf(std::string_view kind)
{
    for (const auto& [name, marker] : markers)
        if (name == kind)
            return marker;
    return {};
}

/// A per-object text is its kind's only when it names its marker and nothing that the kind has not.
bool IsOfKind(const Engine::TypeInfo& kind, const Engine::DataNode& record, std::string_view marker, std::string& error)
{
    if (!marker.empty() && !record.Find(marker))
    {
        error = fmt::format("a {} needs the key \"{}\"", kind.name, marker);
        return false;
    }
    // The marker alone does not settle the kind: ColliderData and TriggerData both use "isOn". A
    // key that the kind does not declare rules the text out.
    for (const Engine::DataNode& field : record.children)
        if (!kind.FindField(field.key))
        {
            error = fmt::format("a {} has no key \"{}\"", kind.name, field.key);
            return false;
        }
    return true;
}

} // namespace

std::string FileFormatHandler_Json::WriteRecord(const Engine::TypeInfo&, const Engine::DataNode& record) const
{
    return Engine::Json::Write(record);
}

std::optional<Engine::DataNode> FileFormatHandler_Json::ReadRecord(const Engine::TypeInfo& kind, std::string_view text,
                                                                   bool perObject, std::string& error) const
{
    std::optional<Engine::DataNode> record = Engine::Json::Parse(text, error);
    if (!record)
        return std::nullopt;
    if (record->kind != Engine::DataNode::Kind::Record)
    {
        error = fmt::format("a {} is a JSON object", kind.name);
        return std::nullopt;
    }
    const std::string_view marker = MarkerOf(kind.name);
    // A kind with a marker is checked whatever the flag says. One without is checked only for
    // per-object texts, and then only for undeclared keys.
    if ((perObject || !marker.empty()) && !IsOfKind(kind, *record, marker, error))
        return std::nullopt;
    return record;
}

std::string FileFormatHandler_Json::WriteRooms(const Engine::DataNode& rooms) const
{
    std::string text;
    for (const Engine::DataNode& room : rooms.children)
    {
        // The delimiter goes between scenes, not after them: three scenes give two delimiters.
        if (!text.empty())
            text += roomDelimiter;
        text += Engine::Json::Write(room);
    }
    return text;
}

std::optional<Engine::DataNode> FileFormatHandler_Json::ReadRooms(std::string_view text, std::string& error) const
{
    Engine::DataNode rooms;
    rooms.kind = Engine::DataNode::Kind::List;
    // No rooms are written as nothing at all.
    if (text.empty())
        return rooms;
    for (std::string_view part : Text::Split(text, roomDelimiter))
    {
        std::optional<Engine::DataNode> room = Engine::Json::Parse(part, error);
        if (!room)
        {
            // The number of scenes read so far is the zero-based index of the failing one: if the
            // third part does not parse, the message says scene 2. The scenes already read are
            // dropped with it.
            error = fmt::format("scene {}: {}", rooms.children.size(), error);
            return std::nullopt;
        }
        rooms.children.push_back(std::move(*room));
    }
    return rooms;
}

} // namespace Ovix
