#pragma once

#include "engine/assets/DataNode.h"

#include <optional>

namespace Engine::Json
{

/// Comments are allowed. On a fault: nothing, and `error` gives the line and what was expected.
std::optional<DataNode> Parse(std::string_view text, std::string& error);

/// Compact, with keys in order. Invalid UTF-8 becomes U+FFFD; NaN and the infinities are written as strings.
std::string Write(const DataNode& node);

} // namespace Engine::Json
