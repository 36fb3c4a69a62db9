#pragma once

#include "porting/core/InputAction.h"
#include "porting/core/LongPressEventType.h"
#include "porting/core/Vocabulary.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Ovix
{
class ActionListAsset;
}

namespace Kestrum
{
class AchievementsAsset;
struct Achievement;
} // namespace Kestrum

/// The sections of the settings asset. Each getter reads; those that hand out lists hand out copies, so that nobody
/// changes the asset through them.
namespace Kestrum::SettingsInternals
{

/// What the crash reporter is told at start-up.
struct CrashReporting
{
    /// The endpoint that reports go to.
    std::string _dsn;
    bool _sendDefaultPii = true;
    bool _debug = true;
    /// Empty keeps the reporter's own.
    std::string _version;

    const std::string& Dsn() const { return _dsn; }
    bool SendDefaultPii() const { return _sendDefaultPii; }
    bool Debug() const { return _debug; }
    const std::string& Version() const { return _version; }

    static void Describe(TypeBuilder<CrashReporting>& type);
};

/// Templates copied at start-up and kept across scenes.
struct Startup
{
    /// Copied while the porting layer starts, before the first scene.
    std::vector<Ref<GameObject>> _prefabsOnAwake;
    /// Copied on the porting layer's first frame.
    std::vector<Ref<GameObject>> _prefabsOnStart;

    std::vector<Ref<GameObject>> LoadOnAwake() const;
    std::vector<Ref<GameObject>> LoadOnStart() const;

    static void Describe(TypeBuilder<Startup>& type);
};

struct OvixActionLists
{
    /// Run to start a new game.
    Ref<Ovix::ActionListAsset> _startNewGame;

    Ref<Ovix::ActionListAsset> StartNewGame() const { return _startNewGame; }

    static void Describe(TypeBuilder<OvixActionLists>& type);
};

/// The framework global variables that hold the screen preferences, by ID; -1 is none.
struct OvixGlobalVars
{
    int _fullscreen = -1;
    int _screenResolution = -1;
    int _systemCursor = -1;

    int Fullscreen() const { return _fullscreen; }
    int ScreenResolution() const { return _screenResolution; }
    int SystemCursor() const { return _systemCursor; }

    static void Describe(TypeBuilder<OvixGlobalVars>& type);
};

/// A window size in pixels, written [width, height].
struct ScreenSize
{
    int width = 0;
    int height = 0;

    bool operator==(const ScreenSize&) const = default;

    static void Describe(TypeBuilder<ScreenSize>& type);
};

struct Screen
{
    /// The allowed window sizes, in the order they are offered.
    std::vector<ScreenSize> _resolutions;
    bool _nativeOnlyFullscreen = true;
    int _vSyncCount = 1;
    /// Frame caps of the authoring tool; the game reads neither.
    int _editorMaxFPSWindows = 0;
    int _editorMaxFPSMac = 0;

    std::vector<ScreenSize> Resolutions() const;
    bool LimitFullscreenToNativeResolution() const { return _nativeOnlyFullscreen; }
    int VSyncCount() const { return _vSyncCount; }
    int EditorMaxFPSWindows() const { return _editorMaxFPSWindows; }
    int EditorMaxFPSMac() const { return _editorMaxFPSMac; }

    static void Describe(TypeBuilder<Screen>& type);
};

struct Borders
{
    /// The overlay of movie scenes.
    Ref<GameObject> _movieBordersPrefab;
    /// The overlay of all other scenes.
    Ref<GameObject> _sceneBordersPrefab;
    /// Scenes without any overlay, by name.
    std::vector<std::string> _forbiddenScenes;
    /// Scenes that take the movie overlay, by name.
    std::vector<std::string> _movieScenes;

    Ref<GameObject> MovieBordersPrefab() const { return _movieBordersPrefab; }
    Ref<GameObject> SceneBordersPrefab() const { return _sceneBordersPrefab; }
    std::vector<std::string> ForbiddenScenes() const;
    std::vector<std::string> MovieScenes() const;

    static void Describe(TypeBuilder<Borders>& type);
};

struct Pause
{
    /// Only inside the authoring tool.
    bool _pauseGameOnFocusLossEditor = false;
    /// Losing the focus opens the pause menu.
    bool _pauseGameOnFocusLossBuild = false;

    bool PauseGameOnFocusLossEditor() const { return _pauseGameOnFocusLossEditor; }
    bool PauseGameOnFocusLossBuild() const { return _pauseGameOnFocusLossBuild; }

    static void Describe(TypeBuilder<Pause>& type);
};

/// A system language and the framework language that it maps to.
struct LangIndexPair
{
    /// The language's English name, as the platform reports it: "German".
    std::string Lang;
    int Index = 0;

    static void Describe(TypeBuilder<LangIndexPair>& type);
};

struct Languages
{
    /// System language to framework text language; absent when the designer gave no table.
    std::optional<std::vector<LangIndexPair>> _textLanguages;
    int _fallbackTextLanguageIndex = 1;
    std::optional<std::vector<LangIndexPair>> _voiceOverLanguages;
    int _fallbackVoiceOverLanguageIndex = 1;

    /// A map built anew on each call; absent without a table. A language listed twice keeps its first entry, after a
    /// warning.
    std::optional<std::map<std::string, int>> TextLanguages() const;
    int FallbackTextLanguageIndex() const { return _fallbackTextLanguageIndex; }
    std::optional<std::map<std::string, int>> VoiceOverLanguages() const;
    int FallbackVoiceOverLanguageIndex() const { return _fallbackVoiceOverLanguageIndex; }

    static void Describe(TypeBuilder<Languages>& type);
};

/// How long subtitles of one framework language stay up, and how fast its lips move.
struct LangSettings
{
    int OvixLangIndex = 1;
    /// 0 or less: the section's default.
    float OvixScreenTimeFactor = -1;
    float LipSyncWordsPerMinute = -1;

    static void Describe(TypeBuilder<LangSettings>& type);
};

struct Subtitles
{
    std::vector<LangSettings> _languages;
    float _defaultOvixScreenTimeFactor = 0.05f;

    float DefaultScreenTimeFactor() const { return _defaultOvixScreenTimeFactor; }
    /// The first positive factor listed for the language, else the default. A negative language is the framework's
    /// current text language.
    float GetScreenTimeFactor(int language) const;
    /// The same search over the lip-sync speeds; 1 when none is listed.
    float GetLipSyncWordsPerMinuteFactor(int language) const;

    static void Describe(TypeBuilder<Subtitles>& type);
};

enum class AutorepeatOpt
{
    /// No autorepeat.
    Disabled = 0,
    /// The section's delay and rate.
    Enabled = 1,
    /// The row's own delay and rate.
    Override = 2,
};

/// One row of the designer's table of input actions.
struct InputActionUI
{
    /// The name of an action.
    std::string ActionId;
    bool Enabled = true;
    AutorepeatOpt Autorepeat = AutorepeatOpt::Disabled;
    /// Seconds.
    float AutorepeatDelay = -1;
    /// Pulses a second.
    float AutorepeatRate = -1;

    /// The row that the table starts with for an action.
    static InputActionUI For(InputSystem::Action action);

    static void Describe(TypeBuilder<InputActionUI>& type);
};

/// What one action is set to, once the table is read.
struct InputActionSettings
{
    InputSystem::Action Action = InputSystem::Action::MenuBack;
    bool Enabled = true;
    /// Seconds before the first pulse; below 0 there is no autorepeat.
    float AutorepeatDelay = -1;
    /// Pulses a second.
    float AutorepeatRate = -1;
};

struct Input
{
    std::vector<InputActionUI> _inputActionsUI;
    /// Seconds before the first pulse of rows set to Enabled.
    float _repeatDelay = 0.67f;
    /// Pulses a second of rows set to Enabled.
    float _repeatRate = 6;
    bool _ovixParkCursor = true;
    /// Screen pixels.
    Vector2 _ovixCursorParkPoint{0, 0};
    /// Seconds.
    float _hotspotsFlashTime = 2.5f;
    bool _flashHotspotsOnLongPress = false;
    LongPressEventType _flashHotspotsEventType = LongPressEventType::Press;
    bool _gestureDetectorEnabledOnMobile = true;
    bool _gestureDetectorEnabledOnOthers = true;
    /// Pixels a touch may move and still count as a press.
    float _gestureDetectorDragDropDefaultThreshold = 16;
    /// Seconds a touch must be held.
    float _gestureDetectorLongPressMinTime = 1;
    bool _inventoryNavigationCycleIfClosed = true;

    /// One entry for each action, indexed by its value, built anew from the table on each call.
    std::vector<InputActionSettings> ActionSettings() const;
    float RepeatDelay() const { return _repeatDelay; }
    float RepeatRate() const { return _repeatRate; }
    bool OvixParkCursor() const { return _ovixParkCursor; }
    Vector2 OvixCursorParkPoint() const { return _ovixCursorParkPoint; }
    float HotspotsFlashTime() const { return _hotspotsFlashTime; }
    bool FlashHotspotsOnLongPress() const { return _flashHotspotsOnLongPress; }
    LongPressEventType FlashHotspotsEventType() const { return _flashHotspotsEventType; }
    bool GestureDetectorEnabledOnMobile() const { return _gestureDetectorEnabledOnMobile; }
    bool GestureDetectorEnabledOnOthers() const { return _gestureDetectorEnabledOnOthers; }
    float GestureDetectorDragDropDefaultThreshold() const { return _gestureDetectorDragDropDefaultThreshold; }
    float GestureDetectorLongPressMinTime() const { return _gestureDetectorLongPressMinTime; }
    bool InventoryNavigationCycleIfClosed() const { return _inventoryNavigationCycleIfClosed; }

    static void Describe(TypeBuilder<Input>& type);
};

/// The look of a map pin.
struct MapSite
{
    bool _overridePinColor = false;
    Color _pinColor = Color::white;
    Color _pinColorActiveScene = Color::red;
    /// Child paths inside a site object.
    std::string _pathPinRoot;
    std::string _pathPin;
    /// Tween IDs.
    std::vector<std::string> _animationIDsShowHide;
    std::vector<std::string> _animationIDsShowHideActiveScene;
    std::vector<std::string> _animationIDsPointerEnterExit;

    bool OverridePinColor() const { return _overridePinColor; }
    Color PinColor() const { return _pinColor; }
    Color PinColorActiveScene() const { return _pinColorActiveScene; }
    const std::string& PathPinRoot() const { return _pathPinRoot; }
    const std::string& PathPin() const { return _pathPin; }
    const std::vector<std::string>& AnimationIDsShowHide() const { return _animationIDsShowHide; }
    const std::vector<std::string>& AnimationIDsShowHideActiveScene() const { return _animationIDsShowHideActiveScene; }
    const std::vector<std::string>& AnimationIDsPointerEnterExit() const { return _animationIDsPointerEnterExit; }

    static void Describe(TypeBuilder<MapSite>& type);
};

struct GameMap
{
    MapSite _mapSiteComponent;

    const MapSite& MapSiteComponent() const { return _mapSiteComponent; }

    static void Describe(TypeBuilder<GameMap>& type);
};

struct Objectives
{
    /// Running objectives are listed first.
    bool _activeObjectivesFirst = false;

    bool ActiveObjectivesFirst() const { return _activeObjectivesFirst; }

    static void Describe(TypeBuilder<Objectives>& type);
};

struct AchievementModule
{
    /// Empty: "ksranking.json".
    std::string _localSaveFilename;
    Ref<AchievementsAsset> _achievementsAsset;

    const std::string& LocalSaveFilename() const { return _localSaveFilename; }
    /// A copy; empty when no asset is linked.
    std::vector<Achievement> Achievements() const;
    int AchievementsLength() const;

    static void Describe(TypeBuilder<AchievementModule>& type);
};

/// The save IDs whose saves unlock the later chapters.
struct Chapters
{
    int _chapter_2_SaveId = 1;
    int _chapter_3_SaveId = 2;

    int SaveIDChapter2() const { return _chapter_2_SaveId; }
    int SaveIDChapter3() const { return _chapter_3_SaveId; }

    static void Describe(TypeBuilder<Chapters>& type);
};

struct Social
{
    /// A rate-this-app ID for another platform's store.
    std::string _windowsStoreAppId;

    const std::string& WindowsStoreAppId() const { return _windowsStoreAppId; }

    static void Describe(TypeBuilder<Social>& type);
};

} // namespace Kestrum::SettingsInternals
