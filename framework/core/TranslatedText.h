#pragma once

#include <string>

namespace Ovix
{

enum class Ovix_TextType;

/// The text on its line in that language, through the run-time languages; the text itself without them.
std::string TranslatedText(const std::string& text, int lineID, int languageNumber, Ovix_TextType textType);

} // namespace Ovix
