/*
 * Keeps the options as one record per profile and moves them between the active record in memory,
 * the serializer and a handler that stores text by profile ID. Setters change the active record,
 * store it and then announce the change; without a record they change nothing, while getters fall
 * back to fixed values. Profiles are addressed in two ways: by ID, a slot from 0 to 49, and by
 * index, a position among the slots in use. The active ID and the active record are separate
 * state, so a switch sets the ID first and then loads the record that belongs to it.
 */
#include "framework/save/Options.h"

#include "framework/audio/SoundType.h"
#include "framework/core/AdvGame.h"
#include "framework/core/EventManager.h"
#include "framework/core/GlobalVariables.h"
#include "framework/core/OvixDebug.h"
#include "framework/core/RuntimeLanguages.h"
#include "framework/core/RuntimeVariables.h"
#include "framework/core/SettingsManager.h"
#include "framework/core/VaraZirizev.h"
#include "framework/core/VariablesString.h"
#include "framework/interface/PlayerMenus.h"
#include "framework/interface/SpeechManager.h"
#include "framework/save/OptionsData.h"
#include "framework/save/OptionsFileHandler_Prefs.h"
#include "framework/save/SaveFile.h"
#include "framework/save/SaveSystem.h"
#include "framework/save/Serializer.h"

namespace Ovix
{

namespace
{

constexpr std::string_view noOptionsData = "Could not find Options data!";

// Null means that no override is set, and the preferences handler below answers instead.
RunLocal<std::shared_ptr<iOptionsFileHandler>> optionsFileHandlerOverride;
RunLocal<OptionsFileHandler_Prefs> prefsHandler;

// A missing settings manager counts as profiles off, which makes 0 the active profile ID.
bool UseProfiles()
{
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    return settings && settings->useProfiles;
}

bool SeparateVoiceAndText()
{
    const Ref<SpeechManager> speech = VaraZirizev::GetSpeechManager();
    return speech && speech->separateVoiceAndTextLanguages;
}

/// The active record, or null after the warning that setters give without one.
OptionsData* ActiveRecord()
{
    const Ref<Options> options = VaraZirizev::GetOptions();
    // The pointer is borrowed from the component's shared pointer, so it must not be kept across
    // LoadPrefs or a profile switch, which put another record in its place.
    if (options && options->optionsData)
        return options->optionsData.get();
    OvixDebug::LogWarning(noOptionsData);
    return nullptr;
}

// The quiet counterpart of ActiveRecord: getters may run before any record is loaded and have
// their own fallback values, so null brings no warning here.
const OptionsData* LoadedRecord()
{
    const Ref<Options> options = VaraZirizev::GetOptions();
    return options ? options->optionsData.get() : nullptr;
}

void SetActiveRecord(std::shared_ptr<OptionsData> data)
{
    if (const Ref<Options> options = VaraZirizev::GetOptions())
        options->optionsData = std::move(data);
}

void StartLoadingVoiceLanguage()
{
    // Needs the record to be loaded already, as GetVoiceLanguage gives 0 without one. When voice
    // and text are not separate, this loads the text language's bundle.
    if (const Ref<RuntimeLanguages> runtimeLanguages = VaraZirizev::GetRuntimeLanguages())
        runtimeLanguages->LoadAssetBundle(Options::GetVoiceLanguage());
}

void AfterProfileChange()
{
    // The save files belong to the profile, so they are gathered before the menus recalculate and
    // not after.
    if (const Ref<SaveSystem> saveSystem = VaraZirizev::GetSaveSystem())
        saveSystem->GatherSaveFiles();
    if (const Ref<PlayerMenus> playerMenus = VaraZirizev::GetPlayerMenus())
        playerMenus->RecalculateAll();
}

} // namespace

iOptionsFileHandler& Options::OptionsFileHandler()
{
    // The first star reaches the stored shared pointer, which may be null; the second reaches the
    // handler it owns.
    if (*optionsFileHandlerOverride)
        return **optionsFileHandlerOverride;
    return *prefsHandler;
}

void Options::SetOptionsFileHandler(std::shared_ptr<iOptionsFileHandler> handler)
{
    *optionsFileHandlerOverride = std::move(handler);
    // Runs after the swap, so the record is read from the new store and replaces the one in
    // memory.
    LoadPrefs();
}

void Options::OnInitPersistentEngine()
{
    // The record has to be in place before the voice language is read from it.
    LoadPrefs();
    StartLoadingVoiceLanguage();
}

int Options::GetActiveProfileID()
{
    // With profiles off the handler is not asked, so an ID it still holds from earlier has no
    // effect.
    return UseProfiles() ? OptionsFileHandler().GetActiveProfile() : 0;
}

void Options::SetActiveProfileID(int profileID)
{
    // Only the handler learns of the change; the record in memory is still the former profile's.
    // Callers follow with LoadPrefs, or install a new record first, as CreateProfile does.
    OptionsFileHandler().SetActiveProfile(profileID);
}

bool Options::DoesProfileIDExist(int profileID)
{
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    // With profiles off, any ID is judged as profile 0: asking about 7 tells whether profile 0 is
    // stored. Without a settings manager the ID is used as given.
    if (settings && !settings->useProfiles)
        profileID = 0;
    return OptionsFileHandler().DoesProfileExist(profileID);
}

std::shared_ptr<OptionsData> Options::LoadPrefsFromID(int profileID, bool showLog, bool doSave)
{
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    if (DoesProfileIDExist(profileID))
    {
        // An existing profile can still yield an empty text; that is not treated as damage but
        // falls through to the defaults below.
        const std::string text = OptionsFileHandler().LoadOptions(profileID, showLog);
        if (!text.empty())
        {
            // Each call builds a new record, so changes to the result reach neither the store nor
            // the active record until the caller saves or installs it.
            if (std::optional<OptionsData> data = Serializer::DeserializeOptionsData(text))
                return std::make_shared<OptionsData>(std::move(*data));
            std::string error;
            // This second read serves only to get the reason for the warning; its result is
            // dropped. It may report no error, hence the fallback text.
            Serializer::DeserializeObject<OptionsData>(text, &SaveSystem::OptionsFileFormatHandler(), &error);
            if (error.empty())
                error = "the stored record could not be read";
            OvixDebug::LogWarning("Error retrieving OptionsData for profile #" + std::to_string(profileID) +
                                  " - rebuilding..\nException: " + error);
            auto rebuilt = std::make_shared<OptionsData>(settings ? GenerateDefaultOptionsData(profileID)
                                                                  : OptionsData(profileID));
            // Stored whatever doSave says, so that the next load finds a readable text. The record
            // is passed explicitly, because null would store the active record under this ID.
            SavePrefsToID(profileID, rebuilt.get(), false);
            return rebuilt;
        }
    }
    // Nothing usable is stored, and without settings there are no defaults to offer.
    if (!settings)
        return nullptr;
    auto defaults = std::make_shared<OptionsData>(GenerateDefaultOptionsData(profileID));
    if (doSave)
    {
        // Must come before the save, because SaveActivePrefs takes the record from the component
        // and stores it under the active ID, not under profileID. For that reason doSave is meant
        // for the active profile only, which is how LoadPrefs uses it.
        SetActiveRecord(defaults);
        // Quietly: storing the defaults at first start is nothing the player did.
        SaveActivePrefs(true, false);
    }
    return defaults;
}

void Options::LoadPrefs()
{
    const Ref<Options> options = VaraZirizev::GetOptions();
    std::shared_ptr<OptionsData> data = LoadPrefsFromID(GetActiveProfileID(), true, true);
    // Installed before the corrections below, since SavePrefs stores the record that the component
    // holds. Both pointers share one object, so edits made through data are what gets stored.
    if (options)
        options->optionsData = data;
    if (!data)
        OvixDebug::LogWarning("No Options Data found!");
    else if (const Ref<RuntimeLanguages> runtimeLanguages = VaraZirizev::GetRuntimeLanguages())
    {
        // Valid indices run from 0 to count - 1: with 3 languages, a stored 2 stays and a stored 3
        // goes back to 0.
        const int count = static_cast<int>(runtimeLanguages->Languages().size());
        // With no languages listed, an untranslated record has nothing to revert.
        if (data->language >= count && data->language != 0)
        {
            if (count > 0)
                OvixDebug::LogWarning("Language set to an invalid index - reverting to original language.");
            data->language = 0;
            // Passing false matters during a profile switch: the global variables still hold the
            // former profile's values here, and updating from them would overwrite the linked
            // values just loaded.
            SavePrefs(false);
        }
        // Checked only while the voice has a language of its own; otherwise GetVoiceLanguage
        // ignores this index and it may stay as stored.
        if (data->voiceLanguage >= count && data->voiceLanguage != 0 && SeparateVoiceAndText())
        {
            if (count > 0)
                OvixDebug::LogWarning("Voice language set to an invalid index - reverting to original language.");
            data->voiceLanguage = 0;
            SavePrefs(false);
        }
        const Ref<SpeechManager> speech = VaraZirizev::GetSpeechManager();
        // With the original text ignored, 0 is no valid choice and moves on to 1, which needs at
        // least two entries. The order matters: an index reset to 0 above is caught here too, so
        // with 3 languages a stored 5 becomes 0 and then 1.
        if (speech && speech->ignoreOriginalText && speech->languages.size() >= 2)
        {
            if (data->language == 0)
            {
                data->language = 1;
                SavePrefs(false);
            }
            if (speech->separateVoiceAndTextLanguages && data->voiceLanguage == 0)
            {
                data->voiceLanguage = 1;
                SavePrefs(false);
            }
        }
    }
    // Reached with or without a record, so the save list is gathered after each load of the
    // options.
    if (const Ref<SaveSystem> saveSystem = VaraZirizev::GetSaveSystem())
        saveSystem->GatherSaveFiles();
}

void Options::SavePrefs(bool updateVariables)
{
    SaveActivePrefs(updateVariables, true);
}

void Options::SaveActivePrefs(bool updateVariables, bool showLog)
{
    const OptionsData* data = LoadedRecord();
    if (updateVariables && data)
    {
        // Comes before the globals are turned into text, so that whatever it updates is part of
        // that text.
        GlobalVariables::DownloadAll();
        // Written through the component because data is a read-only view of the same record; the
        // save below therefore includes the new text. Without runtime variables the record keeps
        // its earlier linked values.
        if (const Ref<RuntimeVariables> runtimeVariables = VaraZirizev::GetRuntimeVariables())
            VaraZirizev::GetOptions()->optionsData->linkedVariables =
                VariablesString::Create(runtimeVariables->globalVars, true, VariableLocation::Global);
    }
    SavePrefsToID(GetActiveProfileID(), data, showLog);
}

void Options::SavePrefsToID(int ID, const OptionsData* data, bool showLog)
{
    // The fallback does not look at the ID: SavePrefsToID(3) stores the active options under
    // profile 3.
    if (!data)
        data = LoadedRecord();
    if (!data)
        return;
    const std::string text = Serializer::SerializeObject(*data, true, &SaveSystem::OptionsFileFormatHandler());
    // An empty result is not passed on, which leaves the profile's earlier stored record
    // untouched.
    if (text.empty())
        return;
    OptionsFileHandler().SaveOptions(ID, text, showLog);
}

OptionsData Options::GenerateDefaultOptionsData(int profileID)
{
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    if (!settings)
        return OptionsData(profileID);
    // The three volumes are passed by position as sound effects, music, speech; swapping two would
    // not show at compile time if they share a type.
    return OptionsData(settings->defaultLanguage, settings->defaultVoiceLanguage, settings->defaultShowSubtitles,
                       settings->defaultSfxVolume, settings->defaultMusicVolume, settings->defaultSpeechVolume,
                       profileID);
}

void Options::SaveDefaultPrefs(const OptionsData& data)
{
    // Profile 0 doubles as the home of the default options, so this replaces whatever that profile
    // held.
    SavePrefsToID(0, &data, false);
}

std::shared_ptr<OptionsData> Options::LoadDefaultPrefs()
{
    // With doSave off, missing defaults are generated and returned without becoming the active
    // record.
    return LoadPrefsFromID(0, false, false);
}

void Options::DeleteDefaultProfile()
{
    // Follows the ordinary delete path, so if profile 0 is active, another profile takes over.
    DeleteProfilePrefs(0);
}

void Options::DeleteProfilePrefs(int profileID)
{
    // Worked out before the delete, so the answer does not depend on what the handler does with
    // its active ID once the record is gone.
    const bool wasActive = profileID == GetActiveProfileID();
    OptionsFileHandler().DeleteOptions(profileID);
    if (!wasActive)
        return;
    // The lowest remaining ID wins: if 2 was active and 1 and 4 remain, 1 becomes active.
    for (int ID = 0; ID < maxProfiles; ++ID)
        if (DoesProfileIDExist(ID))
        {
            SwitchProfileID(ID);
            return;
        }
    // The last profile is gone: a fresh profile 0 takes its place, since no switch can reach a missing profile.
    SetActiveProfileID(0);
    // With nothing stored for profile 0, this generates the defaults, makes them active and stores
    // them, provided there are settings.
    LoadPrefs();
}

bool Options::SwitchProfileID(int profileID)
{
    // Checked before anything changes, so a refused switch leaves the active profile and its
    // record as they were.
    if (!DoesProfileIDExist(profileID))
    {
        OvixDebug::Log("Cannot switch to profile ID " + std::to_string(profileID) + ", as it has not been created.");
        return false;
    }
    // The ID has to change first, because LoadPrefs asks for the active ID to know which record to
    // read.
    SetActiveProfileID(profileID);
    LoadPrefs();
    const OptionsData* data = LoadedRecord();
    OvixDebug::Log("Switched to profile " + std::to_string(profileID) + ": '" + (data ? data->label : "") + "'");
    AfterProfileChange();
    if (const Ref<RuntimeVariables> runtimeVariables = VaraZirizev::GetRuntimeVariables())
        runtimeVariables->AssignOptionsLinkedVariables();
    // Listeners are told last, after the record, save files, menus and linked variables have been
    // handled for the new profile.
    if (const Ref<EventManager> eventManager = VaraZirizev::GetEventManager())
        eventManager->Call_OnSwitchProfile(profileID);
    return true;
}

bool Options::SwitchProfile(int index, bool includeActive)
{
    if (!UseProfiles())
        return false;
    // Unlike in DeleteProfile and RenameProfile, -2 has no special meaning here; each negative
    // index fails.
    const int ID = index < 0 ? -1 : ProfileIndexToID(index, includeActive);
    if (ID >= 0 && DoesProfileIDExist(ID))
        return SwitchProfileID(ID);
    OvixDebug::Log("Profile switch failed - " + std::to_string(index) + " doesn't exist");
    return false;
}

int Options::ProfileIndexToID(int index, bool includeActive) const
{
    if (index < 0)
        return -1;
    // Positions are worked out afresh on each call. An index can therefore point to another
    // profile after one is created, deleted or made active, while an ID stays put.
    const int active = GetActiveProfileID();
    for (int ID = 0; ID < maxProfiles; ++ID)
    {
        if (!DoesProfileIDExist(ID) || (!includeActive && ID == active))
            continue;
        // Counts down at each match, and the profile that takes the index below 0 is the answer.
        // With 0, 2 and 5 stored and 2 active, index 1 gives 2 when the active one is included and
        // 5 when it is not.
        if (--index < 0)
            return ID;
    }
    return -1;
}

int Options::ResolveProfileIndex(int index, bool includeActive, std::string_view doing) const
{
    // Handled before the lookup, which refuses negative indices; includeActive plays no part for
    // -2.
    if (index == -2)
        return GetActiveProfileID();
    const int ID = ProfileIndexToID(index, includeActive);
    if (ID < 0)
        OvixDebug::LogWarning("Cannot " + std::string(doing) + " profile at index " + std::to_string(index) +
                              ", as no profile is there.");
    return ID;
}

int Options::FindFirstEmptyProfileID() const
{
    // Gaps are filled first: with 0, 1 and 3 stored, the next profile gets 2.
    for (int ID = 0; ID < maxProfiles; ++ID)
        if (!DoesProfileIDExist(ID))
            return ID;
    return -1;
}

int Options::CreateProfile(const std::string& label)
{
    const int ID = FindFirstEmptyProfileID();
    if (ID < 0)
    {
        OvixDebug::LogWarning("Cannot create a profile, as all " + std::to_string(maxProfiles) +
                              " profiles are taken.");
        return -1;
    }
    // A new profile starts from the current options under its own ID. It is a separate object, so
    // the label set below does not touch the former profile's record.
    auto data = std::make_shared<OptionsData>(optionsData ? OptionsData(*optionsData, ID) : OptionsData(ID));
    if (!label.empty())
        data->label = label;
    optionsData = std::move(data);
    // Must come before SavePrefs, which stores under the active ID; otherwise the copy would
    // overwrite the former profile's stored record.
    SetActiveProfileID(ID);
    SavePrefs();
    AfterProfileChange();
    return ID;
}

bool Options::DeleteProfile(int index, bool includeActive)
{
    if (!UseProfiles())
        return false;
    const int ID = ResolveProfileIndex(index, includeActive, "delete");
    // The existence check is needed for -2, which gives the active ID without looking whether its
    // record is stored.
    if (ID < 0 || !DoesProfileIDExist(ID))
        return false;
    DeleteProfilePrefs(ID);
    return true;
}

void Options::RenameProfile(const std::string& newProfileLabel, int profileIndex, bool includeActive)
{
    if (!UseProfiles() || newProfileLabel.empty())
        return;
    const int ID = ResolveProfileIndex(profileIndex, includeActive, "rename");
    if (ID >= 0)
        RenameProfileID(newProfileLabel, ID);
}

void Options::RenameProfileID(const std::string& newProfileLabel, int profileID)
{
    if (!UseProfiles() || newProfileLabel.empty())
        return;
    // The active profile is renamed through the record in memory. Changing only the stored copy,
    // as the next branch does, would leave the old label in memory, and the next SavePrefs would
    // write it back.
    if (profileID == GetActiveProfileID())
    {
        if (!optionsData)
            optionsData = LoadPrefsFromID(profileID, false, false);
        if (optionsData)
        {
            optionsData->label = newProfileLabel;
            SavePrefs();
        }
    }
    else if (DoesProfileIDExist(profileID))
    {
        // Works on a separate copy stored under its own ID, so the active profile and its record
        // do not change.
        if (const std::shared_ptr<OptionsData> data = LoadPrefsFromID(profileID, false, false))
        {
            data->label = newProfileLabel;
            SavePrefsToID(profileID, data.get(), true);
        }
    }
    else
    {
        OvixDebug::Log("Cannot rename profile " + std::to_string(profileID) + " as it does not exist!");
        return;
    }
    if (const Ref<PlayerMenus> playerMenus = VaraZirizev::GetPlayerMenus())
        playerMenus->RecalculateAll();
}

std::string Options::GetProfileName(int index, bool includeActive)
{
    // Here -1 stands for the active profile; with profiles off, each index gives the active
    // record's label.
    if (index == -1 || !UseProfiles())
    {
        if (!optionsData)
            LoadPrefs();
        return optionsData ? optionsData->label : std::string();
    }
    return GetProfileIDName(ProfileIndexToID(index, includeActive));
}

std::string Options::GetProfileIDName(int profileID)
{
    // This cannot loop back: called without an index, GetProfileName answers from the active
    // record.
    if (!UseProfiles())
        return GetProfileName();
    if (profileID < 0 || !DoesProfileIDExist(profileID))
        return {};
    // Loads and parses the stored record on each call, so listing many names costs one load per
    // profile.
    const std::shared_ptr<OptionsData> data = LoadPrefsFromID(profileID, false, false);
    return data ? data->label : std::string();
}

int Options::GetNumProfiles() const
{
    if (!UseProfiles())
        return 1;
    int count = 0;
    for (int ID = 0; ID < maxProfiles; ++ID)
        count += DoesProfileIDExist(ID) ? 1 : 0;
    // At least 1, so that a first start with nothing stored yet still counts the profile in use.
    return std::max(count, 1);
}

bool Options::DoesProfileExist(int index, bool includeActive) const
{
    if (index < 0)
        return false;
    const int ID = ProfileIndexToID(index, includeActive);
    return ID >= 0 && DoesProfileIDExist(ID);
}

bool Options::DoesProfileExist(const std::string& label)
{
    if (label.empty() || !UseProfiles())
        return false;
    // Positions past the last profile give an empty name, which cannot match because an empty
    // label was refused above.
    for (int index = 0; index < maxProfiles; ++index)
        if (GetProfileName(index, true) == label)
            return true;
    return false;
}

void Options::UpdateSaveLabels(std::span<const SaveFile> saveFiles)
{
    OptionsData* data = ActiveRecord();
    if (!data)
        return;
    std::string names;
    for (const SaveFile& saveFile : saveFiles)
    {
        // Each entry holds at least the ID's digits, so an empty string means that this is the
        // first one. Saves 0 and 3 labelled Cave and Inn become 0, colon, Cave, pipe, 3, colon,
        // Inn. No save files at all give an empty text.
        if (!names.empty())
            names += SaveSystem::pipe;
        names += std::to_string(saveFile.saveID) + std::string(SaveSystem::colon) + saveFile.GetSafeLabel();
    }
    data->saveFileNames = std::move(names);
    SavePrefs();
}

void Options::SetLanguage(int language)
{
    OptionsData* data = ActiveRecord();
    if (!data)
        return;
    data->language = language;
    // Stored before the event is raised, so a listener that loads the options again gets the new
    // language.
    SavePrefs();
    if (const Ref<EventManager> eventManager = VaraZirizev::GetEventManager())
        eventManager->Call_OnChangeLanguage(language);
    // Reads the index back from the record, so it has to follow the change above. With separate
    // voice languages it asks for the unchanged voice language.
    StartLoadingVoiceLanguage();
}

void Options::SetVoiceLanguage(int language)
{
    if (!SeparateVoiceAndText())
    {
        // One index serves both here, so the text language changes too and its event is raised
        // instead of the voice one.
        SetLanguage(language);
        return;
    }
    OptionsData* data = ActiveRecord();
    if (!data)
        return;
    data->voiceLanguage = language;
    SavePrefs();
    if (const Ref<EventManager> eventManager = VaraZirizev::GetEventManager())
        eventManager->Call_OnChangeVoiceLanguage(language);
    if (const Ref<RuntimeLanguages> runtimeLanguages = VaraZirizev::GetRuntimeLanguages())
        runtimeLanguages->LoadAssetBundle(language);
}

void Options::SetSubtitles(bool showSubtitles)
{
    OptionsData* data = ActiveRecord();
    if (!data)
        return;
    data->showSubtitles = showSubtitles;
    SavePrefs();
    if (const Ref<EventManager> eventManager = VaraZirizev::GetEventManager())
        eventManager->Call_OnChangeSubtitles(showSubtitles);
}

void Options::SetVolume(SoundType soundType, float volume)
{
    if (volume < 0)
        return;
    if (!optionsData)
    {
        OvixDebug::LogWarning(noOptionsData);
        return;
    }
    switch (soundType)
    {
    case SoundType::SFX: optionsData->sfxVolume = volume; break;
    case SoundType::Music: optionsData->musicVolume = volume; break;
    case SoundType::Speech: optionsData->speechVolume = volume; break;
    // There is no stored volume for this type; the record stays as it is, but the save and the
    // event still follow.
    case SoundType::Other: break;
    }
    SavePrefs();
    if (const Ref<EventManager> eventManager = VaraZirizev::GetEventManager())
        eventManager->Call_OnChangeVolume(soundType, volume);
}

void Options::SetSFXVolume(float volume)
{
    if (const Ref<Options> options = VaraZirizev::GetOptions())
        options->SetVolume(SoundType::SFX, volume);
    // Independent of the step above: the mixer is set whenever there are settings, even if no
    // component was there to store the volume.
    if (const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager())
        AdvGame::SetMixerVolume(settings->sfxMixerGroup, settings->sfxAttentuationParameter, volume);
}

void Options::SetMusicVolume(float volume)
{
    if (const Ref<Options> options = VaraZirizev::GetOptions())
        options->SetVolume(SoundType::Music, volume);
    if (const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager())
        AdvGame::SetMixerVolume(settings->musicMixerGroup, settings->musicAttentuationParameter, volume);
}

void Options::SetSpeechVolume(float volume)
{
    if (const Ref<Options> options = VaraZirizev::GetOptions())
        options->SetVolume(SoundType::Speech, volume);
    if (const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager())
        AdvGame::SetMixerVolume(settings->speechMixerGroup, settings->speechAttentuationParameter, volume);
}

int Options::GetLanguage()
{
    const OptionsData* data = LoadedRecord();
    return data ? data->language : 0;
}

int Options::GetVoiceLanguage()
{
    const OptionsData* data = LoadedRecord();
    if (!data)
        return 0;
    // The stored voice index counts only while voice and text are separate; otherwise the text
    // index is the answer.
    return SeparateVoiceAndText() ? data->voiceLanguage : data->language;
}

bool Options::AreSubtitlesOn()
{
    const OptionsData* data = LoadedRecord();
    return data && data->showSubtitles;
}

float Options::GetSFXVolume()
{
    const OptionsData* data = LoadedRecord();
    return data ? data->sfxVolume : 1.0f;
}

float Options::GetMusicVolume()
{
    const OptionsData* data = LoadedRecord();
    return data ? data->musicVolume : 1.0f;
}

float Options::GetSpeechVolume()
{
    const OptionsData* data = LoadedRecord();
    return data ? data->speechVolume : 1.0f;
}

std::string Options::GetLanguageName()
{
    const Ref<RuntimeLanguages> runtimeLanguages = VaraZirizev::GetRuntimeLanguages();
    if (!runtimeLanguages)
        return {};
    const std::vector<std::string>& languages = runtimeLanguages->Languages();
    const int index = GetLanguage();
    // The range check covers an empty list too: index 0 with no languages gives an empty name.
    return index >= 0 && index < static_cast<int>(languages.size()) ? languages[index] : std::string();
}

std::string Options::GetVoiceLanguageName()
{
    const Ref<RuntimeLanguages> runtimeLanguages = VaraZirizev::GetRuntimeLanguages();
    if (!runtimeLanguages)
        return {};
    const std::vector<std::string>& languages = runtimeLanguages->Languages();
    // Voice names come from the same list as text names; only the index differs.
    const int index = GetVoiceLanguage();
    return index >= 0 && index < static_cast<int>(languages.size()) ? languages[index] : std::string();
}

std::string Options::DrawStatus() const
{
    return UseProfiles() ? "Current profile ID: " + std::to_string(GetActiveProfileID()) : std::string();
}

void Options::OnEnable()
{
    Listen(EventManager::OnInitialiseScene, &Options::OnInitialiseScene);
}

void Options::OnInitialiseScene()
{
    StartTask(SetMixerVolumesTask());
}

Task Options::SetMixerVolumesTask()
{
    // The rest runs a frame after the scene event, so the settings and the record are looked up
    // after the wait and not held across it.
    co_await Engine::NextFrame();
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    if (!settings || settings->volumeControl != VolumeControl::AudioMixerGroups)
        co_return;
    // LoadPrefs returns nothing, so the member is tested again afterwards to see whether a record
    // arrived.
    if (!optionsData)
        LoadPrefs();
    if (!optionsData)
        co_return;
    AdvGame::SetMixerVolume(settings->musicMixerGroup, settings->musicAttentuationParameter, optionsData->musicVolume);
    AdvGame::SetMixerVolume(settings->sfxMixerGroup, settings->sfxAttentuationParameter, optionsData->sfxVolume);
    AdvGame::SetMixerVolume(settings->speechMixerGroup, settings->speechAttentuationParameter,
                            optionsData->speechVolume);
}

// Nothing is described because the record goes to the options file handler as its own text, not
// through this component.
void Options::Describe(TypeBuilder<Options>&) {}
ENGINE_REGISTER(Options);

} // namespace Ovix
