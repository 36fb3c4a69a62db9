#pragma once

#include "engine/assets/DataNode.h"
#include "engine/assets/Records.h"
#include "framework/core/Vocabulary.h"
#include "framework/save/SingleLevelData.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Ovix
{

/// One written form of the save records. The forms work on data trees, so that every record with a field table
/// passes through them; the templates below turn records into trees and back. A reader answers nothing, and says why
/// in `error`, for any text that does not hold a whole record of the asked kind: it never throws.
class iFileFormatHandler
{
public:
    virtual ~iFileFormatHandler() = default;

    /// The tag that leads a saved text: "Binary", "Json" or "XML".
    virtual std::string GetSaveMethod() const = 0;
    /// With the dot: ".save", ".savj" or ".savx".
    virtual std::string GetSaveExtension() const = 0;

    /// A record of the kind as text; a failure to write gives "".
    virtual std::string WriteRecord(const Engine::TypeInfo& kind, const Engine::DataNode& record) const = 0;
    /// The tree of a record of that kind. `perObject` asks for the stricter check of a per-object state text.
    virtual std::optional<Engine::DataNode> ReadRecord(const Engine::TypeInfo& kind, std::string_view text,
                                                       bool perObject, std::string& error) const = 0;
    /// The list of scene records as text; an empty list has a form of its own in each format.
    virtual std::string WriteRooms(const Engine::DataNode& rooms) const = 0;
    /// A list node of scene records.
    virtual std::optional<Engine::DataNode> ReadRooms(std::string_view text, std::string& error) const = 0;

    template <class T>
    std::string SerializeObject(const T& object) const
    {
        return WriteRecord(Engine::TypeOf<T>(), Engine::Records::ToData(object));
    }

    template <class T>
    std::optional<T> DeserializeObject(std::string_view text, std::string& error) const
    {
        return FromTree<T>(ReadRecord(Engine::TypeOf<T>(), text, false, error), error);
    }

    /// As DeserializeObject, for the text of one object's state component.
    template <class T>
    std::optional<T> LoadScriptData(std::string_view text, std::string& error) const
    {
        return FromTree<T>(ReadRecord(Engine::TypeOf<T>(), text, true, error), error);
    }

    std::string SerializeAllRoomData(const std::vector<SingleLevelData>& rooms) const;
    std::optional<std::vector<SingleLevelData>> DeserializeAllRoomData(std::string_view text, std::string& error) const;

    /// Tags of the three forms, for telling a text of another form.
    static constexpr std::string_view methods[] = {"XML", "Json", "Binary"};

protected:
    template <class T>
    static std::optional<T> FromTree(const std::optional<Engine::DataNode>& tree, std::string& error)
    {
        if (!tree)
            return std::nullopt;
        T record{};
        if (!Engine::Records::FromData(record, *tree, error))
            return std::nullopt;
        return record;
    }
};

} // namespace Ovix
