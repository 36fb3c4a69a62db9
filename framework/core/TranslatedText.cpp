/*
 * Asks the run-time languages for a line's translation when they exist, and otherwise falls back
 * to the given text unchanged.
 */
#include "framework/core/TranslatedText.h"

#include "framework/core/RuntimeLanguages.h"
#include "framework/core/VaraZirizev.h"

namespace Ovix
{

std::string TranslatedText(const std::string& text, int lineID, int languageNumber, Ovix_TextType textType)
{
    const Ref<RuntimeLanguages> languages = VaraZirizev::GetRuntimeLanguages();
    return languages ? languages->GetTranslation(text, lineID, languageNumber, textType) : text;
}

} // namespace Ovix
