#pragma once

#include "framework/core/Vocabulary.h"

#include <memory>
#include <span>
#include <string>

namespace Ovix
{

struct OptionsData;
struct SaveFile;
class iOptionsFileHandler;
enum class SoundType;

/// The options of the active profile, on the persistent engine: languages, subtitles, volumes and profiles. Every
/// change is stored at once for the active profile and announced through the event manager.
class Options final : public Component
{
public:
    static constexpr int maxProfiles = 50;

    /// The active profile's record; none before start-up.
    std::shared_ptr<OptionsData> optionsData;

    /// The override when one is set, else the preferences store.
    static iOptionsFileHandler& OptionsFileHandler();
    /// Stores the override, or clears it with null, and reloads the options.
    static void SetOptionsFileHandler(std::shared_ptr<iOptionsFileHandler> handler);

    /// Loads the options and starts loading the voice language's speech.
    void OnInitPersistentEngine();

    /// With profiles on, the profile last made active; else 0.
    static int GetActiveProfileID();
    static void SetActiveProfileID(int profileID);
    static bool DoesProfileIDExist(int profileID);

    /// Loads the active profile's record, then puts its languages back in range.
    static void LoadPrefs();
    /// The stored record of that profile, or its defaults (made active and stored with `doSave`); none without
    /// settings. A damaged record is rebuilt from the defaults and stored.
    static std::shared_ptr<OptionsData> LoadPrefsFromID(int profileID, bool showLog, bool doSave);
    /// With `updateVariables`, first writes the options-linked globals into the record; then stores the record for
    /// the active profile.
    static void SavePrefs(bool updateVariables = true);
    /// Stores the record (the active one when null) for that profile.
    static void SavePrefsToID(int ID, const OptionsData* data = nullptr, bool showLog = true);
    static OptionsData GenerateDefaultOptionsData(int profileID);
    static void SaveDefaultPrefs(const OptionsData& data);
    static std::shared_ptr<OptionsData> LoadDefaultPrefs();
    static void DeleteDefaultProfile();
    /// Deleting the active profile makes the lowest remaining one active, or profile 0 when none remains.
    static void DeleteProfilePrefs(int profileID);
    static bool SwitchProfileID(int profileID);

    bool SwitchProfile(int index, bool includeActive);
    /// The ID of the profile at that position among the existing ones; -1 when there is none there.
    int ProfileIndexToID(int index, bool includeActive) const;
    /// -1 when all profiles are taken.
    int FindFirstEmptyProfileID() const;
    /// The new profile's ID, or -1 when all profiles are taken.
    int CreateProfile(const std::string& label = {});
    /// -2 deletes the active profile; other negative indices are refused.
    bool DeleteProfile(int index, bool includeActive);
    /// -2 renames the active profile; other negative indices are refused.
    void RenameProfile(const std::string& newProfileLabel, int profileIndex, bool includeActive);
    void RenameProfileID(const std::string& newProfileLabel, int profileID);
    std::string GetProfileName(int index = -1, bool includeActive = true);
    std::string GetProfileIDName(int profileID);
    int GetNumProfiles() const;
    bool DoesProfileExist(int index, bool includeActive) const;
    bool DoesProfileExist(const std::string& label);

    static void UpdateSaveLabels(std::span<const SaveFile> saveFiles);

    static void SetLanguage(int language);
    static void SetVoiceLanguage(int language);
    static void SetSubtitles(bool showSubtitles);
    /// A negative volume changes nothing.
    void SetVolume(SoundType soundType, float volume);
    static void SetSFXVolume(float volume);
    static void SetMusicVolume(float volume);
    static void SetSpeechVolume(float volume);

    /// The text language's index; 0, the untranslated text, when there are no options.
    static int GetLanguage();
    static int GetVoiceLanguage();
    static bool AreSubtitlesOn();
    /// 1 when there are no options.
    static float GetSFXVolume();
    static float GetMusicVolume();
    static float GetSpeechVolume();
    static std::string GetLanguageName();
    static std::string GetVoiceLanguageName();

    /// The debug status line; empty with profiles off.
    std::string DrawStatus() const;

    void OnEnable() override;

    static void Describe(TypeBuilder<Options>& type);

private:
    static void SaveActivePrefs(bool updateVariables, bool showLog);
    void OnInitialiseScene();
    Task SetMixerVolumesTask();
    /// The profile at that position, with -2 for the active one; -1, after a warning, for any other negative index
    /// or a position past the last profile.
    int ResolveProfileIndex(int index, bool includeActive, std::string_view doing) const;
};

} // namespace Ovix
