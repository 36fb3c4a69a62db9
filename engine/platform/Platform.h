#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Rect.h"
#include "engine/platform/DeviceEvent.h"

#include <cstdint>
#include <string>
#include <vector>

struct SDL_Renderer;

namespace Engine
{

struct GameSettings;
class Texture;

struct DisplayMode
{
    int width = 0;
    int height = 0;
    /// Hertz; 0 when unknown.
    int refreshRate = 0;

    bool operator==(const DisplayMode&) const = default;
};

/// Which way up the device is held.
enum class ScreenOrientation
{
    Unknown = 0,
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    LandscapeRight = 4,
    /// Not a way of holding the device: it follows the device as it turns. Nothing reports it as current.
    AutoRotation = 5,
};

/// The one seam between the engine and the device: clock, events, screen, drawing target, sound device and the
/// folder for the player's files. SdlPlatform serves a real window; HeadlessPlatform serves tests.
class Platform
{
public:
    virtual ~Platform() = default;

    /// Called once the game's settings are known. False, after an error that says why, when the game cannot run here.
    virtual bool Open(const GameSettings& settings) = 0;

    /// Seconds on a steady clock, read once at the start of each frame.
    virtual double Now() = 0;
    /// The wall clock on the local calendar, for what the player reads as a date.
    virtual DateTime LocalTime() const { return DateTime::SystemNow(); }
    /// Appends what happened since the last call.
    virtual void PollEvents(std::vector<DeviceEvent>& events) = 0;
    virtual std::uint64_t RandomSeed() = 0;
    /// The folder under which each game keeps its player's files.
    virtual std::string DataHome() const = 0;
    /// The language that the device is set to, as an English name ("English", "German"), "English" when unknown.
    virtual std::string SystemLanguage() const = 0;

    /// The drawable size in pixels.
    virtual Vector2Int ScreenSize() const = 0;
    /// The part of the screen that no notch or rounded corner hides, in drawable pixels from the bottom left; the
    /// whole screen where the device reports none.
    virtual Rect SafeArea() const = 0;
    virtual ScreenOrientation Orientation() const = 0;
    /// Dots per inch; 0 when unknown.
    virtual float Dpi() const = 0;
    /// The display's modes, largest first.
    virtual std::vector<DisplayMode> DisplayModes() const = 0;
    virtual DisplayMode CurrentDisplayMode() const = 0;
    virtual bool IsFullscreen() const = 0;
    /// A size that the display lacks is refused with a warning, and the screen stays as it was.
    virtual void SetScreenMode(int width, int height, bool fullscreen) = 0;
    /// 0 for no vertical sync, 1 for every refresh.
    virtual void SetVSyncCount(int count) = 0;
    virtual void SetCursorVisible(bool visible) = 0;
    /// A locked cursor is held in the window and hidden; the pointer then only reports movement.
    virtual void SetCursorLocked(bool locked) = 0;
    virtual bool IsCursorLocked() const = 0;
    /// Shows the texture as the device's own cursor, which clicks at `hotspot`, in pixels from the texture's top left;
    /// null puts the system's arrow back.
    virtual void SetCursorImage(const Texture* texture, Vector2Int hotspot) = 0;
    virtual void SetTextInput(bool enabled) = 0;

    /// Where the frame is drawn, made on first use; null, after an error, when no drawing is possible.
    virtual SDL_Renderer* Renderer() = 0;
    /// Whether each frame is drawn, or only when somebody asks for pixels.
    virtual bool DrawsEveryFrame() const = 0;
    /// Shows the drawn frame.
    virtual void Present() = 0;
    /// Lets the loop rest until the next frame is due, so that it never spins.
    virtual void WaitForNextFrame() = 0;

    /// False when sound is to be mixed by the frame clock alone, with no device.
    virtual bool OpensSoundDevice() const = 0;

    /// Hands a web address to the device's own opener, as one argument and never through a shell. False when there is
    /// none or it refused.
    virtual bool OpenUrl(const std::string& url) = 0;
};

} // namespace Engine
