/*
 * Describes the settings asset to the engine's type system and registers the class. It holds no
 * values: the defaults are the member initialisers in the class.
 */
#include "porting/core/KSSettings.h"

#include "framework/actionlists/ActionListAsset.h"
#include "porting/services/AchievementsAsset.h"

namespace Kestrum
{

void KSSettings::Describe(TypeBuilder<KSSettings>& type)
{
    // Every data member of the class has an entry here, under its own spelling. A new section
    // therefore takes a field, an accessor and an entry in this chain.
    type.Field("_buildPrefsVersion", &KSSettings::_buildPrefsVersion)
        .Field("_crashReporting", &KSSettings::_crashReporting)
        .Field("_startup", &KSSettings::_startup)
        .Field("_ovixActionLists", &KSSettings::_ovixActionLists)
        .Field("_ovixGlobalVars", &KSSettings::_ovixGlobalVars)
        .Field("_screen", &KSSettings::_screen)
        .Field("_borders", &KSSettings::_borders)
        .Field("_pause", &KSSettings::_pause)
        .Field("_languages", &KSSettings::_languages)
        .Field("_subtitles", &KSSettings::_subtitles)
        .Field("_input", &KSSettings::_input)
        .Field("_gameMap", &KSSettings::_gameMap)
        .Field("_objectives", &KSSettings::_objectives)
        .Field("_achievementModule", &KSSettings::_achievementModule)
        .Field("_chapters", &KSSettings::_chapters)
        .Field("_social", &KSSettings::_social);
}
ENGINE_REGISTER(KSSettings);

} // namespace Kestrum
