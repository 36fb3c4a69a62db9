#pragma once

#include "porting/core/Vocabulary.h"

#include <string_view>
#include <vector>

namespace Kestrum
{

class KSSettings;

/// The one persistent component of the porting layer. It is made before the first scene loads and lives for the whole
/// run: it checks the stored preferences layout, starts the porting layer's services, brings the components that live
/// beside it, and on a first start writes the framework's default options. Static code runs its frame-stepped tasks
/// on `Instance()`.
class KSEngine final : public Component
{
public:
    /// The name of the settings asset among the resources.
    static constexpr std::string_view KSSETTINGS_ASSET_PATH = "KSSettings";
    /// The preferences key that holds the stored layout version, an integer.
    static constexpr std::string_view PREFS_VERSION_KEY = "KSPrefsVersion";

    /// The settings asset. Absent, after the error "Could not load \"KSSettings\"", when it cannot be had; every call
    /// that finds none tries again.
    static Ref<KSSettings> Settings();
    /// The asset, or after that error the sections' own defaults, for services that run on them.
    static Ref<KSSettings> SettingsOrDefaults();
    static void InitSettings();
    /// The component of the run: the one cached, else the first in the loaded scenes, else a new object "KSEngine"
    /// with one on it. The last two are kept across scenes. A new component is awake when this returns.
    static Ref<KSEngine> Instance();
    /// Writes the preferences store now.
    static void SavePrefs();

    /// Before the first scene loads: `Instance().Init()`.
    static void OnRuntimeMethodLoad();
    /// After the first scene has loaded: the crash-report set-up, then the stored screen preferences.
    static void OnRuntimeMethodLoadAfterScene();
    static void InitCrashReporting();
    /// Copies each set template under its own name and keeps the copies across scenes; empty entries are skipped.
    static void LoadPrefabs(const std::vector<Ref<GameObject>>& templates);
    /// One such copy; absent without a template.
    static Ref<GameObject> LoadPrefab(Ref<GameObject> original);

    void Init();
    void UpdateResolution();
    void InitAfterScene();

    /// The stored layout was older than the build's, as found when the component woke.
    static bool PrefsInvalid();
    /// The store held no layout version when the component woke.
    static bool FirstStart();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    static void Describe(TypeBuilder<KSEngine>& type);

private:
    void CheckPrefsVersion();
    void ApplyFirstStartDefaults();
};

} // namespace Kestrum
