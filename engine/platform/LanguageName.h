#pragma once

#include <string>
#include <string_view>

namespace Engine
{

/// The English name of a language ("German") from its ISO 639-1 code ("de", "de_AT", "DE-at"); "English" for a code
/// that it does not know.
std::string LanguageName(std::string_view code);

} // namespace Engine
