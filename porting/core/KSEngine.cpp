/*
 * Starts the porting layer and keeps the state that its static functions share for the run. Before
 * the first scene, Instance creates or finds the component, whose Awake checks the preferences
 * version, and Init then brings up input, menu and the companion components. After the scene has
 * loaded come crash reporting and the stored screen settings. Start copies the later prefabs and,
 * if the version check asked for it, writes default options; Update steps the input and OnDestroy
 * shuts down what Init set up.
 */
#include "porting/core/KSEngine.h"

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Application.h"
#include "framework/core/SettingsManager.h"
#include "framework/core/VaraZirizev.h"
#include "framework/save/Options.h"
#include "framework/save/OptionsData.h"
#include "porting/core/BordersSwitcher.h"
#include "porting/core/KSSettings.h"
#include "porting/core/OvixSubtitlesSettingsOverrides.h"
#include "porting/core/PauseFocus.h"
#include "porting/core/ScreenManager.h"
#include "porting/core/input/KSInput.h"
#include "porting/core/input/KSInputOvixIntegration.h"
#include "porting/core/utils/Languages.h"
#include "porting/services/AchievementManager.h"
#include "porting/services/CrashReportClient.h"
#include "porting/services/StoreServices.h"
#include "porting/translation/TextEventTokens.h"
#include "porting/ui/OvixMenu.h"
#include "porting/ui/pad/PlayerInputInteraction.h"

namespace Kestrum
{

namespace
{

struct State
{
    Ref<KSEngine> instance;
    Ref<KSSettings> settings;
    /// The records' own defaults, which the bootstrap runs on when the asset cannot be had.
    Ref<KSSettings> defaults;
    // Both flags are set in CheckPrefsVersion and read later in Start. They cannot be worked out
    // again by then, because the check itself writes the current version into the store.
    bool prefsInvalid = false;
    bool firstStart = false;
};
RunLocal<State> state;

// The first start's options.
constexpr float defaultSfxVolume = 0.9f;
constexpr float defaultMusicVolume = 0.6f;
constexpr float defaultSpeechVolume = 1.0f;
constexpr int defaultProfileID = 0;

} // namespace

Ref<KSSettings> KSEngine::Settings()
{
    if (!state->settings)
        InitSettings();
    return state->settings;
}

Ref<KSSettings> KSEngine::SettingsOrDefaults()
{
    if (const Ref<KSSettings> settings = Settings())
        return settings;
    // Kept apart from `settings`, so that Settings still sees the asset as absent and tries again;
    // once a load succeeds, the asset replaces these defaults for later callers.
    if (!state->defaults)
        state->defaults = Engine::Assets::Create<KSSettings>();
    return state->defaults;
}

void KSEngine::InitSettings()
{
    state->settings = Engine::Resources::Load<KSSettings>(KSSETTINGS_ASSET_PATH);
    if (!state->settings)
        Engine::Log::Error("Could not load \"KSSettings\"");
}

Ref<KSEngine> KSEngine::Instance()
{
    if (state->instance)
        return state->instance;
    Ref<KSEngine> found = Engine::FindObjectOfType<KSEngine>();
    // Awake runs inside AddComponent, before the instance is cached below, so code reached from
    // Awake cannot count on the cached value.
    if (!found)
        found = GameObject::Create("KSEngine")->AddComponent<KSEngine>();
    state->instance = found;
    Engine::KeepAcrossScenes(found->GetGameObject());
    return found;
}

void KSEngine::SavePrefs()
{
    Engine::Preferences::Save();
}

void KSEngine::OnRuntimeMethodLoad()
{
    // Getting the instance comes first for a reason: a new component checks the preferences
    // version while it is being made, so outdated preferences are gone before Init adds components
    // that may use them.
    Instance()->Init();
}

void KSEngine::OnRuntimeMethodLoadAfterScene()
{
    InitCrashReporting();
    Instance()->UpdateResolution();
}

void KSEngine::InitCrashReporting()
{
    Ref<CrashReportClient> client = Engine::FindObjectOfType<CrashReportClient>();
    // A client already in the scene is configured in place, so no second one is added beside it.
    if (!client)
        client =
            GameObject::Create(std::string(Engine::TypeName<CrashReportClient>()))->AddComponent<CrashReportClient>();
    const SettingsInternals::CrashReporting& settings = SettingsOrDefaults()->CrashReporting();
    client->dsn = settings.Dsn();
    client->sendDefaultPii = settings.SendDefaultPii();
    client->debug = settings.Debug();
    // With no version in the settings the client keeps the release it already has.
    if (!settings.Version().empty())
        client->release = settings.Version();
}

void KSEngine::LoadPrefabs(const std::vector<Ref<GameObject>>& templates)
{
    for (const Ref<GameObject>& original : templates)
        LoadPrefab(original);
}

Ref<GameObject> KSEngine::LoadPrefab(Ref<GameObject> original)
{
    if (!original)
        return {};
    const Ref<GameObject> copy = Engine::Instantiate(original);
    if (!copy)
        return {};
    copy->SetName(original->Name());
    Engine::KeepAcrossScenes(copy);
    return copy;
}

// Meant to run once per run, since each call adds the components and copies the startup prefabs
// anew. It works on the defaults if the settings asset is absent.
void KSEngine::Init()
{
    const Ref<KSSettings> settings = SettingsOrDefaults();
    Engine::Application::GetPlatform().SetVSyncCount(settings->Screen().VSyncCount());
    // Input comes up before its framework integration, and the menu last; OnDestroy takes them
    // down in the reverse order.
    InputSystem::KSInput::Init();
    InputSystem::KSInputOvixIntegration::Init();
    OvixMenu::Init();
    const Ref<GameObject> object = GetGameObject();
    object->AddComponent<ScreenManager>();
    object->AddComponent<StoreServices>();
    object->AddComponent<AchievementManager>();
    object->AddComponent<PauseFocus>();
    // This runs before the first scene, so the switcher may find no active scene when it wakes and
    // show no border until a scene event arrives.
    object->AddComponent<BordersSwitcher>();
    object->AddComponent<PlayerInputInteraction>();
    object->AddComponent<TextEventTokens>();
    object->AddComponent<OvixSubtitlesSettingsOverrides>();
    LoadPrefabs(settings->Startup().LoadOnAwake());
}

void KSEngine::UpdateResolution()
{
    ScreenManager::ApplyPrefsSettings(false);
}

void KSEngine::InitAfterScene()
{
    UpdateResolution();
}

bool KSEngine::PrefsInvalid()
{
    return state->prefsInvalid;
}

bool KSEngine::FirstStart()
{
    return state->firstStart;
}

void KSEngine::Awake()
{
    CheckPrefsVersion();
}

void KSEngine::Start()
{
    LoadPrefabs(SettingsOrDefaults()->Startup().LoadOnStart());
    // Both flags are needed: with a build version of 0 and an empty store, the stored value 0 is
    // not below 0, so only firstStart is set.
    if (state->firstStart || state->prefsInvalid)
        ApplyFirstStartDefaults();
}

void KSEngine::Update()
{
    InputSystem::KSInput::Update();
}

void KSEngine::OnDestroy()
{
    OvixMenu::Fini();
    InputSystem::KSInputOvixIntegration::Fini();
    InputSystem::KSInput::Fini();
    // Only the cached component clears the cache; destroying another one must not make Instance
    // look for or create a replacement.
    if (state->instance == Ref<KSEngine>(this))
        state->instance = {};
}

// Decides whether the stored preferences can be kept. With build version 3, a missing key reads as
// 0 and sets both flags, a stored 2 sets only prefsInvalid, and 3 or 4 sets neither and leaves the
// store alone.
void KSEngine::CheckPrefsVersion()
{
    namespace Preferences = Engine::Preferences;
    const int buildVersion = SettingsOrDefaults()->BUILD_PREFS_VERSION();
    // Has to be asked before the version is written below, after which the key exists.
    state->firstStart = !Preferences::HasKey(PREFS_VERSION_KEY);
    const int stored = Preferences::GetInt(PREFS_VERSION_KEY, 0);
    // A newer layout than the build's, left by a later build, is kept.
    state->prefsInvalid = stored < buildVersion;
    if (state->firstStart || state->prefsInvalid)
    {
        // Clears the whole store, not just this layer's keys, so the version must be written after
        // it.
        Preferences::DeleteAll();
        Preferences::SetInt(PREFS_VERSION_KEY, buildVersion);
    }
    // The porting layer keeps to the safe area itself.
    if (const Ref<Ovix::SettingsManager> settings = Ovix::VaraZirizev::GetSettingsManager())
        settings->relyOnSafeArea = false;
}

// Builds the framework's options from the best matching languages and the fixed volumes, with the
// languages from the settings as fallbacks. Called from Start, after Awake has cleared the old
// preferences.
void KSEngine::ApplyFirstStartDefaults()
{
    const SettingsInternals::Languages& languages = SettingsOrDefaults()->Languages();
    const int language = Utils::Languages::GetMostSuitableOvixTextLanguageIndex(languages.FallbackTextLanguageIndex());
    const int voiceLanguage =
        Utils::Languages::GetMostSuitableOvixVoiceOverLanguageIndex(languages.FallbackVoiceOverLanguageIndex());
    const Ovix::OptionsData options(language, voiceLanguage, true, defaultSfxVolume, defaultMusicVolume,
                                    defaultSpeechVolume, defaultProfileID);
    // The defaults are stored first and then loaded back, so that the running options agree with
    // the stored ones before the languages are set.
    Ovix::Options::SaveDefaultPrefs(options);
    Ovix::Options::LoadPrefs();
    Ovix::Options::SetLanguage(language);
    // Without separate voice and text languages this also sets the text language, as the framework does.
    Ovix::Options::SetVoiceLanguage(voiceLanguage);
    // This also writes out the version number that CheckPrefsVersion set without saving.
    SavePrefs();
}

void KSEngine::Describe(TypeBuilder<KSEngine>&) {}
ENGINE_REGISTER(KSEngine);

} // namespace Kestrum
