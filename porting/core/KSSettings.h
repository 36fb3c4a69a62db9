/*
 * Gathers the porting layer's settings into one asset with a section per subject. Each section is
 * a public field, which Describe pairs with a name, and a const accessor through which the rest of
 * the layer reads it. Callers usually go through KSEngine, pick a section and ask that section for
 * a value.
 */
#pragma once

#include "porting/core/SettingsInternals.h"

namespace Kestrum
{

/// Every tunable value of the porting layer: one designer asset, "KSSettings" among the resources, read through
/// `KSEngine::Settings()`. Nothing changes it while the game runs.
class KSSettings final : public Asset
{
public:
    /// The preferences layout that this build expects; a store with an older one is wiped at start-up.
    int _buildPrefsVersion = -1000000;
    SettingsInternals::CrashReporting _crashReporting;
    SettingsInternals::Startup _startup;
    SettingsInternals::OvixActionLists _ovixActionLists;
    // The IDs of the global variables in which ScreenManager keeps the fullscreen, resolution and
    // cursor preferences.
    SettingsInternals::OvixGlobalVars _ovixGlobalVars;
    // Supplies ResolutionListProvider's candidate sizes and the switch that limits fullscreen to
    // the native size.
    SettingsInternals::Screen _screen;
    SettingsInternals::Borders _borders;
    // PauseFocus reads its on/off switch here whenever focus is lost.
    SettingsInternals::Pause _pause;
    SettingsInternals::Languages _languages;
    // Screen-time factors by language, plus the default that OvixSubtitlesSettingsOverrides puts
    // back at its end.
    SettingsInternals::Subtitles _subtitles;
    SettingsInternals::Input _input;
    SettingsInternals::GameMap _gameMap;
    SettingsInternals::Objectives _objectives;
    SettingsInternals::AchievementModule _achievementModule;
    SettingsInternals::Chapters _chapters;
    SettingsInternals::Social _social;

    int BUILD_PREFS_VERSION() const { return _buildPrefsVersion; }
    // The accessors return references into this asset, so a result must not outlive it. The return
    // types stay qualified because inside the class the bare name means the accessor.
    const SettingsInternals::CrashReporting& CrashReporting() const { return _crashReporting; }
    const SettingsInternals::Startup& Startup() const { return _startup; }
    const SettingsInternals::OvixActionLists& OvixActionLists() const { return _ovixActionLists; }
    const SettingsInternals::OvixGlobalVars& OvixGlobalVars() const { return _ovixGlobalVars; }
    const SettingsInternals::Screen& Screen() const { return _screen; }
    const SettingsInternals::Borders& Borders() const { return _borders; }
    const SettingsInternals::Pause& Pause() const { return _pause; }
    const SettingsInternals::Languages& Languages() const { return _languages; }
    const SettingsInternals::Subtitles& Subtitles() const { return _subtitles; }
    const SettingsInternals::Input& Input() const { return _input; }
    const SettingsInternals::GameMap& GameMap() const { return _gameMap; }
    const SettingsInternals::Objectives& Objectives() const { return _objectives; }
    const SettingsInternals::AchievementModule& AchievementModule() const { return _achievementModule; }
    const SettingsInternals::Chapters& Chapters() const { return _chapters; }
    const SettingsInternals::Social& Social() const { return _social; }

    static void Describe(TypeBuilder<KSSettings>& type);
};

} // namespace Kestrum
