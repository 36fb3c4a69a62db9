/*
 * Declares the platform that shows the game in a window through SDL, behind the Platform
 * interface. The window, renderer, cursor, event reader and frame pacer are members of one object,
 * so its calls share one device state. The SDL types named below stay incomplete here, as this
 * header handles them by pointer alone.
 */
#pragma once

#include "engine/platform/FramePacer.h"
#include "engine/platform/Platform.h"

#include <memory>

struct SDL_Cursor;
struct SDL_Window;

namespace Engine
{

// Incomplete here, so the unique_ptr below can be destroyed only where the full type is known.
class SdlEventReader;

/// The real device: a resizable window, its renderer, the keyboard, mouse, touch screen and game controllers.
class SdlPlatform final : public Platform
{
public:
    SdlPlatform();
    // The object holds raw SDL handles; a copy would leave two objects with one window.
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;
    // Has its body elsewhere because destroying `reader` needs the complete SdlEventReader.
    ~SdlPlatform() override;

    bool Open(const GameSettings& settings) override;
    double Now() override;
    void PollEvents(std::vector<DeviceEvent>& events) override;
    std::uint64_t RandomSeed() override;
    std::string DataHome() const override;
    std::string SystemLanguage() const override;

    Vector2Int ScreenSize() const override;
    Rect SafeArea() const override;
    ScreenOrientation Orientation() const override;
    float Dpi() const override;
    std::vector<DisplayMode> DisplayModes() const override;
    DisplayMode CurrentDisplayMode() const override;
    bool IsFullscreen() const override;
    void SetScreenMode(int width, int height, bool fullscreen) override;
    void SetVSyncCount(int count) override;
    void SetCursorVisible(bool visible) override;
    void SetCursorLocked(bool locked) override;
    bool IsCursorLocked() const override;
    void SetCursorImage(const Texture* texture, Vector2Int hotspot) override;
    void SetTextInput(bool enabled) override;

    SDL_Renderer* Renderer() override;
    bool DrawsEveryFrame() const override { return true; }
    void Present() override;
    void WaitForNextFrame() override;

    bool OpensSoundDevice() const override { return true; }
    bool OpenUrl(const std::string& url) override;

private:
    int DisplayIndex() const;
    void UpdatePacing();

    // Raw handles, unlike `reader`: nothing releases them when the members are destroyed.
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    bool rendererFailed = false;
    bool videoOpen = false;
    bool controllersOpen = false;
    SDL_Cursor* cursor = nullptr;
    /// What the cursor shows now, so that setting the same picture again costs a comparison.
    const Texture* cursorTexture = nullptr;
    Vector2Int cursorHotspot{0, 0};
    std::unique_ptr<SdlEventReader> reader;
    Vector2Int requestedSize{1280, 720};
    int vsyncCount = 1;
    FramePacer pacer;
    std::uint64_t clockStart = 0;
    // Starts at 1, so dividing by it is defined before a real frequency is stored.
    double clockFrequency = 1;
};

} // namespace Engine
