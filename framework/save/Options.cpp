#include "framework/save/Options.h"

#include "framework/core/VaraZirizev.h"
#include "framework/save/OptionsData.h"

namespace Ovix
{

int Options::GetLanguage()
{
    const Ref<Options> options = VaraZirizev::GetOptions();
    return options && options->optionsData ? options->optionsData->language : 0;
}

int Options::GetVoiceLanguage()
{
    const Ref<Options> options = VaraZirizev::GetOptions();
    return options && options->optionsData ? options->optionsData->voiceLanguage : 0;
}

void Options::Describe(TypeBuilder<Options>&) {}
ENGINE_REGISTER(Options);

} // namespace Ovix
