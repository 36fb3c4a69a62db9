/*
 * Picks the handler for a text, manages the tag in front of it, looks up constant IDs and converts
 * path nodes to text and back. A record read through DeserializeObject first passes FormFor, which
 * chooses the handler, then WithoutMethodName, which strips that handler's tag before parsing.
 * Writing goes through Form and AddMethodName instead. Options have a route and a handler of their
 * own. Nothing here keeps state between calls.
 */
#include "framework/save/Serializer.h"

#include "framework/characters/Paths.h"
#include "framework/core/OvixDebug.h"
#include "framework/save/FileFormatHandler_Xml.h"
#include "framework/save/OptionsData.h"
#include "framework/save/SaveSystem.h"

#include <fmt/format.h>

namespace Ovix
{

namespace
{

constexpr std::string_view xmlDeclaration = "<?xml";

const FileFormatHandler_Xml xmlForm;

// Empty when no known tag leads the text. No tag is the start of another, so the order in which
// they are tried does not matter.
std::string_view LeadingMethod(std::string_view text)
{
    for (const std::string_view method : iFileFormatHandler::methods)
        if (text.starts_with(method))
            return method;
    return {};
}

} // namespace

const iFileFormatHandler& Serializer::Form(const iFileFormatHandler* handler)
{
    return handler ? *handler : SaveSystem::FileFormatHandler();
}

std::string Serializer::AddMethodName(std::string text, bool addMethodName, const iFileFormatHandler& handler)
{
    // A failed write gives "", which must stay empty: a tag alone would no longer be caught by the
    // check for empty text in FormFor.
    if (text.empty() || !addMethodName)
        return text;
    return handler.GetSaveMethod() + text;
}

std::string_view Serializer::WithoutMethodName(std::string_view text, const iFileFormatHandler& handler)
{
    const std::string method = handler.GetSaveMethod();
    if (text.starts_with(method))
        text.remove_prefix(method.size());
    return text;
}

const iFileFormatHandler* Serializer::FormFor(std::string_view text, const iFileFormatHandler* handler,
                                              std::string& error)
{
    if (text.empty())
    {
        error = "the text is empty";
        return nullptr;
    }
    const iFileFormatHandler& given = Form(handler);
    // Only a document that begins as XML is one: the words may well stand inside a string of another form.
    const std::string_view method = LeadingMethod(text);
    std::string_view body = text.substr(method.size());
    // Both "<?xml ..." and "XML<?xml ..." go to the XML handler even when another is given, while
    // "Json<?xml ..." falls through to the tag check below.
    if (body.starts_with(xmlDeclaration) && (method.empty() || method == xmlForm.GetSaveMethod()))
        return &xmlForm;
    // A known tag must match the chosen handler: "Json{}" with a handler whose tag is "Binary" is
    // refused. Untagged text passes and is left for the handler to judge.
    if (!method.empty() && method != given.GetSaveMethod())
    {
        error = fmt::format("the text is in the {} form, not {}", method, given.GetSaveMethod());
        return nullptr;
    }
    return &given;
}

std::optional<OptionsData> Serializer::DeserializeOptionsData(std::string_view text)
{
    const iFileFormatHandler& form = SaveSystem::OptionsFileFormatHandler();
    const std::string_view method = LeadingMethod(text);
    // The tag of another form means fresh options, not a failure. Text that passes here but cannot
    // be read gives none, and the reason is dropped.
    if (!method.empty() && method != form.GetSaveMethod())
        return OptionsData();
    std::string error;
    return form.DeserializeObject<OptionsData>(WithoutMethodName(text, form), error);
}

int Serializer::GetConstantID(Ref<GameObject> gameObject, bool reportMissing)
{
    if (!gameObject)
        return 0;
    const Ref<ConstantID> constantID = gameObject->GetComponent<ConstantID>();
    if (!constantID)
    {
        if (reportMissing)
            OvixDebug::LogWarning("GameObject " + gameObject->Name() +
                                      " was not saved because it does not have a 'Constant ID' script - please exit "
                                      "Play mode and attach one to it.",
                                  gameObject);
        return 0;
    }
    if (constantID->GetConstantID() == 0 && reportMissing)
        OvixDebug::LogWarning("GameObject " + gameObject->Name() +
                                  " was not saved because it does not have a Constant ID number.",
                              gameObject);
    return constantID->GetConstantID();
}

int Serializer::GetConstantID(Ref<Transform> transform)
{
    // A null transform gives 0 quietly; one whose object lacks a usable ID gives 0 with a warning.
    return transform ? GetConstantID(transform->GetGameObject(), true) : 0;
}

Ref<ConstantID> Serializer::returnConstantID(int constantID)
{
    return ConstantID::GetComponent(constantID);
}

std::string Serializer::CreatePathData(const std::vector<Vector3>& nodes)
{
    std::string text;
    for (const Vector3& node : nodes)
        Text::AppendPart(text, "|",
                         Text::FromFloat(node.x) + ":" + Text::FromFloat(node.y) + ":" + Text::FromFloat(node.z));
    return text;
}

std::string Serializer::PathDataOf(const Paths& path)
{
    return CreatePathData(path.nodes);
}

void Serializer::RestorePathData(Paths& path, std::string_view text)
{
    // The list is replaced, not extended, so an empty text leaves the path without nodes.
    path.nodes = ReadPathData(text);
    path.pathType = Ovix_PathType::ForwardOnly;
    path.affectY = true;
    path.nodePause = 0;
}

std::vector<Vector3> Serializer::ReadPathData(std::string_view text)
{
    std::vector<Vector3> nodes;
    if (text.empty())
        return nodes;
    // "1:2:3|4:5|x:6:7" gives (1, 2, 3) and (0, 6, 7): the middle record has only two fields and
    // is dropped, and x does not parse. Fields after the third are ignored.
    for (const std::string_view record : Text::Split(text, '|'))
    {
        const std::vector<std::string_view> fields = Text::Split(record, ':');
        if (fields.size() < 3)
            continue;
        const auto coordinate = [&](std::size_t i) { return Text::ParseFloat(fields[i]).value_or(0.0f); };
        nodes.emplace_back(coordinate(0), coordinate(1), coordinate(2));
    }
    return nodes;
}

} // namespace Ovix
