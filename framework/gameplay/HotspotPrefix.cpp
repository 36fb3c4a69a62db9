/*
 * Answers a prefix's text in a chosen language, looking up its line ID in the runtime languages
 * and falling back to the label as written.
 */
#include "framework/gameplay/HotspotPrefix.h"

#include "framework/core/Ovix_TextType.h"
#include "framework/core/RuntimeLanguages.h"
#include "framework/core/VaraZirizev.h"

namespace Ovix
{

std::string HotspotPrefix::GetLabel(int language) const
{
    if (language <= 0)
        return label;
    const Ref<RuntimeLanguages> languages = VaraZirizev::GetRuntimeLanguages();
    // Without a RuntimeLanguages object the untranslated label is answered, so no null is
    // dereferenced.
    return languages ? languages->GetTranslation(label, lineID, language, Ovix_TextType::HotspotPrefix) : label;
}

std::string HotspotPrefix::GetTranslatableString(int) const
{
    return label;
}

int HotspotPrefix::GetTranslationID(int) const
{
    return lineID;
}

void HotspotPrefix::Describe(TypeBuilder<HotspotPrefix>& type)
{
    type.Field("label", &HotspotPrefix::label).Field("lineID", &HotspotPrefix::lineID);
}

} // namespace Ovix
