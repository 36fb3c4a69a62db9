/*
 * Checks what the porting layer does as a game starts: wiping and refilling the stored
 * preferences, choosing languages, and creating the engine object, the template copies and the
 * crash reporter. The tests patch settings and manager data first, since these count from the next
 * Start or Restart, and then read the results through the options, the preference store and the
 * scenes. The preference store outlives a Restart, which lets one test compare a first start with
 * later ones. A second fixture covers a game that has the engine placed in its own scene.
 */
#include "tests/support/PortingTest.h"

#include "engine/platform/HeadlessPlatform.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Application.h"
#include "engine/scene/Scenes.h"
#include "framework/core/SettingsManager.h"
#include "framework/core/VaraZirizev.h"
#include "framework/save/Options.h"
#include "framework/save/SaveSystem.h"
#include "porting/core/KSEngine.h"
#include "porting/core/KSSettings.h"
#include "porting/services/CrashReportClient.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace Kestrum
{
namespace
{

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class PortingBootstrap : public PortingTest
{
protected:
    // The order of the languages fixes the indices that the tests expect: Original is 0, English 1
    // and German 2.
    PortingBootstrap()
    {
        PatchManager("SpeechManager", R"({"languages": ["Original", "English", "German"]})");
        PatchManager("SettingsManager", R"({"movementMethod": "None"})");
    }

    /// Leaves a key that only a wipe of the store removes.
    static void MarkStore() { Engine::Preferences::SetString("marker", "kept"); }
    // The marker is not among the values a start writes, so finding it after a restart means that
    // the store was not wiped in between.
    static bool StoreWasKept() { return Engine::Preferences::HasKey("marker"); }

    /// Names of the objects in the keep-alive scene.
    static std::vector<std::string> KeptObjects()
    {
        std::vector<std::string> names;
        // Only root objects are listed; a child of a kept object would not appear.
        for (const Ref<Transform>& root : Engine::Scenes::KeepAlive()->Roots())
            names.push_back(root->GetGameObject()->Name());
        return names;
    }
};

TEST_F(PortingBootstrap, FirstStartStoresDefaultOptionsThatLastUntilTheBuildRaisesItsPrefsVersion)
{
    PatchSettings(R"({"_buildPrefsVersion": 3,
        "_languages": {"_textLanguages": [{"Lang": "German", "Index": 2}],
                       "_voiceOverLanguages": [{"Lang": "German", "Index": 2}]}})");
    SetSystemLanguage("German");
    Start();
    // The system language German is looked up in both lists, and each gives index 2.
    EXPECT_EQ(Ovix::Options::GetLanguage(), 2);
    EXPECT_EQ(Ovix::Options::GetVoiceLanguage(), 2);
    EXPECT_TRUE(Ovix::Options::AreSubtitlesOn());
    EXPECT_FLOAT_EQ(Ovix::Options::GetMusicVolume(), 0.6f);
    EXPECT_FLOAT_EQ(Ovix::Options::GetSFXVolume(), 0.9f);
    EXPECT_FLOAT_EQ(Ovix::Options::GetSpeechVolume(), 1.0f);
    EXPECT_EQ(Engine::Preferences::GetInt(KSEngine::PREFS_VERSION_KEY), 3);
    // A first start leaves the build's version in the store, and later starts compare theirs with
    // it.
    EXPECT_TRUE(KSEngine::FirstStart());

    // A value other than the default of 0.6 tells a kept store from a refilled one after the
    // restarts.
    Ovix::Options::SetMusicVolume(0.2f);
    Ovix::SaveSystem::SaveGame(1);
    RunFrames(2);
    const std::string dataPath = Engine::Application::DataPath();
    std::vector<std::string> saves;
    // Files ending in .json are left out, and the names of the others are remembered for the check
    // after the wipe.
    for (const auto& entry : std::filesystem::directory_iterator(dataPath))
        if (entry.path().extension() != ".json")
            saves.push_back(entry.path().filename().string());
    // With an empty list the loop at the end would check nothing, so the test stops here.
    ASSERT_FALSE(saves.empty());

    Restart();
    EXPECT_FALSE(KSEngine::FirstStart());
    // Stored and build version are both 3, so the store stays valid and the volume of 0.2
    // survives.
    EXPECT_FALSE(KSEngine::PrefsInvalid());
    EXPECT_FLOAT_EQ(Ovix::Options::GetMusicVolume(), 0.2f);

    PatchSettings(R"({"_buildPrefsVersion": 4})");
    Restart();
    // The stored 3 is now below the build's 4: the store is wiped, the defaults return and 4 is
    // written.
    EXPECT_TRUE(KSEngine::PrefsInvalid());
    EXPECT_FLOAT_EQ(Ovix::Options::GetMusicVolume(), 0.6f);
    EXPECT_EQ(Engine::Preferences::GetInt(KSEngine::PREFS_VERSION_KEY), 4);
    // Only the preferences are wiped; the saved games in the data folder must survive a raised
    // version.
    for (const std::string& save : saves)
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(dataPath) / save)) << save;
}

TEST_F(PortingBootstrap, OnlyAStoredVersionBelowTheBuildsWipesTheStore)
{
    struct Case
    {
        int stored;
        int build;
        bool wiped;
    };
    // Equal versions and a newer stored one (6 against 5) keep the store; only the older one (4
    // against 5) loses it.
    for (const Case& c : {Case{5, 5, false}, Case{6, 5, false}, Case{4, 5, true}})
    {
        PatchSettings(R"({"_buildPrefsVersion": )" + std::to_string(c.build) + "}");
        Start();
        // Replaces the version that Start has just written, so that the Restart below finds the
        // one the case asks for.
        Engine::Preferences::SetInt(KSEngine::PREFS_VERSION_KEY, c.stored);
        MarkStore();
        Ovix::Options::SetMusicVolume(0.25f);
        Restart();
        SCOPED_TRACE("stored " + std::to_string(c.stored) + ", build " + std::to_string(c.build));
        EXPECT_EQ(StoreWasKept(), !c.wiped);
        EXPECT_EQ(KSEngine::PrefsInvalid(), c.wiped);
        // A wipe for an old version is not a first start; the two flags are kept apart.
        EXPECT_FALSE(KSEngine::FirstStart());
        EXPECT_FLOAT_EQ(Ovix::Options::GetMusicVolume(), c.wiped ? 0.6f : 0.25f);
        // A kept store also keeps its version: with 6 stored and build 5, it still reads 6
        // afterwards and is not lowered.
        EXPECT_EQ(Engine::Preferences::GetInt(KSEngine::PREFS_VERSION_KEY), c.wiped ? c.build : c.stored);
    }
}

TEST_F(PortingBootstrap, WithTheCodeDefaultVersionOnlyTheFirstStartWipes)
{
    Start();
    EXPECT_TRUE(KSEngine::FirstStart());
    // No build version is patched here, so this number comes from the code default.
    EXPECT_EQ(Engine::Preferences::GetInt(KSEngine::PREFS_VERSION_KEY), -1000000);
    MarkStore();
    // The second start finds the same number that the first one stored. It is not below the
    // build's, so nothing is wiped.
    Restart();
    EXPECT_TRUE(StoreWasKept());
    EXPECT_FALSE(KSEngine::PrefsInvalid());
}

TEST_F(PortingBootstrap, AnUnlistedLanguageTakesTheFallbackAndTheSafeAreaIsLeftToThePortingLayer)
{
    PatchSettings(R"({"_languages": {"_textLanguages": [{"Lang": "German", "Index": 2}],
                                     "_voiceOverLanguages": [{"Lang": "German", "Index": 2}]},
                      "_screen": {"_vSyncCount": 0}})");
    // French is in neither list, so the text language falls back to index 1.
    SetSystemLanguage("French");
    Start();
    EXPECT_EQ(Ovix::Options::GetLanguage(), 1);
    EXPECT_FALSE(GetSettings()->relyOnSafeArea);
    // The patched count has to reach the device; without a settings asset it is 1, as a later test
    // shows.
    EXPECT_EQ(Device().VSyncCount(), 0);
}

TEST_F(PortingBootstrap, WithoutSeparateVoiceAndTextTheVoiceLanguageAlsoDecidesTheText)
{
    // The same language has index 2 in the text list and 1 in the voice list, so the result tells
    // which list decided.
    PatchSettings(R"({"_languages": {"_textLanguages": [{"Lang": "German", "Index": 2}],
                                     "_voiceOverLanguages": [{"Lang": "German", "Index": 1}]}})");
    SetSystemLanguage("German");
    for (const bool separate : {false, true})
    {
        PatchManager("SpeechManager", separate ? R"({"separateVoiceAndTextLanguages": true})"
                                               : R"({"separateVoiceAndTextLanguages": false})");
        Start();
        SCOPED_TRACE(separate ? "separate" : "shared");
        // With shared languages the text takes the voice's index 1; with separate ones it takes
        // its own 2.
        EXPECT_EQ(Ovix::Options::GetLanguage(), separate ? 2 : 1);
        EXPECT_EQ(Ovix::Options::GetVoiceLanguage(), 1);
        // Each run is a first start again.
        Engine::Preferences::DeleteAll();
    }
}

TEST_F(PortingBootstrap, WithoutTheSettingsAssetTheErrorIsLoggedAndTheCodeDefaultsServe)
{
    // The asset has to be gone before Start, which is when the failed load is logged.
    RemoveSettings();
    Start();
    EXPECT_THAT(TakeErrors(), Contains("Could not load \"KSSettings\""));
    // The engine object is created even without the asset, so the checks below can go on to the
    // values it applied.
    ASSERT_TRUE(KSEngine::Instance());
    EXPECT_TRUE(KSEngine::FirstStart());
    // The fallback text language of the code defaults.
    EXPECT_EQ(Ovix::Options::GetLanguage(), 1);
    EXPECT_FLOAT_EQ(Ovix::Options::GetMusicVolume(), 0.6f);
    EXPECT_EQ(Device().VSyncCount(), 1);
    EXPECT_FALSE(GetSettings()->relyOnSafeArea);
    // Every service that reads the settings as the run ends says so again.
    Stop();
    EXPECT_THAT(TakeErrors(), testing::Each(testing::Eq("Could not load \"KSSettings\"")));
}

TEST_F(PortingBootstrap, TheEngineObjectAndTheTemplateCopiesKeepTheirNamesAcrossScenes)
{
    WriteContent("templates/Overlay.json", R"({"name": "Overlay"})");
    WriteContent("templates/Music.json", R"({"name": "Music"})");
    PatchSettings(R"({"_startup": {"_prefabsOnAwake": ["templates/Overlay.json", ""],
                                   "_prefabsOnStart": ["", "templates/Music.json"]}})");
    // Next is the second scene, after Main, which is why it is loaded by index 1 below.
    WriteGameScene("Next");
    Start();
    EXPECT_THAT(KeptObjects(), Contains("KSEngine"));
    EXPECT_THAT(KeptObjects(), Contains("Overlay"));
    EXPECT_THAT(KeptObjects(), Contains("Music"));
    // The reference is kept so that the check after the load compares the object itself and not
    // only its name.
    const Ref<KSEngine> engine = KSEngine::Instance();

    ASSERT_TRUE(Engine::Scenes::Load(1));
    // Gives the load time to finish before the objects are looked up again.
    RunFrames(2);
    EXPECT_EQ(KSEngine::Instance(), engine);
    EXPECT_TRUE(Find("Overlay"));
    EXPECT_TRUE(Find("Music"));
    // What the bootstrap set in the framework's settings, before any scene, stays.
    EXPECT_FALSE(GetSettings()->relyOnSafeArea);
}

/// A game that places the engine in its scene itself, without the start-up hooks.
class PlacedEngine : public GameTest
{
protected:
    // This fixture derives from GameTest and not from PortingTest, so it writes a settings asset
    // of its own.
    PlacedEngine() { WriteContent("resources/KSSettings.json", R"({"type": "KSSettings"})"); }
};

TEST_F(PlacedEngine, AnEngineAlreadyInTheSceneIsAdoptedAndKept)
{
    // The Main scene has an object that already carries the engine component, under a name other
    // than KSEngine.
    WriteGameScene("Main", R"({"name": "Placed", "components": [{"type": "KSEngine"}]})");
    WriteGameScene("Next");
    Start();
    const Ref<KSEngine> engine = KSEngine::Instance();
    ASSERT_TRUE(engine);
    EXPECT_EQ(engine->GetGameObject()->Name(), "Placed");
    // Adopting the object moves it from its own scene to the keep-alive scene, which is how it
    // survives the load below.
    EXPECT_EQ(engine->GetGameObject()->GetScene(), Engine::Scenes::KeepAlive());
    ASSERT_TRUE(Engine::Scenes::Load(1));
    RunFrames(2);
    EXPECT_EQ(KSEngine::Instance(), engine);
    // Exactly one engine may exist: neither the start nor the second scene adds another beside the
    // placed one.
    EXPECT_EQ(Engine::FindObjectsOfType<KSEngine>().size(), 1u);
}

TEST_F(PortingBootstrap, TheCrashReporterHoldsTheFourSettings)
{
    PatchSettings(R"({"_crashReporting": {"_dsn": "reports", "_sendDefaultPii": false, "_debug": false,
                                          "_version": "1.2"}})");
    Start();
    // The scene holds no reporter yet, so the one found here was made at the start, with the name
    // checked below.
    const Ref<CrashReportClient> client = Engine::FindObjectOfType<CrashReportClient>();
    ASSERT_TRUE(client);
    EXPECT_EQ(client->GetGameObject()->Name(), "CrashReportClient");
    EXPECT_EQ(client->dsn, "reports");
    EXPECT_FALSE(client->sendDefaultPii);
    EXPECT_FALSE(client->debug);
    EXPECT_EQ(client->release, "1.2");

    // A reporter already in the scene is the one set up, and an empty version leaves its own.
    PatchSettings(R"({"_crashReporting": {"_dsn": "elsewhere", "_version": ""}})");
    WriteGameScene("Main", R"({"name": "Reports", "components": [{"type": "CrashReportClient", "release": "0.9"}]})");
    Restart();
    const std::vector<Ref<CrashReportClient>> clients = Engine::FindObjectsOfType<CrashReportClient>();
    // Two reporters would mean that one was created beside the scene's own. The check also guards
    // the access to the first entry.
    ASSERT_EQ(clients.size(), 1u);
    EXPECT_EQ(clients[0]->GetGameObject()->Name(), "Reports");
    EXPECT_EQ(clients[0]->dsn, "elsewhere");
    EXPECT_EQ(clients[0]->release, "0.9");
}

} // namespace
} // namespace Kestrum
