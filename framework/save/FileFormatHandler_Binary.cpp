/*
 * Turns save records into text and back by chaining two engine steps: the binary form makes bytes
 * labelled with a kind name, and Base64 makes those bytes text. Reading undoes the steps in
 * reverse order through one shared helper, so single records and the scene list differ only in the
 * kind they pass.
 */
#include "framework/save/FileFormatHandler_Binary.h"

#include "engine/assets/Base64.h"
#include "engine/assets/BinaryForm.h"

namespace Ovix
{

namespace
{

/// The kind under which the list of scene records is written.
constexpr std::string_view roomsKind = "SingleLevelData[]";

std::optional<Engine::DataNode> Decode(std::string_view text, std::string_view kind, std::string& error)
{
    const std::optional<std::string> bytes = Engine::Base64::Decode(text);
    if (!bytes)
    {
        error = "the text is not Base64";
        return std::nullopt;
    }
    return Engine::BinaryForm::Read(*bytes, kind, error);
}

} // namespace

std::string FileFormatHandler_Binary::WriteRecord(const Engine::TypeInfo& kind, const Engine::DataNode& record) const
{
    return Engine::Base64::Encode(Engine::BinaryForm::Write(kind.name, record));
}

// The unnamed flag is perObject. It changes nothing here, since the kind's name goes to the reader
// in either case.
std::optional<Engine::DataNode> FileFormatHandler_Binary::ReadRecord(const Engine::TypeInfo& kind,
                                                                     std::string_view text, bool,
                                                                     std::string& error) const
{
    return Decode(text, kind.name, error);
}

std::string FileFormatHandler_Binary::WriteRooms(const Engine::DataNode& rooms) const
{
    return Engine::Base64::Encode(Engine::BinaryForm::Write(roomsKind, rooms));
}

std::optional<Engine::DataNode> FileFormatHandler_Binary::ReadRooms(std::string_view text, std::string& error) const
{
    return Decode(text, roomsKind, error);
}

} // namespace Ovix
