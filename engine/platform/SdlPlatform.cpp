/*
 * Runs the game's window on SDL: it opens video and controllers, answers questions about the
 * display, changes screen mode and cursor, and paces frames. Open has to succeed before events are
 * read or a renderer can exist. PollEvents passes SDL's queue through the reader, Renderer creates
 * the renderer when first asked, and Present and WaitForNextFrame show a frame and wait out its
 * remaining time. Open, a move to another display, a new sync count and the renderer's creation
 * each lead to UpdatePacing, which tells the pacer how long a frame lasts.
 */
#include "engine/platform/SdlPlatform.h"

#include "engine/core/Log.h"
#include "engine/platform/LanguageName.h"
#include "engine/platform/SdlEventReader.h"
#include "engine/platform/SdlVideo.h"
#include "engine/render/Texture.h"
#include "engine/scene/Application.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace Engine
{

namespace
{

constexpr int fallbackRefreshRate = 60;

// Scrambles the bits so that nearby inputs give unrelated outputs. Each step can be undone (the
// multipliers are odd and the arithmetic wraps at 64 bits), so two different values never give the
// same result.
std::uint64_t Mix(std::uint64_t value)
{
    value += 0x9e3779b97f4a7c15ull;
    value = (value ^ (value >> 30)) * 0xbf58476d1ce4e5b9ull;
    value = (value ^ (value >> 27)) * 0x94d049bb133111ebull;
    return value ^ (value >> 31);
}

// Orders by area, then width, then refresh rate: 1600x900 and 1440x1000 both have 1,440,000
// pixels, so the wider comes first. Equal modes answer false both ways, as the sort requires.
bool Larger(const DisplayMode& a, const DisplayMode& b)
{
    const long areaA = static_cast<long>(a.width) * a.height;
    const long areaB = static_cast<long>(b.width) * b.height;
    if (areaA != areaB)
        return areaA > areaB;
    if (a.width != b.width)
        return a.width > b.width;
    return a.refreshRate > b.refreshRate;
}

/// SDL falls back on drivers that show nothing when no display answers; they serve only when asked for by name.
bool HasDisplay()
{
    const std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const bool showsNothing = driver == "offscreen" || driver == "dummy" || driver == "evdev";
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    return SDL_GetNumVideoDisplays() > 0 && (!showsNothing || (asked && driver == asked));
}

} // namespace

SdlPlatform::SdlPlatform()
    : clockStart(SDL_GetPerformanceCounter()), clockFrequency(static_cast<double>(SDL_GetPerformanceFrequency()))
{}

SdlPlatform::~SdlPlatform()
{
    // The order matters: the reader closes its controllers while their subsystem still runs, the
    // renderer goes before the window it draws to, and video closes last because the others depend
    // on it. The flags pair each shutdown with a start that worked, so an Open that stopped
    // halfway is undone as far as it got.
    reader.reset();
    if (cursor)
        SDL_FreeCursor(cursor);
    if (renderer)
        SDL_DestroyRenderer(renderer);
    if (window)
        SDL_DestroyWindow(window);
    if (controllersOpen)
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    if (videoOpen)
        SdlVideo::Close();
}

bool SdlPlatform::Open(const GameSettings& settings)
{
    if (window)
        return true;
    if (!SdlVideo::Open())
    {
        Log::Error(fmt::format("No display to open the game's window on ({})", SDL_GetError()));
        return false;
    }
    // Set before the checks that follow, so the destructor closes video even when Open returns
    // false.
    videoOpen = true;
    if (!HasDisplay())
    {
        Log::Error("No display to open the game's window on");
        return false;
    }
    controllersOpen = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!controllersOpen)
        Log::Warning(fmt::format("Game controllers cannot be used ({})", SDL_GetError()));

    requestedSize = {std::max(settings.windowWidth, 1), std::max(settings.windowHeight, 1)};
    // A window larger than the display would open with its title bar out of reach.
    Vector2Int size = requestedSize;
    // Each side is limited by itself: 2560x1000 on a display with 1920x1040 usable opens at
    // 1920x1000.
    if (SDL_Rect usable; SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0)
        size = glm::min(size, Vector2Int(usable.w, usable.h));

    window = SDL_CreateWindow(settings.productName.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                              size.y, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window)
    {
        Log::Error(fmt::format("The game's window cannot be opened ({})", SDL_GetError()));
        return false;
    }
    reader = std::make_unique<SdlEventReader>(window);
    UpdatePacing();
    return true;
}

double SdlPlatform::Now()
{
    // Seconds since construction. The ticks are subtracted as integers before the conversion, so a
    // large counter value costs no precision.
    return static_cast<double>(SDL_GetPerformanceCounter() - clockStart) / clockFrequency;
}

void SdlPlatform::PollEvents(std::vector<DeviceEvent>& events)
{
    if (!reader)
        return;
    SDL_Event event;
    while (SDL_PollEvent(&event))
    {
        reader->Read(event, events);
        // Another display may refresh at another rate, and the reader makes no event of this, so
        // pacing is renewed here.
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_DISPLAY_CHANGED)
            UpdatePacing();
    }
}

std::uint64_t SdlPlatform::RandomSeed()
{
    const auto wall = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    // Both clocks advance together; mixing one before the xor keeps their changes from cancelling
    // out.
    return Mix(wall ^ Mix(SDL_GetPerformanceCounter()));
}

// The sources are tried in order: XDG_DATA_HOME, HOME, the user database, then the working folder.
// HOME=/home/player gives /home/player/.local/share, while XDG_DATA_HOME is returned without a
// suffix.
std::string SdlPlatform::DataHome() const
{
    // XDG counts a relative path as unset.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/')
        return xdg;
    const char* home = std::getenv("HOME");
    if (!home || home[0] != '/')
    {
        const passwd* user = getpwuid(getuid());
        home = user ? user->pw_dir : nullptr;
    }
    if (!home || home[0] != '/')
    {
        Log::WarningOnce("No home folder is known: the player's files go to the working folder");
        return ".";
    }
    return std::string(home) + "/.local/share";
}

std::string SdlPlatform::SystemLanguage() const
{
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (!locales)
        return "English";
    // The list is in order of preference, so its first entry decides. The name is held in a string
    // of its own before SDL's block is freed.
    std::string language = locales[0].language ? LanguageName(locales[0].language) : "English";
    SDL_free(locales);
    return language;
}

int SdlPlatform::DisplayIndex() const
{
    const int index = window ? SDL_GetWindowDisplayIndex(window) : 0;
    return std::max(index, 0);
}

Vector2Int SdlPlatform::ScreenSize() const
{
    if (!window)
        return requestedSize;
    Vector2Int size;
    SDL_GetWindowSizeInPixels(window, &size.x, &size.y);
    return size;
}

Rect SdlPlatform::SafeArea() const
{
    const Vector2Int size = ScreenSize();
    return {0, 0, static_cast<float>(size.x), static_cast<float>(size.y)};
}

ScreenOrientation SdlPlatform::Orientation() const
{
    switch (videoOpen ? SDL_GetDisplayOrientation(DisplayIndex()) : SDL_ORIENTATION_UNKNOWN)
    {
    case SDL_ORIENTATION_PORTRAIT: return ScreenOrientation::Portrait;
    case SDL_ORIENTATION_PORTRAIT_FLIPPED: return ScreenOrientation::PortraitUpsideDown;
    case SDL_ORIENTATION_LANDSCAPE: return ScreenOrientation::LandscapeLeft;
    case SDL_ORIENTATION_LANDSCAPE_FLIPPED: return ScreenOrientation::LandscapeRight;
    default: break;
    }
    // A desktop display reports none; the window's shape stands in for it.
    const Vector2Int size = ScreenSize();
    return size.y > size.x ? ScreenOrientation::Portrait : ScreenOrientation::LandscapeLeft;
}

// Zero means unknown. The value asked for is the diagonal density, SDL's first output.
float SdlPlatform::Dpi() const
{
    float dpi = 0;
    if (!videoOpen || SDL_GetDisplayDPI(DisplayIndex(), &dpi, nullptr, nullptr) != 0)
        return 0;
    return dpi;
}

std::vector<DisplayMode> SdlPlatform::DisplayModes() const
{
    std::vector<DisplayMode> modes;
    if (!videoOpen)
        return modes;
    const int display = DisplayIndex();
    // A failed count is negative, so the loop is skipped and the current mode below can fill the
    // list.
    const int count = SDL_GetNumDisplayModes(display);
    for (int i = 0; i < count; ++i)
    {
        SDL_DisplayMode mode;
        if (SDL_GetDisplayMode(display, i, &mode) != 0)
            continue;
        const DisplayMode ours{mode.w, mode.h, mode.refresh_rate};
        // SDL lists a size once for each pixel format.
        if (ours.width > 0 && ours.height > 0 && std::find(modes.begin(), modes.end(), ours) == modes.end())
            modes.push_back(ours);
    }
    // Some drivers list no mode, although the display has the one it is in.
    if (const DisplayMode current = CurrentDisplayMode(); modes.empty() && current.width > 0 && current.height > 0)
        modes.push_back(current);
    std::stable_sort(modes.begin(), modes.end(), Larger);
    return modes;
}

DisplayMode SdlPlatform::CurrentDisplayMode() const
{
    SDL_DisplayMode mode;
    if (!videoOpen || SDL_GetCurrentDisplayMode(DisplayIndex(), &mode) != 0)
        return {};
    return {mode.w, mode.h, mode.refresh_rate};
}

bool SdlPlatform::IsFullscreen() const
{
    // SDL's desktop-fullscreen flag contains this bit too, so both kinds of fullscreen answer
    // true.
    return window && (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0;
}

void SdlPlatform::SetScreenMode(int width, int height, bool fullscreen)
{
    if (!window)
    {
        Log::Warning("The screen mode cannot change before the window is open");
        return;
    }
    const std::vector<DisplayMode> modes = DisplayModes();
    const bool known = std::any_of(modes.begin(), modes.end(), [&](const DisplayMode& mode) {
        return mode.width == width && mode.height == height;
    });
    if (!known)
    {
        Log::Warning(fmt::format("The display has no mode of {}x{}: the screen stays as it is", width, height));
        return;
    }

    if (!fullscreen)
    {
        // Fullscreen is left first, because SDL does not resize a window that is still fullscreen.
        SDL_SetWindowFullscreen(window, 0);
        SDL_SetWindowSize(window, width, height);
        return;
    }
    SDL_DisplayMode wanted{};
    wanted.w = width;
    wanted.h = height;
    SDL_DisplayMode closest;
    // The steps stop at the first failure, and their order counts: the mode has to be set on the
    // window before it goes fullscreen, or it would enter in the mode it had.
    if (SDL_GetClosestDisplayMode(DisplayIndex(), &wanted, &closest) &&
        SDL_SetWindowDisplayMode(window, &closest) == 0 && SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN) == 0)
        return;
    Log::Warning(fmt::format("The screen cannot go full at {}x{} ({})", width, height, SDL_GetError()));
}

void SdlPlatform::SetVSyncCount(int count)
{
    // A count below zero becomes zero. The renderer's sync is just switched on or off here, so
    // waiting for two refreshes or more comes from the interval set in UpdatePacing. A renderer
    // not yet made takes up the count when Renderer creates it.
    vsyncCount = std::max(count, 0);
    if (renderer && SDL_RenderSetVSync(renderer, vsyncCount > 0 ? 1 : 0) != 0)
        Log::WarningOnce(fmt::format("Vertical sync cannot be changed ({})", SDL_GetError()));
    UpdatePacing();
}

void SdlPlatform::UpdatePacing()
{
    const DisplayMode mode = CurrentDisplayMode();
    // SDL reports a rate of zero when it does not know it, and 60 stands in. At 60 Hz a count of 2
    // gives 2/60, about 33.3 ms; counts of 0 and 1 both give one refresh, about 16.7 ms.
    const double refresh = 1.0 / (mode.refreshRate > 0 ? mode.refreshRate : fallbackRefreshRate);
    pacer.SetInterval(refresh * std::max(vsyncCount, 1));
    // Asks the renderer itself and not vsyncCount, because Renderer may have had to create it
    // without vertical sync.
    SDL_RendererInfo info;
    const bool synced =
        renderer && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC);
    pacer.SetSynced(synced);
}

void SdlPlatform::SetCursorVisible(bool visible)
{
    if (videoOpen)
        SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

void SdlPlatform::SetCursorLocked(bool locked)
{
    if (videoOpen && SDL_SetRelativeMouseMode(locked ? SDL_TRUE : SDL_FALSE) != 0)
        Log::WarningOnce(fmt::format("The cursor cannot be locked ({})", SDL_GetError()));
}

void SdlPlatform::SetCursorImage(const Texture* texture, Vector2Int hotspot)
{
    if (!videoOpen)
        return;
    // Repeating the last request rebuilds nothing, and one that failed is not retried. The hotspot
    // is compared as asked for, before clamping.
    if (texture == cursorTexture && hotspot == cursorHotspot)
        return;
    cursorTexture = texture;
    cursorHotspot = hotspot;

    SDL_Cursor* made = nullptr;
    if (texture && texture->Width() > 0 && texture->Height() > 0)
    {
        // SDL reads the pixels while it makes the cursor, so the surface may borrow them.
        std::vector<std::uint8_t> pixels = texture->Pixels();
        // Four bytes a pixel, in rows without padding. The surface does not own the pixels, so the
        // vector has to outlive it, and freeing the surface leaves them alone.
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), texture->Width(), texture->Height(),
                                                                  32, texture->Width() * 4, SDL_PIXELFORMAT_RGBA32);
        if (surface)
        {
            const int x = std::clamp(hotspot.x, 0, texture->Width() - 1);
            const int y = std::clamp(hotspot.y, 0, texture->Height() - 1);
            made = SDL_CreateColorCursor(surface, x, y);
            SDL_FreeSurface(surface);
        }
        if (!made)
            Log::WarningOnce(fmt::format("The cursor cannot show \"{}\" ({})", texture->Name(), SDL_GetError()));
    }
    // The new cursor is shown before the old one is freed, as freeing the one in use would make
    // SDL drop back to the default in between. When no image was made, cursor ends up null: SDL
    // owns the default cursor, which is not freed here.
    SDL_SetCursor(made ? made : SDL_GetDefaultCursor());
    if (cursor)
        SDL_FreeCursor(cursor);
    cursor = made;
}

bool SdlPlatform::IsCursorLocked() const
{
    return videoOpen && SDL_GetRelativeMouseMode() == SDL_TRUE;
}

bool SdlPlatform::OpenUrl(const std::string& url)
{
    // SDL starts the desktop's opener as a program of its own, with the address as its one argument.
    if (SDL_OpenURL(url.c_str()) == 0)
        return true;
    Log::Warning(fmt::format("Could not open \"{}\": {}", url, SDL_GetError()));
    return false;
}

void SdlPlatform::SetTextInput(bool enabled)
{
    if (!videoOpen)
        return;
    if (enabled)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

SDL_Renderer* SdlPlatform::Renderer()
{
    // A failure is remembered, so later calls return null without trying again or repeating the
    // error. A call before the window exists does not count as one.
    if (renderer || rendererFailed || !window)
        return renderer;
    const Uint32 accelerated = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
    if (vsyncCount > 0)
        renderer = SDL_CreateRenderer(window, -1, accelerated | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer)
        renderer = SDL_CreateRenderer(window, -1, accelerated);
    if (!renderer)
    {
        rendererFailed = true;
        Log::Error(fmt::format("Nothing can be drawn: the window has no accelerated renderer ({})", SDL_GetError()));
        return nullptr;
    }
    UpdatePacing();
    return renderer;
}

void SdlPlatform::Present()
{
    if (renderer)
        SDL_RenderPresent(renderer);
}

void SdlPlatform::WaitForNextFrame()
{
    const double rest = pacer.RestBefore(Now());
    // The rest is in seconds and SDL_Delay takes whole milliseconds: 0.0163 waits 16, while 0.0004
    // rounds to 0 and skips the delay.
    const auto milliseconds = static_cast<Uint32>(std::lround(rest * 1000));
    if (milliseconds > 0)
        SDL_Delay(milliseconds);
}

} // namespace Engine
