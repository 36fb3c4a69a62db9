#include "framework/save/Options.h"

#include "engine/platform/Preferences.h"
#include "framework/core/GlobalVariables.h"
#include "framework/core/RuntimeVariables.h"
#include "framework/core/SettingsManager.h"
#include "framework/core/VaraZirizev.h"
#include "framework/core/VariablesString.h"
#include "framework/save/OptionsData.h"

namespace Ovix
{

int Options::GetActiveProfileID()
{
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    if (!settings || !settings->useProfiles)
        return 0;
    // TODO(OptionsFileHandler): GetActiveProfile(); this is the entry that the preferences handler keeps.
    return Engine::Preferences::GetInt("Ovix_ActiveProfile", 0);
}

void Options::SavePrefs(bool updateVariables)
{
    if (updateVariables && optionsData)
    {
        GlobalVariables::DownloadAll();
        if (const Ref<RuntimeVariables> runtimeVariables = VaraZirizev::GetRuntimeVariables())
            optionsData->linkedVariables =
                VariablesString::Create(runtimeVariables->globalVars, true, VariableLocation::Global);
    }
    // TODO(OptionsFileHandler): serialise optionsData and store it under the active profile's key.
}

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
