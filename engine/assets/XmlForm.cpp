/*
 * Writes a data tree as XML text and reads such text back into a tree. Write goes down the nodes
 * with WriteElement, which appends to one string and passes values through ValueText and
 * AppendEscaped. Read has pugixml parse the text, checks the root's name and copies the elements
 * into nodes with Convert. The kinds of values are not written, so what comes back consists of
 * strings and records alone: a list returns as a record whose children share the item name, and a
 * number as its text.
 */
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

// Tells whether a key can be an element name as it stands. "door_2" can; "2nd", "my key" and
// "XmlData" cannot, and go into an entry element's attribute instead.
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
        // Where char is signed, bytes from 0x80 up would be negative and compare wrongly without
        // the cast.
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
        // A code point of 0xFFFD that took up a single byte stands for a byte that is no valid
        // UTF-8; a real U+FFFD takes three bytes and is copied like other text.
        if (control || codePoint == 0xFFFE || codePoint == 0xFFFF || (codePoint == 0xFFFD && offset - start == 1))
            Text::AppendCodePoint(clean, 0xFFFD);
        else
            clean.append(text, start, offset - start);
    }
    return clean;
}

// to_chars gives the shortest text that reads back to the same number of its type. So the type
// matters: 0.1f gives "0.1" as a float, but a long row of digits if passed as a double.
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
    // The cast is defined only within the 64-bit range, so larger numbers are written as doubles.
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

/// Text as the document holds it: markup characters and the control characters that the text may not hold as they
/// are become references; in an attribute also quotes, tabs and line ends.
void AppendEscaped(std::string& out, std::string_view text, bool attribute)
{
    // Plain characters are copied in runs: plainFrom is the start of the run not yet written, and
    // moves past each character that became a reference.
    std::size_t plainFrom = 0;
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        const auto c = static_cast<unsigned char>(text[i]);
        std::string_view reference;
        char numeric[5] = {'&', '#', '0', '0', ';'};
        if (c == '&')
            reference = "&amp;";
        else if (c == '<')
            reference = "&lt;";
        else if (c == '>' && !attribute)
            reference = "&gt;";
        else if (c == '"' && attribute)
            reference = "&quot;";
        else if (c < 0x20 && (attribute || (c != '\t' && c != '\n' && c != '\r')))
        {
            // Two digits are enough, as c is below 32 here: a carriage return, 13, gives "&#13;"
            // and a tab "&#09;". In an attribute these must be references, since a parser turns
            // bare ones into spaces.
            numeric[2] = static_cast<char>('0' + c / 10);
            numeric[3] = static_cast<char>('0' + c % 10);
            reference = std::string_view(numeric, sizeof numeric);
        }
        if (reference.empty())
            continue;
        out.append(text.data() + plainFrom, i - plainFrom);
        out += reference;
        plainFrom = i + 1;
    }
    out.append(text.data() + plainFrom, text.size() - plainFrom);
}

/// Writes the element straight into the text, as a document would save it without indentation; a save's scenes run
/// to megabytes, which a document in memory would hold twice over.
void WriteElement(std::string& out, std::string_view name, const std::string* entryKey, const DataNode& node,
                  std::string_view itemName)
{
    out += '<';
    out += name;
    if (entryKey)
    {
        out += ' ';
        out += keyAttribute;
        out += "=\"";
        AppendEscaped(out, Clean(*entryKey), true);
        out += '"';
    }
    if (node.kind != Kind::List && node.kind != Kind::Record)
    {
        const std::string text = ValueText(node);
        // Null and empty text both end up as an empty element, as do empty lists and records
        // below, and Convert reads all of them as empty text.
        if (text.empty())
        {
            out += "/>";
            return;
        }
        out += '>';
        AppendEscaped(out, text, false);
    }
    else
    {
        if (node.children.empty())
        {
            out += "/>";
            return;
        }
        out += '>';
        // List items have no keys and take itemName: with "item", a list of 1 and 2 gives
        // <item>1</item><item>2</item>. The same itemName is handed down to lists at every depth.
        for (const DataNode& child : node.children)
        {
            if (node.kind == Kind::List)
                WriteElement(out, itemName, nullptr, child, itemName);
            else if (IsName(child.key))
                WriteElement(out, child.key, nullptr, child, itemName);
            else
                WriteElement(out, entryElement, &child.key, child, itemName);
        }
    }
    out += "</";
    out += name;
    out += '>';
}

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
    // An element without child elements is a value. Its text may come in several pieces, split by
    // a comment or a CDATA section, so they are joined. Beside child elements, text is passed
    // over, which drops the white space of an indented document.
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
        // This reference holds through the recursion, which adds only to value's own children; the
        // next emplace_back here may move it.
        DataNode& value = node.children.emplace_back();
        const pugi::xml_attribute key = child.attribute(keyAttribute);
        // An entry element without the key attribute is an ordinary element whose key is "entry".
        value.key = std::string_view(child.name()) == entryElement && key ? key.value() : child.name();
        if (!Convert(child, value, depth + 1, error))
            return false;
    }
    return true;
}

} // namespace

// The root and item names are written without a check or escaping, so both must be valid element
// names.
std::string Write(std::string_view rootName, const DataNode& node, std::string_view itemName)
{
    std::string out = R"(<?xml version="1.0" encoding="utf-8"?>)";
    WriteElement(out, rootName, nullptr, node, itemName);
    return out;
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
    // Convert copies names and text into the node, so the result does not depend on the document,
    // which ends with this call.
    if (!Convert(root, node, 1, error))
        return std::nullopt;
    return node;
}

} // namespace Engine::XmlForm
