#pragma once

#include "engine/assets/DataNode.h"

#include <optional>
#include <string>
#include <string_view>

/// A compact binary form of data trees: magic bytes, a version, the record's kind by name, the tree with its keys, and
/// a checksum. It is read only as the kind that was asked for, and every count and length is checked against the
/// bytes that are left before anything is made room for, so a damaged or hostile text costs no more than its size.
namespace Engine::BinaryForm
{

std::string Write(std::string_view kind, const DataNode& node);

/// The kind's name, or nothing when the bytes do not start as this form does.
std::optional<std::string> KindOf(std::string_view bytes);

/// Nothing, and `error` says why, unless the bytes hold a whole, unchanged tree of that kind.
std::optional<DataNode> Read(std::string_view bytes, std::string_view kind, std::string& error);

} // namespace Engine::BinaryForm
