#pragma once

#include "porting/core/IResolutionListProvider.h"

#include "engine/platform/Platform.h"

#include <memory>

namespace Kestrum
{

/// A size that the screen was set to, and its place in the list of allowed sizes.
struct ResolutionInfo
{
    int width = 0;
    int height = 0;
    bool fullscreen = false;
    /// -1 while none is set.
    int index = -1;

    bool operator==(const ResolutionInfo&) const = default;
};

/// Keeps the screen's size and fullscreen state in step with the player's screen preferences, offers the allowed
/// sizes, and tells when the fullscreen state, the size or the safe area changes. It is a component on the porting
/// layer's persistent object, which checks the screen every frame, and a static interface for the options screens.
/// The preferences are three framework global variables that the settings name by ID; without them reads give the
/// defaults (fullscreen, the native size) and writes do nothing.
class ScreenManager final : public Component
{
public:
    static constexpr int RESOLUTION_NOT_SET_INDEX = -1;

    using FullscreenChangeEventHandler = void(bool fullscreen);
    using ResolutionChangeEventHandler = void(int width, int height);
    /// The new safe area, in pixels from the bottom left.
    using SafeAreaChangeEventHandler = void(Rect safeArea);

    /// Preset safe areas of three phones, for trying a layout on a desktop. They are kept as data: nothing applies
    /// them.
    class SafeAreaSimulationUI
    {
    public:
        enum class Simulation
        {
            On = 0,
            Off = 1,
        };

        Simulation _simulation = Simulation::Off;
        /// In shares of the screen: x, y, width, height.
        Rect _simulatedSafeArea{0, 0, 1, 1};

        bool IsSimulationOn() const { return _simulation == Simulation::On; }
        Rect SimulatedSafeArea() const { return _simulatedSafeArea; }
        void SetToiPhoneX();
        void SetToPixel3XL_LSL();
        void SetToPixel3XL_LSR();
        /// Every part of the rectangle lies in 0..1.
        static bool IsNormalized(Rect area);

        static void Describe(TypeBuilder<SafeAreaSimulationUI>& type);
    };

    /// Notices when the safe area, the screen's size or its orientation changes, and says so through
    /// OnChangeSafeArea. The first refresh always does.
    class SafeAreaHandler
    {
    public:
        Rect SafeArea() const { return GetSafeArea(); }
        /// The device's, in pixels; the simulation is not applied.
        static Rect GetSafeArea();
        void SetSimulationUI(SafeAreaSimulationUI* ui) { _simulationUI = ui; }
        void Refresh();

    private:
        Rect _lastSafeArea{0, 0, 0, 0};
        Engine::Vector2Int _lastScreenSize{0, 0};
        Engine::ScreenOrientation _lastOrientation = Engine::ScreenOrientation::AutoRotation;
        SafeAreaSimulationUI* _simulationUI = nullptr;
    };

    static Event<bool> OnChangeFullscreen;
    static Event<int, int> OnChangeResolution;
    static Event<Rect> OnChangeSafeArea;

    static ResolutionInfo CurrentResolutionInfo();
    static Rect SafeArea();

    static bool PrefsGetFullscreen(bool defaultValue);
    static void PrefsSetFullscreen(bool fullscreen);
    static int PrefsGetScreenResolutionIndex(int defaultValue);
    static void PrefsSetScreenResolutionIndex(int index);
    /// Whether the framework's cursor manager keeps its own cursor hidden; the argument is not read.
    static bool PrefsGetSystemCursor(bool defaultValue);
    static void PrefsSetSystemCursor(bool value);

    /// The stored size and fullscreen preference, applied.
    static void ApplyPrefsSettings(bool force);

    static std::vector<Engine::Vector2Int> GetResolutions(bool fullscreen);
    static int GetResolutionsCount(bool fullscreen);
    static int GetValidResolutionIndex(int index, bool fullscreen);
    static Engine::Vector2Int GetResolution(int index, bool fullscreen);
    static bool IsValidResolutionIndex(int index, bool fullscreen);

    /// Asks the device for that size and state when `force` is set or either differs from the screen's.
    static void SetResolution(int width, int height, bool fullscreen, bool force);
    /// Applies the allowed size at the index (the native one for a bad index), stores the choice, and raises
    /// OnChangeResolution when the size changed.
    static ResolutionInfo SetResolutionByIndex(int index, bool fullscreen, bool force);
    /// Steps through the allowed sizes, wrapping at both ends; false when there is nothing to step through.
    static bool SetNextResolution(int delta);
    static void ToggleFullscreen();
    /// This platform keeps one cursor.
    static void ToggleSystemCursor() {}

    /// The first index of exactly that size, -1 when it is not offered.
    static int FindResolutionIndex(Engine::Vector2Int size, bool fullscreen);
    static int FindResolutionIndex(const Engine::DisplayMode& mode, bool fullscreen);
    /// The exact size, else the offered size that falls short of it the least in both directions, later entries
    /// winning ties; -1 when every one is larger.
    static int FindBestMatchingResolutionIndex(Engine::Vector2Int size, bool fullscreen);
    static int FindBestMatchingResolutionIndex(const Engine::DisplayMode& mode, bool fullscreen);
    /// Skips the per-frame fullscreen check for that many frames.
    static void IgnoreFullscreenChange(int frames);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    static void Describe(TypeBuilder<ScreenManager>& type);

private:
    SafeAreaSimulationUI _safeAreaSimUI;
};

} // namespace Kestrum
