/*
 * Carries whole lists of scene records between structs and text, with a data tree in between; the
 * concrete form supplies WriteRooms and ReadRooms.
 */
#include "framework/save/iFileFormatHandler.h"

#include "framework/save/SingleLevelData.h"

namespace Ovix
{

std::string iFileFormatHandler::SerializeAllRoomData(const std::vector<SingleLevelData>& rooms) const
{
    return WriteRooms(Engine::Records::ToData(rooms));
}

std::optional<std::vector<SingleLevelData>> iFileFormatHandler::DeserializeAllRoomData(std::string_view text,
                                                                                       std::string& error) const
{
    // When ReadRooms gives no tree, FromTree passes that on and leaves its reason in `error`.
    return FromTree<std::vector<SingleLevelData>>(ReadRooms(text, error), error);
}

} // namespace Ovix
