#include "framework/save/FileFormatHandler_Xml.h"

#include "engine/assets/XmlForm.h"
#include "framework/core/OvixDebug.h"

namespace Ovix
{

namespace
{

constexpr std::string_view declaration = "<?xml";
constexpr std::string_view roomsElement = "ArrayOfSingleLevelData";
/// Enough of a text that does not read to recognise it in the log.
constexpr int shownCodePoints = 200;

std::optional<Engine::DataNode> ReadDocument(std::string_view text, std::string_view rootName, std::string& error)
{
    if (!text.starts_with(declaration))
    {
        error = "the text is not an XML document";
        return std::nullopt;
    }
    // A text of another kind is no fault: a state component is offered every text stored under its ID.
    // Searched from the end, where the root closes: a save's scenes run to megabytes.
    const std::string name(rootName);
    const auto holds = [&](const std::string& tag) { return text.rfind(tag) != std::string_view::npos; };
    if (!holds("</" + name + ">") && !holds("<" + name + " />") && !holds("<" + name + "/>"))
    {
        error = "the document holds no " + name;
        return std::nullopt;
    }
    std::optional<Engine::DataNode> node = Engine::XmlForm::Read(text, rootName, error);
    if (!node)
    {
        const std::string_view shown = Text::Substring(text, 0, shownCodePoints);
        OvixDebug::LogWarning("Could not XML deserialize datastring '" + std::string(shown) +
                              (shown.size() < text.size() ? "..." : "") + "; Exception: " + error);
    }
    return node;
}

} // namespace

std::string FileFormatHandler_Xml::WriteRecord(const Engine::TypeInfo& kind, const Engine::DataNode& record) const
{
    return Engine::XmlForm::Write(kind.name, record);
}

std::optional<Engine::DataNode> FileFormatHandler_Xml::ReadRecord(const Engine::TypeInfo& kind, std::string_view text,
                                                                  bool, std::string& error) const
{
    return ReadDocument(text, kind.name, error);
}

std::string FileFormatHandler_Xml::WriteRooms(const Engine::DataNode& rooms) const
{
    return Engine::XmlForm::Write(roomsElement, rooms);
}

std::optional<Engine::DataNode> FileFormatHandler_Xml::ReadRooms(std::string_view text, std::string& error) const
{
    return ReadDocument(text, roomsElement, error);
}

} // namespace Ovix
