#pragma once

#include "engine/assets/DataNode.h"

#include <optional>
#include <string>
#include <string_view>

/// Data trees as UTF-8 XML documents: the root element names the record's kind, each field is an element named by its
/// key, each list item an element named `itemName`, and each value is the element's text. Whitespace in text is kept
/// exactly; numbers are written without regard to the locale, floats in their shortest exact form.
namespace Engine::XmlForm
{

/// With the XML declaration. Invalid UTF-8 becomes U+FFFD.
std::string Write(std::string_view rootName, const DataNode& node, std::string_view itemName = "item");

/// The tree under the root element, which must be named `rootName`. An element with child elements becomes a record
/// of them, any other its text. Nothing, and `error` says why, for text that is not such a document.
std::optional<DataNode> Read(std::string_view text, std::string_view rootName, std::string& error);

} // namespace Engine::XmlForm
