/*
 * Cuts a locale code down to its lower-case language part and looks that up in a fixed table,
 * falling back to English.
 */
#include "engine/platform/LanguageName.h"

#include <array>
#include <utility>

namespace Engine
{

namespace
{

// Codes may share a name, as nb, nn and no do. They must be in lower case, since the search
// compares them exactly.
constexpr std::array<std::pair<std::string_view, std::string_view>, 47> names{{
    {"af", "Afrikaans"},  {"ar", "Arabic"},    {"be", "Belarusian"}, {"bg", "Bulgarian"}, {"ca", "Catalan"},
    {"cs", "Czech"},      {"da", "Danish"},    {"de", "German"},     {"el", "Greek"},     {"en", "English"},
    {"es", "Spanish"},    {"et", "Estonian"},  {"eu", "Basque"},     {"fa", "Persian"},   {"fi", "Finnish"},
    {"fo", "Faroese"},    {"fr", "French"},    {"ga", "Irish"},      {"he", "Hebrew"},    {"hi", "Hindi"},
    {"hr", "Croatian"},   {"hu", "Hungarian"}, {"id", "Indonesian"}, {"is", "Icelandic"}, {"it", "Italian"},
    {"ja", "Japanese"},   {"ko", "Korean"},    {"lt", "Lithuanian"}, {"lv", "Latvian"},   {"ms", "Malay"},
    {"nb", "Norwegian"},  {"nl", "Dutch"},     {"nn", "Norwegian"},  {"no", "Norwegian"}, {"pl", "Polish"},
    {"pt", "Portuguese"}, {"ro", "Romanian"},  {"ru", "Russian"},    {"sk", "Slovak"},    {"sl", "Slovenian"},
    {"sr", "Serbian"},    {"sv", "Swedish"},   {"th", "Thai"},       {"tr", "Turkish"},   {"uk", "Ukrainian"},
    {"vi", "Vietnamese"}, {"zh", "Chinese"},
}};

} // namespace

std::string LanguageName(std::string_view code)
{
    std::string language;
    for (const char c : code)
    {
        // The language ends at the first separator: "DE-at" gives "de", hence "German".
        if (c == '_' || c == '-' || c == '.' || c == '@')
            break;
        language += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
    for (const auto& [iso, name] : names)
        if (iso == language)
            return std::string(name);
    // Reached by an empty code too, and by longer codes, which are compared whole: "fil" does not
    // match "fi".
    return "English";
}

} // namespace Engine
