#include "framework/interface/CursorIcon.h"

#include "engine/render/Texture.h"
#include "framework/core/Ovix_TextType.h"
#include "framework/core/RuntimeLanguages.h"
#include "framework/core/VaraZirizev.h"

namespace Ovix
{

void CursorIconBase::Describe(TypeBuilder<CursorIconBase>& type)
{
    type.Field("texture", &CursorIconBase::texture).Field("isAnimated", &CursorIconBase::isAnimated);
}

std::string CursorIcon::GetLabel(int language) const
{
    if (language <= 0)
        return label;
    const Ref<RuntimeLanguages> languages = VaraZirizev::GetRuntimeLanguages();
    return languages ? languages->GetTranslation(label, lineID, language, Ovix_TextType::CursorIcon) : label;
}

std::string CursorIcon::GetTranslatableString(int) const
{
    return label;
}

int CursorIcon::GetTranslationID(int) const
{
    return lineID;
}

void CursorIcon::Describe(TypeBuilder<CursorIcon>& type)
{
    type.Base<CursorIconBase>()
        .Field("dontCycle", &CursorIcon::dontCycle)
        .Field("label", &CursorIcon::label)
        .Field("lineID", &CursorIcon::lineID)
        .Field("id", &CursorIcon::id);
}

} // namespace Ovix
