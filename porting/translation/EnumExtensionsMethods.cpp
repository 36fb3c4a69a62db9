/*
 * Fetches a line's text in the current language; without a languages object it gives an empty
 * string, which makes GetCurrentLanguageText fall back to the value's name.
 */
#include "porting/translation/EnumExtensionsMethods.h"

#include "framework/core/RuntimeLanguages.h"
#include "framework/core/VaraZirizev.h"

namespace Kestrum::Detail
{

std::string CurrentLanguageLine(int lineId)
{
    const Ref<Ovix::RuntimeLanguages> languages = Ovix::VaraZirizev::GetRuntimeLanguages();
    return languages ? languages->GetCurrentLanguageText(lineId) : std::string();
}

} // namespace Kestrum::Detail
