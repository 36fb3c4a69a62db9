/*
 * Supplies the getters of the settings sections that need more than a plain read, and the Describe
 * methods that pair each field's name with its member. The language tables become maps through one
 * shared helper, the two subtitle factors share one search, and the designer's rows of input
 * actions are spread over a list with an entry for each action. Nothing is cached: a getter works
 * from the fields as they stand at the call, so a later change to a section shows up in the next
 * result but not in one already handed out.
 */
#include "porting/core/SettingsInternals.h"

#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "framework/actionlists/ActionListAsset.h"
#include "framework/save/Options.h"
#include "porting/core/utils/Collections.h"
#include "porting/services/AchievementsAsset.h"

#include <fmt/format.h>

namespace Kestrum::SettingsInternals
{

namespace
{

// An absent table and an empty one stay distinct: the first gives nullopt, the second an empty
// map. A caller can thus tell a table that was left out from one without rows. The table name
// serves the warning alone.
std::optional<std::map<std::string, int>> LanguageMap(const std::optional<std::vector<LangIndexPair>>& table,
                                                      std::string_view tableName)
{
    if (!table)
        return std::nullopt;
    std::map<std::string, int> map;
    for (const LangIndexPair& pair : *table)
    {
        // emplace leaves an existing key alone and reports false, which is how the first entry
        // wins: "German" with 2 followed by "German" with 5 leaves 2. The lookup inside the
        // warning adds no key, since the failed emplace proves that it is there. Names are
        // compared exactly, case included.
        if (!map.emplace(pair.Lang, pair.Index).second)
            Engine::Log::Warning(fmt::format("KSSettings: Languages.{}: \"{}\" is listed twice; the first entry, "
                                             "index {}, is used",
                                             tableName, pair.Lang, map[pair.Lang]));
    }
    return map;
}

/// The first positive value that an entry of the language gives, else the fallback.
template <class Read>
float FirstPositive(const std::vector<LangSettings>& entries, int language, float fallback, Read read)
{
    // Index 0 counts as a language of its own; a negative number asks for the current one, which
    // is read at each call.
    if (language < 0)
        language = Ovix::Options::GetLanguage();
    // An entry of the right language whose value is 0 or less is passed over and does not end the
    // search, so a later entry can still answer. With the entries (2, -1) and (2, 0.08), language
    // 2 gives 0.08. An entry may therefore set one factor and leave the other at -1.
    for (const LangSettings& entry : entries)
        if (entry.OvixLangIndex == language && read(entry) > 0)
            return read(entry);
    // The fallback is returned as it stands, without the test for a positive value.
    return fallback;
}

} // namespace

// The quoted names are spelled exactly like the members, leading underscore included. They are
// strings, so the compiler does not notice when a member is renamed and its name here is not. The
// same holds for the other Describe methods.
void CrashReporting::Describe(TypeBuilder<CrashReporting>& type)
{
    type.Field("_dsn", &CrashReporting::_dsn)
        .Field("_sendDefaultPii", &CrashReporting::_sendDefaultPii)
        .Field("_debug", &CrashReporting::_debug)
        .Field("_version", &CrashReporting::_version);
}

std::vector<Ref<GameObject>> Startup::LoadOnAwake() const
{
    return Utils::Collections::CloneArray(_prefabsOnAwake);
}

std::vector<Ref<GameObject>> Startup::LoadOnStart() const
{
    return Utils::Collections::CloneArray(_prefabsOnStart);
}

void Startup::Describe(TypeBuilder<Startup>& type)
{
    type.Field("_prefabsOnAwake", &Startup::_prefabsOnAwake).Field("_prefabsOnStart", &Startup::_prefabsOnStart);
}

void OvixActionLists::Describe(TypeBuilder<OvixActionLists>& type)
{
    type.Field("_startNewGame", &OvixActionLists::_startNewGame);
}

void OvixGlobalVars::Describe(TypeBuilder<OvixGlobalVars>& type)
{
    type.Field("_fullscreen", &OvixGlobalVars::_fullscreen)
        .Field("_screenResolution", &OvixGlobalVars::_screenResolution)
        .Field("_systemCursor", &OvixGlobalVars::_systemCursor);
}

// Width comes before height, the same order as in the written form [width, height].
void ScreenSize::Describe(TypeBuilder<ScreenSize>& type)
{
    type.Field("width", &ScreenSize::width).Field("height", &ScreenSize::height);
}

std::vector<ScreenSize> Screen::Resolutions() const
{
    return Utils::Collections::CloneArray(_resolutions);
}

void Screen::Describe(TypeBuilder<Screen>& type)
{
    type.Field("_resolutions", &Screen::_resolutions)
        .Field("_nativeOnlyFullscreen", &Screen::_nativeOnlyFullscreen)
        .Field("_vSyncCount", &Screen::_vSyncCount)
        .Field("_editorMaxFPSWindows", &Screen::_editorMaxFPSWindows)
        .Field("_editorMaxFPSMac", &Screen::_editorMaxFPSMac);
}

std::vector<std::string> Borders::ForbiddenScenes() const
{
    return Utils::Collections::CloneArray(_forbiddenScenes);
}

std::vector<std::string> Borders::MovieScenes() const
{
    return Utils::Collections::CloneArray(_movieScenes);
}

void Borders::Describe(TypeBuilder<Borders>& type)
{
    type.Field("_movieBordersPrefab", &Borders::_movieBordersPrefab)
        .Field("_sceneBordersPrefab", &Borders::_sceneBordersPrefab)
        .Field("_forbiddenScenes", &Borders::_forbiddenScenes)
        .Field("_movieScenes", &Borders::_movieScenes);
}

void Pause::Describe(TypeBuilder<Pause>& type)
{
    type.Field("_pauseGameOnFocusLossEditor", &Pause::_pauseGameOnFocusLossEditor)
        .Field("_pauseGameOnFocusLossBuild", &Pause::_pauseGameOnFocusLossBuild);
}

void LangIndexPair::Describe(TypeBuilder<LangIndexPair>& type)
{
    type.Field("Lang", &LangIndexPair::Lang).Field("Index", &LangIndexPair::Index);
}

std::optional<std::map<std::string, int>> Languages::TextLanguages() const
{
    // The name passed along is the one that Describe gives the field, so the warning points to the
    // table that needs the correction.
    return LanguageMap(_textLanguages, "_textLanguages");
}

std::optional<std::map<std::string, int>> Languages::VoiceOverLanguages() const
{
    return LanguageMap(_voiceOverLanguages, "_voiceOverLanguages");
}

void Languages::Describe(TypeBuilder<Languages>& type)
{
    type.Field("_textLanguages", &Languages::_textLanguages)
        .Field("_fallbackTextLanguageIndex", &Languages::_fallbackTextLanguageIndex)
        .Field("_voiceOverLanguages", &Languages::_voiceOverLanguages)
        .Field("_fallbackVoiceOverLanguageIndex", &Languages::_fallbackVoiceOverLanguageIndex);
}

void LangSettings::Describe(TypeBuilder<LangSettings>& type)
{
    type.Field("OvixLangIndex", &LangSettings::OvixLangIndex)
        .Field("OvixScreenTimeFactor", &LangSettings::OvixScreenTimeFactor)
        .Field("LipSyncWordsPerMinute", &LangSettings::LipSyncWordsPerMinute);
}

float Subtitles::GetScreenTimeFactor(int language) const
{
    // A language that is not listed, or listed just with values of 0 or less, gets the section's
    // default, 0.05 unless the asset sets another.
    return FirstPositive(_languages, language, _defaultOvixScreenTimeFactor,
                         [](const LangSettings& entry) { return entry.OvixScreenTimeFactor; });
}

// The section has no field for a default lip-sync speed, so the fallback is the constant 1; the
// default screen time factor plays no part here.
float Subtitles::GetLipSyncWordsPerMinuteFactor(int language) const
{
    return FirstPositive(_languages, language, 1.f,
                         [](const LangSettings& entry) { return entry.LipSyncWordsPerMinute; });
}

void Subtitles::Describe(TypeBuilder<Subtitles>& type)
{
    type.Field("_languages", &Subtitles::_languages)
        .Field("_defaultOvixScreenTimeFactor", &Subtitles::_defaultOvixScreenTimeFactor);
}

// Sets the name and leaves the rest at the struct's defaults: enabled, without autorepeat.
// ActionSettings finds the action again by parsing this name, so renaming an enum value leaves
// rows stored under the old name without a match.
InputActionUI InputActionUI::For(InputSystem::Action action)
{
    InputActionUI row;
    row.ActionId = std::string(Engine::EnumName(action));
    return row;
}

void InputActionUI::Describe(TypeBuilder<InputActionUI>& type)
{
    type.Field("ActionId", &InputActionUI::ActionId)
        .Field("Enabled", &InputActionUI::Enabled)
        .Field("Autorepeat", &InputActionUI::Autorepeat)
        .Field("AutorepeatDelay", &InputActionUI::AutorepeatDelay)
        .Field("AutorepeatRate", &InputActionUI::AutorepeatRate);
}

// Works in two passes: first an entry with default settings for each action, then the table's rows
// laid over them. An action without a row thus stays enabled, with a delay and rate of -1.
std::vector<InputActionSettings> Input::ActionSettings() const
{
    std::vector<InputActionSettings> settings(InputSystem::actionCount);
    // The position in the vector is the action's value, which needs the values to run from 0 to
    // actionCount - 1 without gaps. The second pass indexes by the same rule.
    for (int value = 0; value < InputSystem::actionCount; ++value)
        settings[value].Action = static_cast<InputSystem::Action>(value);

    for (const InputActionUI& row : _inputActionsUI)
    {
        const std::optional<InputSystem::Action> action = Engine::ParseEnum<InputSystem::Action>(row.ActionId);
        // A row whose name matches no action is dropped without a warning; the rows after it still
        // count.
        if (!action)
            continue;
        InputActionSettings& entry = settings[static_cast<int>(*action)];
        // Rows apply in table order, so when two name the same action, the later one decides
        // whether it is enabled.
        entry.Enabled = row.Enabled;
        switch (row.Autorepeat)
        {
        case AutorepeatOpt::Override:
            // The row's numbers are copied unchecked: a row set to Override but left at its delay
            // of -1 still has no autorepeat.
            entry.AutorepeatDelay = row.AutorepeatDelay;
            entry.AutorepeatRate = row.AutorepeatRate;
            break;
        case AutorepeatOpt::Enabled:
            // The row's own numbers are ignored here. With the section's defaults the first pulse
            // comes after 0.67 seconds, then 6 a second, about one every 0.17 seconds.
            entry.AutorepeatDelay = _repeatDelay;
            entry.AutorepeatRate = _repeatRate;
            break;
        // Nothing is written, so an entry that no earlier row gave a repeat keeps its delay of -1,
        // which means no autorepeat.
        case AutorepeatOpt::Disabled: break;
        }
    }
    return settings;
}

void Input::Describe(TypeBuilder<Input>& type)
{
    type.Field("_inputActionsUI", &Input::_inputActionsUI)
        .Field("_repeatDelay", &Input::_repeatDelay)
        .Field("_repeatRate", &Input::_repeatRate)
        .Field("_ovixParkCursor", &Input::_ovixParkCursor)
        .Field("_ovixCursorParkPoint", &Input::_ovixCursorParkPoint)
        .Field("_hotspotsFlashTime", &Input::_hotspotsFlashTime)
        .Field("_flashHotspotsOnLongPress", &Input::_flashHotspotsOnLongPress)
        .Field("_flashHotspotsEventType", &Input::_flashHotspotsEventType)
        .Field("_gestureDetectorEnabledOnMobile", &Input::_gestureDetectorEnabledOnMobile)
        .Field("_gestureDetectorEnabledOnOthers", &Input::_gestureDetectorEnabledOnOthers)
        .Field("_gestureDetectorDragDropDefaultThreshold", &Input::_gestureDetectorDragDropDefaultThreshold)
        .Field("_gestureDetectorLongPressMinTime", &Input::_gestureDetectorLongPressMinTime)
        .Field("_inventoryNavigationCycleIfClosed", &Input::_inventoryNavigationCycleIfClosed);
}

void MapSite::Describe(TypeBuilder<MapSite>& type)
{
    type.Field("_overridePinColor", &MapSite::_overridePinColor)
        .Field("_pinColor", &MapSite::_pinColor)
        .Field("_pinColorActiveScene", &MapSite::_pinColorActiveScene)
        .Field("_pathPinRoot", &MapSite::_pathPinRoot)
        .Field("_pathPin", &MapSite::_pathPin)
        .Field("_animationIDsShowHide", &MapSite::_animationIDsShowHide)
        .Field("_animationIDsShowHideActiveScene", &MapSite::_animationIDsShowHideActiveScene)
        .Field("_animationIDsPointerEnterExit", &MapSite::_animationIDsPointerEnterExit);
}

// The pin settings are a described type of their own, so a new pin field belongs in
// MapSite::Describe and this method stays as it is.
void GameMap::Describe(TypeBuilder<GameMap>& type)
{
    type.Field("_mapSiteComponent", &GameMap::_mapSiteComponent);
}

void Objectives::Describe(TypeBuilder<Objectives>& type)
{
    type.Field("_activeObjectivesFirst", &Objectives::_activeObjectivesFirst);
}

std::vector<Achievement> AchievementModule::Achievements() const
{
    return _achievementsAsset ? _achievementsAsset->Achievements() : std::vector<Achievement>{};
}

// Without an asset the count is 0, in step with the empty list from Achievements, so a loop
// bounded by it does not run.
int AchievementModule::AchievementsLength() const
{
    return _achievementsAsset ? _achievementsAsset->AchievementsLength() : 0;
}

void AchievementModule::Describe(TypeBuilder<AchievementModule>& type)
{
    type.Field("_localSaveFilename", &AchievementModule::_localSaveFilename)
        .Field("_achievementsAsset", &AchievementModule::_achievementsAsset);
}

void Chapters::Describe(TypeBuilder<Chapters>& type)
{
    type.Field("_chapter_2_SaveId", &Chapters::_chapter_2_SaveId)
        .Field("_chapter_3_SaveId", &Chapters::_chapter_3_SaveId);
}

void Social::Describe(TypeBuilder<Social>& type)
{
    type.Field("_windowsStoreAppId", &Social::_windowsStoreAppId);
}

} // namespace Kestrum::SettingsInternals
