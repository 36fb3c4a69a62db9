/*
 * Checks how options are stored, repaired, announced and split into profiles. Settings are patched
 * before the game starts; a test then changes options through static setters or the shared object
 * and looks for the effect in the store, in events, in messages or after a restart. One active
 * data record stands in the middle: setters change it, a handler writes it under a key or file
 * name built from the save name and profile ID, and loading or switching replaces it. Setter
 * changes are gathered and written at most once a frame.
 */
#include "tests/support/GameTest.h"

#include "engine/platform/DeviceEvent.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/platform/Preferences.h"
#include "framework/audio/SoundType.h"
#include "framework/core/EventManager.h"
#include "framework/core/VaraZirizev.h"
#include "framework/save/Options.h"
#include "framework/save/OptionsData.h"
#include "framework/save/OptionsFileHandler_Prefs.h"
#include "framework/save/OptionsFileHandler_SystemFile.h"

#include "engine/audio/AudioMixerGroup.h"
#include "engine/core/Files.h"
#include "framework/core/SettingsManager.h"

#include <gmock/gmock.h>

namespace Ovix
{
namespace
{

using testing::HasSubstr;

class OptionsTest : public GameTest
{
protected:
    OptionsTest()
    {
        // Tests that expect the defaults back look for the music volume of 0.3, having first set
        // another value where it matters.
        PatchManager("SettingsManager",
                     R"({"useProfiles": true, "saveFileName": "My Game", "useJsonSerialization": true,
                                            "defaultMusicVolume": 0.3, "defaultShowSubtitles": true})");
    }

    // Looks the object up on each call, so a call made after a restart gets the current one.
    Ref<Options> GetOptions() { return VaraZirizev::GetOptions(); }

    /// Makes profiles 0 to `count` - 1 exist, each a copy of the active one.
    void FillProfiles(int count)
    {
        // Starts at 0, so stored profiles below the count are written over too, including the
        // active one if its ID is in that range.
        for (int ID = 0; ID < count; ++ID)
            Options::SavePrefsToID(ID, GetOptions()->optionsData.get(), false);
    }
};

TEST_F(OptionsTest, FirstStartStoresTheDefaultsUnderTheKeyOfTheSavePrefix)
{
    Start();
    ASSERT_TRUE(GetOptions()->optionsData);
    EXPECT_FLOAT_EQ(Options::GetMusicVolume(), 0.3f);
    EXPECT_TRUE(Options::AreSubtitlesOn());
    // The space in "My Game" becomes an underscore in the key, and the profile ID goes at the end.
    EXPECT_EQ(OptionsFileHandler_Prefs::GetPrefKeyName(2), "Ovix_My_Game_2");
    // No option has been set, so starting the game is enough to store profile 0.
    EXPECT_TRUE(Engine::Preferences::HasKey("Ovix_My_Game_0"));
    EXPECT_EQ(Options::GetActiveProfileID(), 0);
    EXPECT_EQ(GetOptions()->DrawStatus(), "Current profile ID: 0");
}

TEST_F(OptionsTest, OptionsSurviveARestartThroughThePreferencesStore)
{
    Start();
    // Creating a profile also makes it active, so the setters below change profile 1 and leave
    // profile 0 alone.
    const int ID = GetOptions()->CreateProfile("Ada");
    ASSERT_EQ(ID, 1);
    Options::SetSFXVolume(0.25f);
    Options::SetSubtitles(false);
    // No frame runs after the setters, so their values must reach the store without waiting for
    // one.
    Restart();
    EXPECT_EQ(Options::GetActiveProfileID(), 1);
    EXPECT_FLOAT_EQ(Options::GetSFXVolume(), 0.25f);
    EXPECT_FALSE(Options::AreSubtitlesOn());
    EXPECT_EQ(GetOptions()->GetProfileName(), "Ada");
    EXPECT_EQ(GetOptions()->GetNumProfiles(), 2);
}

TEST_F(OptionsTest, ADamagedRecordFallsBackToTheDefaultsAndIsStoredAgain)
{
    Start();
    // Differs from the default, so 0.3 after the restart shows that the record was rebuilt and not
    // partly read.
    Options::SetMusicVolume(0.9f);
    // Keeps the Json prefix that marks the record's form, but the object after it breaks off
    // before its value.
    Engine::Preferences::SetString("Ovix_My_Game_0", "Json{\"musicVolume\": ");
    Restart();
    EXPECT_THAT(TakeWarnings(),
                testing::Contains(HasSubstr("Error retrieving OptionsData for profile #0 - rebuilding..")));
    EXPECT_FLOAT_EQ(Options::GetMusicVolume(), 0.3f);
    EXPECT_TRUE(Options::AreSubtitlesOn());
    // A record rebuilt only in memory would bring the same warning again on this start.
    Restart();
    EXPECT_THAT(TakeWarnings(), testing::Not(testing::Contains(HasSubstr("Error retrieving"))))
        << "the rebuilt record was stored";
}

TEST_F(OptionsTest, ADraggedSliderWritesTheStoreOnceAFrameAtMost)
{
    Start();
    // Lets writes left from the start go out before the count is taken.
    RunFrame();
    const int before = Engine::Preferences::WriteCount();
    for (int frame = 1; frame <= 10; ++frame)
    {
        // Three changes in each of ten frames make 30 calls but only 10 writes. The values run
        // from 0.03 to 0.32 without repeating, so every frame has something new to store.
        for (int step = 0; step < 3; ++step)
            Options::SetMusicVolume(0.01f * (frame * 3 + step));
        RunFrame();
    }
    EXPECT_EQ(Engine::Preferences::WriteCount() - before, 10);
    RunFrames(5);
    EXPECT_EQ(Engine::Preferences::WriteCount() - before, 10) << "nothing changed";

    Options::SetMusicVolume(0.5f);
    // Both the lost focus and the coming frame are occasions to write the pending change. Together
    // they may add only one write, making 11.
    Device().Inject({.kind = Engine::DeviceEvent::Kind::FocusLost});
    RunFrame();
    EXPECT_EQ(Engine::Preferences::WriteCount() - before, 11);
}

TEST_F(OptionsTest, VolumeSettersAnnounceTheChangeAndRefuseANegativeVolume)
{
    Start();
    std::vector<std::pair<SoundType, float>> heard;
    const Subscription listening =
        EventManager::OnChangeVolume.Subscribe([&](SoundType type, float volume) { heard.emplace_back(type, volume); });
    // The refused volume leaves no event and no change, so three calls yield two entries and music
    // stays at 0.3.
    GetOptions()->SetVolume(SoundType::Music, -1);
    GetOptions()->SetVolume(SoundType::Speech, 0.4f);
    GetOptions()->SetVolume(SoundType::Other, 0.2f);
    EXPECT_THAT(heard, testing::ElementsAre(std::pair(SoundType::Speech, 0.4f), std::pair(SoundType::Other, 0.2f)));
    EXPECT_FLOAT_EQ(Options::GetMusicVolume(), 0.3f);
    EXPECT_FLOAT_EQ(Options::GetSpeechVolume(), 0.4f);

    // With no data to change, the setters have to warn instead of using the null pointer, and
    // SetVolume must not announce a volume that was not stored.
    GetOptions()->optionsData.reset();
    Options::SetLanguage(1);
    GetOptions()->SetVolume(SoundType::SFX, 0.5f);
    EXPECT_THAT(TakeWarnings(), testing::Contains(HasSubstr("Could not find Options data!")));
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(OptionsTest, ProfilesAreCreatedCopiedRenamedAndSwitched)
{
    Start();
    Ref<Options> options = GetOptions();
    options->optionsData->saveFileNames = "1:Harbour";
    options->optionsData->lastSaveID = 1;
    Options::SetSpeechVolume(0.7f);
    std::vector<int> switched;
    const Subscription listening = EventManager::OnSwitchProfile.Subscribe([&](int ID) { switched.push_back(ID); });

    // The new profile is a copy of the active one, volumes and save names included, except that
    // the last save ID goes back to -1.
    ASSERT_EQ(options->CreateProfile("Second"), 1);
    EXPECT_FLOAT_EQ(options->optionsData->speechVolume, 0.7f);
    EXPECT_EQ(options->optionsData->saveFileNames, "1:Harbour");
    EXPECT_EQ(options->optionsData->lastSaveID, -1);
    ASSERT_EQ(options->CreateProfile(), 2);
    // An unnamed profile is labelled with its ID plus one, so ID 2 becomes "Profile 3".
    EXPECT_EQ(options->GetProfileName(), "Profile 3");
    // Profile 2 is active here, so this opens a gap at 1 without causing a switch.
    Options::DeleteProfilePrefs(1);
    ASSERT_EQ(options->CreateProfile(), 1) << "the lowest free ID";
    ASSERT_TRUE(options->SwitchProfile(0, true));
    EXPECT_EQ(Options::GetActiveProfileID(), 0);
    // Listening began before the profiles were created, so a single entry shows that only
    // SwitchProfile announces; CreateProfile changes the active profile silently.
    EXPECT_THAT(switched, testing::ElementsAre(0));

    // With 0, 1 and 2, 0 active: index 1 without the active one is 2.
    EXPECT_EQ(options->ProfileIndexToID(1, false), 2);
    EXPECT_EQ(options->ProfileIndexToID(1, true), 1);
    // With the active one counted, the indices are 0 to 2, so 3 is past the end and gives -1.
    EXPECT_EQ(options->ProfileIndexToID(3, true), -1);
    EXPECT_FALSE(options->SwitchProfile(7, true));
    EXPECT_THAT(TakeInfos(), testing::Contains(HasSubstr("Profile switch failed - 7 doesn't exist")));

    // Index 0 with the active profile left out is ID 1, because 0 is active. In the call after it,
    // -2 stands for the active profile.
    options->RenameProfile("Renamed", 0, false);
    EXPECT_EQ(options->GetProfileIDName(1), "Renamed");
    options->RenameProfile("Active", -2, false);
    EXPECT_EQ(options->GetProfileName(), "Active");
    EXPECT_TRUE(options->DoesProfileExist("Renamed"));
    EXPECT_FALSE(options->DoesProfileExist("Nobody"));
    // Takes an ID where RenameProfile takes an index, so 9 is looked up as it is.
    options->RenameProfileID("Ghost", 9);
    EXPECT_THAT(TakeInfos(), testing::Contains(HasSubstr("Cannot rename profile 9 as it does not exist!")));
}

TEST_F(OptionsTest, WithAllProfilesTakenCreatingOneChangesNothing)
{
    Start();
    Ref<Options> options = GetOptions();
    options->RenameProfileID("First", 0);
    // The copies are taken after the rename, so writing profile 0 again keeps the name "First" for
    // the check below.
    FillProfiles(Options::maxProfiles);
    Options::SetSFXVolume(0.1f);
    EXPECT_EQ(options->CreateProfile("Extra"), -1);
    EXPECT_THAT(TakeWarnings(), testing::Contains(HasSubstr("all 50 profiles are taken")));
    EXPECT_EQ(Options::GetActiveProfileID(), 0);
    EXPECT_EQ(options->GetProfileIDName(0), "First");
    EXPECT_EQ(options->GetNumProfiles(), Options::maxProfiles);
}

TEST_F(OptionsTest, NegativeIndicesOtherThanTheActiveProfileAreRefused)
{
    Start();
    Ref<Options> options = GetOptions();
    options->RenameProfileID("Kept", 0);
    ASSERT_EQ(options->CreateProfile("Second"), 1);
    // Only -2 has a meaning as an index. The value -1 is what ProfileIndexToID returns when it
    // finds nothing, so accepting it would let a failed lookup act on a profile.
    for (const int index : {-1, -3, -50})
    {
        EXPECT_FALSE(options->DeleteProfile(index, true)) << index;
        options->RenameProfile("Bad", index, true);
        EXPECT_FALSE(options->DoesProfileExist(index, true)) << index;
    }
    EXPECT_EQ(options->GetProfileIDName(0), "Kept");
    EXPECT_EQ(options->GetProfileIDName(1), "Second");
    EXPECT_EQ(options->GetNumProfiles(), 2);

    // Profile 1 has been active since it was created, so it is the one that goes, and profile 0
    // takes over.
    EXPECT_TRUE(options->DeleteProfile(-2, true)) << "the active profile";
    EXPECT_FALSE(Options::DoesProfileIDExist(1));
    EXPECT_EQ(Options::GetActiveProfileID(), 0);
    EXPECT_EQ(options->GetProfileName(), "Kept");
}

TEST_F(OptionsTest, DeletingTheLastProfileStartsAFreshProfileZero)
{
    Start();
    Ref<Options> options = GetOptions();
    ASSERT_EQ(options->CreateProfile("Only"), 1);
    // Leaves profile 1 as the only one, so index 0 below means ID 1.
    Options::DeleteProfilePrefs(0);
    Options::SetMusicVolume(0.8f);
    ASSERT_TRUE(options->DeleteProfile(0, true));
    EXPECT_EQ(Options::GetActiveProfileID(), 0);
    ASSERT_TRUE(options->optionsData);
    // The label and the volume show a newly made record: a copy of the deleted one would be called
    // "Only" and have 0.8.
    EXPECT_EQ(options->optionsData->label, "Profile 1");
    EXPECT_FLOAT_EQ(Options::GetMusicVolume(), 0.3f) << "the defaults";
    EXPECT_TRUE(Options::DoesProfileIDExist(0));
    EXPECT_FALSE(Options::DoesProfileIDExist(1));
}

TEST_F(OptionsTest, DeletingTheActiveProfileSwitchesToTheLowestLeft)
{
    Start();
    FillProfiles(5);
    // Profile 0 is active, so removing 1 and 3 causes no switch. Removing 0 last leaves 2 and 4,
    // and the lower is chosen.
    Options::DeleteProfilePrefs(1);
    Options::DeleteProfilePrefs(3);
    Options::DeleteProfilePrefs(0);
    EXPECT_EQ(Options::GetActiveProfileID(), 2);
}

TEST_F(OptionsTest, ARecordOfAnotherFormLoadsAsTheDefaultsOfProfileZero)
{
    Start();
    Options::SetActiveProfileID(3);
    // The settings ask for JSON, so a record with another prefix is not read. The result is a
    // default record with ID 0, even though the active ID was set to 3.
    Engine::Preferences::SetString("Ovix_My_Game_3", "Binary0123");
    Options::LoadPrefs();
    ASSERT_TRUE(GetOptions()->optionsData);
    EXPECT_EQ(GetOptions()->optionsData->label, "Profile 1");
    EXPECT_EQ(GetOptions()->optionsData->ID, 0);
}

TEST_F(OptionsTest, EachSceneSetsTheMixerGroupsFromTheOptionsAFrameAfterItStarts)
{
    WriteContent("audio/Music.json", R"({"type": "AudioMixerGroup", "volumeParameter": "MusicVolume"})");
    // Adds to the fixture's patch and does not replace it: the default volume of 0.3 is still
    // expected below.
    PatchManager("SettingsManager", R"({"volumeControl": "AudioMixerGroups", "musicMixerGroup": "audio/Music.json",
                                        "musicAttentuationParameter": "MusicVolume"})");
    Start();
    RunFrame();
    const Ref<Engine::AudioMixerGroup> music = GetSettings()->musicMixerGroup;
    ASSERT_TRUE(music);
    // The linear volume becomes decibels, so 0.3 gives about -10.5 and full volume gives 0. A
    // missing parameter reads as 99, which neither check accepts.
    EXPECT_NEAR(music->GetFloat("MusicVolume").value_or(99), 20 * std::log10(0.3f), 1e-3f);
    // Unlike the setup at scene start, a change made by a setter reaches the group without another
    // frame.
    Options::SetMusicVolume(1);
    EXPECT_NEAR(music->GetFloat("MusicVolume").value_or(99), 0, 1e-3f);
}

TEST_F(OptionsTest, StoredLanguagesAreBroughtBackInRange)
{
    struct Case
    {
        const char* speech;
        int stored;
        int expected;
        const char* warning;
    };
    // Index 5 of two languages falls back to 0 with a warning. Index 0 moves to 1 without a
    // required message when the original text is ignored, and 2 is the last valid index of three,
    // so it stays.
    const Case cases[] = {
        {R"({"languages": ["Original", "French"]})", 5, 0, "Language set to an invalid index"},
        {R"({"languages": ["Original", "French", "German"], "ignoreOriginalText": true})", 0, 1, nullptr},
        {R"({"languages": ["Original", "French", "German"]})", 2, 2, nullptr},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.speech);
        PatchManager("SpeechManager", test.speech);
        Start();
        OptionsData stored = *GetOptions()->optionsData;
        stored.language = test.stored;
        // Writes an altered copy straight to the store. The active data keeps its old language
        // until LoadPrefs reads the record.
        Options::SavePrefsToID(0, &stored, false);
        // Drops earlier warnings so that the check below sees only what the load reports.
        TakeWarnings();
        Options::LoadPrefs();
        EXPECT_EQ(Options::GetLanguage(), test.expected);
        EXPECT_EQ(Options::LoadPrefsFromID(0, false, false)->language, test.expected) << "stored again";
        if (test.warning)
        {
            EXPECT_THAT(TakeWarnings(), testing::Contains(HasSubstr(test.warning)));
        }
        // Ends this game so that the next case can patch the languages and start afresh.
        Stop();
    }
}

TEST_F(OptionsTest, ProfilesCanBeKeptInFilesOfTheirOwn)
{
    Start();
    Options::SetOptionsFileHandler(std::make_shared<OptionsFileHandler_SystemFile>());
    Ref<Options> options = GetOptions();
    ASSERT_EQ(options->CreateProfile("Filed"), 1);
    Options::SetMusicVolume(0.45f);
    const std::string profileFile = OptionsFileHandler_SystemFile::GetProfileFilePath(1);
    // The file name keeps the space of "My Game", unlike the preferences key.
    EXPECT_TRUE(profileFile.ends_with("/My Game_ProfileData_1.savj"));
    EXPECT_TRUE(Engine::Files::Exists(profileFile));
    // The active ID is kept as plain text in a file of its own, apart from the profiles.
    EXPECT_EQ(Engine::Files::Read(OptionsFileHandler_SystemFile::GetActiveProfileFilePath()), "1");
    EXPECT_FALSE(Engine::Preferences::HasKey("Ovix_My_Game_1"));

    Restart();
    // No LoadPrefs follows, so setting the handler must itself bring in the active ID and the
    // options from the files.
    Options::SetOptionsFileHandler(std::make_shared<OptionsFileHandler_SystemFile>());
    EXPECT_EQ(Options::GetActiveProfileID(), 1);
    EXPECT_FLOAT_EQ(Options::GetMusicVolume(), 0.45f);
    // Deleting the active profile removes its file and falls back to profile 0, just as with the
    // preferences store.
    Options::DeleteProfilePrefs(1);
    EXPECT_FALSE(Engine::Files::Exists(profileFile));
    EXPECT_EQ(Options::GetActiveProfileID(), 0);
}

} // namespace
} // namespace Ovix
