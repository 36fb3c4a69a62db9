#include "framework/save/OptionsData.h"

namespace Ovix
{

void OptionsData::Describe(TypeBuilder<OptionsData>& type)
{
    type.Field("language", &OptionsData::language)
        .Field("voiceLanguage", &OptionsData::voiceLanguage)
        .Field("linkedVariables", &OptionsData::linkedVariables);
}

} // namespace Ovix
