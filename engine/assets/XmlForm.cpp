#include "engine/assets/XmlForm.h"

#include "engine/core/Text.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace Engine::XmlForm
{

namespace
{

using Kind = DataNode::Kind;

/// Keys that are no element name (those of maps) go in an attribute of an element of this name.
constexpr const char* entryElement = "entry";
constexpr const char* keyAttribute = "key";

bool IsAsciiLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsName(std::string_view key)
{
    if (key.empty() || !(IsAsciiLetter(key[0]) || key[0] == '_'))
        return false;
    for (const char c : key)
        if (!(IsAsciiLetter(c) || (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '.'))
            return false;
    // Names that begin with "xml" are reserved; the name is plain ASCII by now.
    const auto lower = [](char c) { return static_cast<char>(c | 0x20); };
    return !(key.size() >= 3 && lower(key[0]) == 'x' && lower(key[1]) == 'm' && lower(key[2]) == 'l');
}

/// XML takes no control characters but tab, line feed and carriage return, even escaped; and only valid UTF-8.
std::string Clean(std::string_view text)
{
    // Most text is printable ASCII, which needs no look at its code points.
    const bool plain = std::all_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return (byte >= 0x20 && byte < 0x80) || byte == '\t' || byte == '\n' || byte == '\r';
    });
    if (plain)
        return std::string(text);
    std::string clean;
    clean.reserve(text.size());
    std::size_t offset = 0;
    while (offset < text.size())
    {
        const std::size_t start = offset;
        const char32_t codePoint = Text::NextCodePoint(text, offset);
        const bool control = codePoint < 0x20 && codePoint != '\t' && codePoint != '\n' && codePoint != '\r';
        if (control || codePoint == 0xFFFE || codePoint == 0xFFFF || (codePoint == 0xFFFD && offset - start == 1))
            Text::AppendCodePoint(clean, 0xFFFD);
        else
            clean.append(text, start, offset - start);
    }
    return clean;
}

template <class Number>
std::string NumberText(Number number)
{
    if (std::isnan(number))
        return "NaN";
    if (std::isinf(number))
        return number > 0 ? "Infinity" : "-Infinity";
    char buffer[32];
    return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, number).ptr);
}

std::string ValueText(const DataNode& node)
{
    switch (node.kind)
    {
    case Kind::Null: return "";
    case Kind::Bool: return node.number != 0 ? "true" : "false";
    case Kind::Integer:
        return std::fabs(node.number) < 0x1p63 ? fmt::format("{}", static_cast<std::int64_t>(node.number))
                                               : NumberText(node.number);
    case Kind::Float: return NumberText(static_cast<float>(node.number));
    case Kind::Double: return NumberText(node.number);
    case Kind::String: return Clean(node.text);
    case Kind::List:
    case Kind::Record: return "";
    }
    return "";
}

void Fill(pugi::xml_node element, const DataNode& node, const char* itemName)
{
    if (node.kind != Kind::List && node.kind != Kind::Record)
    {
        const std::string text = ValueText(node);
        if (!text.empty())
            element.append_child(pugi::node_pcdata).set_value(text.c_str());
        return;
    }
    for (const DataNode& child : node.children)
    {
        pugi::xml_node childElement;
        if (node.kind == Kind::List)
            childElement = element.append_child(itemName);
        else if (IsName(child.key))
            childElement = element.append_child(child.key.c_str());
        else
        {
            childElement = element.append_child(entryElement);
            childElement.append_attribute(keyAttribute).set_value(Clean(child.key).c_str());
        }
        Fill(childElement, child, itemName);
    }
}

class StringWriter final : public pugi::xml_writer
{
public:
    std::string out;
    void write(const void* data, size_t size) override { out.append(static_cast<const char*>(data), size); }
};

bool HasElements(pugi::xml_node element)
{
    for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling())
        if (child.type() == pugi::node_element)
            return true;
    return false;
}

bool Convert(pugi::xml_node element, DataNode& node, int depth, std::string& error)
{
    if (depth > DataNode::maxDepth)
    {
        error = "the document is nested too deeply";
        return false;
    }
    if (!HasElements(element))
    {
        node.kind = Kind::String;
        for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling())
            if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata)
                node.text += child.value();
        return true;
    }
    node.kind = Kind::Record;
    for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling())
    {
        if (child.type() != pugi::node_element)
            continue;
        DataNode& value = node.children.emplace_back();
        const pugi::xml_attribute key = child.attribute(keyAttribute);
        value.key = std::string_view(child.name()) == entryElement && key ? key.value() : child.name();
        if (!Convert(child, value, depth + 1, error))
            return false;
    }
    return true;
}

} // namespace

std::string Write(std::string_view rootName, const DataNode& node, std::string_view itemName)
{
    pugi::xml_document document;
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version").set_value("1.0");
    declaration.append_attribute("encoding").set_value("utf-8");
    pugi::xml_node root = document.append_child(std::string(rootName).c_str());
    Fill(root, node, std::string(itemName).c_str());
    StringWriter writer;
    document.save(writer, "", pugi::format_raw, pugi::encoding_utf8);
    return std::move(writer.out);
}

std::optional<DataNode> Read(std::string_view text, std::string_view rootName, std::string& error)
{
    error.clear();
    pugi::xml_document document;
    // Text is kept as written: whitespace alone, and carriage returns too.
    constexpr unsigned options =
        (pugi::parse_default | pugi::parse_ws_pcdata | pugi::parse_declaration) & ~pugi::parse_eol;
    const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size(), options, pugi::encoding_utf8);
    if (!result)
    {
        error = fmt::format("at byte {}: {}", result.offset, result.description());
        return std::nullopt;
    }
    const pugi::xml_node root = document.document_element();
    if (rootName != root.name())
    {
        error = fmt::format("it holds a {}, not a {}", root.name(), rootName);
        return std::nullopt;
    }
    DataNode node;
    if (!Convert(root, node, 1, error))
        return std::nullopt;
    return node;
}

} // namespace Engine::XmlForm
