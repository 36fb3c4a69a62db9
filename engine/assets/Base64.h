#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The standard Base64 alphabet, with padding: bytes as text that survives any text store.
namespace Engine::Base64
{

std::string Encode(std::string_view bytes);

/// Nothing for a text of the wrong length or with a character outside the alphabet.
std::optional<std::string> Decode(std::string_view text);

} // namespace Engine::Base64
