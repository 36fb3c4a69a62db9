#include "framework/save/Options.h"

#include "engine/platform/Preferences.h"
#include "framework/core/SettingsManager.h"
#include "framework/core/VaraZirizev.h"

namespace Ovix
{

int Options::GetActiveProfileID()
{
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    if (!settings || !settings->useProfiles)
        return 0;
    // TODO(Options): ask the options file handler once it lands; this is the entry that the preferences handler keeps.
    return Engine::Preferences::GetInt("Ovix_ActiveProfile", 0);
}

void Options::Describe(TypeBuilder<Options>&) {}
ENGINE_REGISTER(Options);

} // namespace Ovix
