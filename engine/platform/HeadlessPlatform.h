#pragma once

#include "engine/platform/Platform.h"

#include <memory>
#include <optional>

struct SDL_Texture;
struct SDL_Window;

namespace Engine
{

class SdlEventReader;

/// A device without window or loudspeaker, whose clock is stepped and whose events are injected. It draws only when
/// somebody asks for its renderer, and then into a texture of the screen's size, which is the renderer's target: code
/// that draws elsewhere for a while puts back the target that it found.
class HeadlessPlatform : public Platform
{
public:
    explicit HeadlessPlatform(std::string dataHome);
    HeadlessPlatform(const HeadlessPlatform&) = delete;
    HeadlessPlatform& operator=(const HeadlessPlatform&) = delete;
    ~HeadlessPlatform() override;

    void Advance(double seconds) { now += seconds; }
    /// The event arrives in the next frame.
    void Inject(DeviceEvent event);

    /// Changes the drawable size, and announces it in the next frame as a window would.
    void Resize(Vector2Int size);
    /// Until it is set, the whole screen is safe.
    void SetSafeArea(Rect area) { safeArea = area; }
    void SetDpi(float value) { dpi = value; }
    /// Until it is set, the screen's shape says: landscape when it is no taller than wide.
    void SetOrientation(ScreenOrientation value) { orientation = value; }
    /// The player, or the system, takes the screen in or out of full screen, at the size it has.
    void SetFullscreen(bool value) { fullscreen = value; }
    /// Largest first; the first is the display's current mode.
    void SetDisplayModes(std::vector<DisplayMode> modes);
    /// Stops the wall clock at that moment; until then it is the system's.
    void SetLocalTime(DateTime moment) { localTime = moment; }
    void SetSystemLanguage(std::string language) { systemLanguage = std::move(language); }
    /// Plugs in a pad that reaches the game as a real one does, in the next frame; answers its id.
    int AttachVirtualPad(std::string name = "Virtual Pad");
    /// Pulls the pad out, in the next frame, whatever it holds down.
    void DetachVirtualPad(int id);
    void SetVirtualPadButton(int id, PadButton button, bool down);
    /// Sticks in -1..1 with up and right positive; triggers in 0..1.
    void SetVirtualPadAxis(int id, PadAxis axis, float value);
    /// Opens SDL's game controllers, so that a virtual joystick that a test attaches reaches the game as a pad.
    bool OpenControllers();

    bool IsCursorVisible() const { return cursorVisible; }
    /// The picture of the device's cursor, or null for the system's arrow, and the point of it that clicks.
    const Texture* CursorImage() const { return cursorImage; }
    Vector2Int CursorHotspot() const { return cursorHotspot; }
    bool IsTextInputOn() const { return textInput; }
    int VSyncCount() const { return vsyncCount; }

    bool Open(const GameSettings& settings) override;
    double Now() override { return now; }
    void PollEvents(std::vector<DeviceEvent>& events) override;
    std::uint64_t RandomSeed() override { return 1; }
    std::string DataHome() const override { return dataHome; }
    std::string SystemLanguage() const override { return systemLanguage; }
    DateTime LocalTime() const override { return localTime ? *localTime : DateTime::SystemNow(); }

    Vector2Int ScreenSize() const override { return screenSize; }
    Rect SafeArea() const override;
    ScreenOrientation Orientation() const override;
    float Dpi() const override { return dpi; }
    std::vector<DisplayMode> DisplayModes() const override { return displayModes; }
    DisplayMode CurrentDisplayMode() const override;
    bool IsFullscreen() const override { return fullscreen; }
    void SetScreenMode(int width, int height, bool fullscreen) override;
    void SetVSyncCount(int count) override { vsyncCount = count; }
    void SetCursorVisible(bool visible) override { cursorVisible = visible; }
    void SetCursorLocked(bool locked) override { cursorLocked = locked; }
    bool IsCursorLocked() const override { return cursorLocked; }
    void SetCursorImage(const Texture* texture, Vector2Int hotspot) override
    {
        cursorImage = texture;
        cursorHotspot = hotspot;
    }
    void SetTextInput(bool enabled) override { textInput = enabled; }

    SDL_Renderer* Renderer() override;
    bool DrawsEveryFrame() const override { return false; }
    void Present() override {}
    void WaitForNextFrame() override {}

    bool OpensSoundDevice() const override { return false; }

    /// Only records the address: a test opens no browser.
    bool OpenUrl(const std::string& url) override
    {
        openedUrls.push_back(url);
        return true;
    }
    const std::vector<std::string>& OpenedUrls() const { return openedUrls; }

private:
    bool MakeRenderer();
    bool MakeScreenTarget();
    void ReadControllers(std::vector<DeviceEvent>& events);

    std::string dataHome;
    double now = 0;
    /// Far above SDL's own joystick ids, so that a virtual pad never meets a real one.
    int nextVirtualPad = 1 << 20;
    std::vector<DeviceEvent> injected;

    Vector2Int screenSize{1280, 720};
    bool sized = false;
    std::optional<Rect> safeArea;
    std::optional<ScreenOrientation> orientation;
    float dpi = 96;
    std::vector<DisplayMode> displayModes;
    bool fullscreen = false;
    std::string systemLanguage = "English";
    std::optional<DateTime> localTime;
    int vsyncCount = 1;
    bool cursorVisible = true;
    bool cursorLocked = false;
    const Texture* cursorImage = nullptr;
    Vector2Int cursorHotspot{0, 0};
    bool textInput = true;
    std::vector<std::string> openedUrls;

    bool videoOpen = false;
    bool rendererFailed = false;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* screen = nullptr;

    bool controllersOpen = false;
    std::unique_ptr<SdlEventReader> controllers;
};

} // namespace Engine
