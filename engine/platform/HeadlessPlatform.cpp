/*
 * Answers the engine's questions about a device from plain fields and starts SDL only when
 * something needs it. Injected events and the ones that Resize makes wait in one queue, which
 * PollEvents hands over and empties before it adds what SDL's controllers report. The first call
 * of Renderer builds video, window, renderer and screen texture in that order; from then on Resize
 * replaces the texture as well. A flag or pointer records each step that succeeded, so the
 * destructor releases just what was made.
 */
#include "engine/platform/HeadlessPlatform.h"

#include "engine/core/Log.h"
#include "engine/platform/SdlEventReader.h"
#include "engine/platform/SdlVideo.h"
#include "engine/scene/Application.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>

namespace Engine
{

namespace
{

// Largest first, so 1920x1080 at 60 Hz is the current mode until SetDisplayModes replaces the
// list, whatever size the screen has.
const std::vector<DisplayMode> standardModes = {
    {1920, 1080, 60}, {1600, 900, 60}, {1280, 720, 60}, {1024, 768, 60}, {800, 600, 60}};

/// SDL would turn an interrupt into a quit event, which nobody here reads: the test run could not be stopped.
void KeepSignals()
{
    // SDL reads the hint as its event handling starts, so this has to run before a subsystem is
    // initialised.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
}

} // namespace

HeadlessPlatform::HeadlessPlatform(std::string dataHome) : dataHome(std::move(dataHome)), displayModes(standardModes) {}

HeadlessPlatform::~HeadlessPlatform()
{
    // The reader goes while SDL still runs; then texture, renderer and window, each before the
    // thing it was made from.
    controllers.reset();
    if (screen)
        SDL_DestroyTexture(screen);
    if (renderer)
        SDL_DestroyRenderer(renderer);
    if (window)
        SDL_DestroyWindow(window);
    if (videoOpen)
        SdlVideo::Close();
    if (controllersOpen)
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void HeadlessPlatform::Inject(DeviceEvent event)
{
    injected.push_back(std::move(event));
}

bool HeadlessPlatform::Open(const GameSettings& settings)
{
    // A Resize before Open wins over the settings. Otherwise their size is taken, with 0 or less
    // raised to 1.
    if (!sized)
        screenSize = {std::max(settings.windowWidth, 1), std::max(settings.windowHeight, 1)};
    sized = true;
    return true;
}

void HeadlessPlatform::PollEvents(std::vector<DeviceEvent>& events)
{
    events.insert(events.end(), injected.begin(), injected.end());
    injected.clear();
    // Whoever opened SDL's controllers, a test among them, their pads reach the game.
    if (videoOpen || SDL_WasInit(SDL_INIT_GAMECONTROLLER))
        ReadControllers(events);
}

void HeadlessPlatform::ReadControllers(std::vector<DeviceEvent>& events)
{
    if (!controllers && SDL_WasInit(SDL_INIT_GAMECONTROLLER))
        controllers = std::make_unique<SdlEventReader>();
    SDL_PumpEvents();
    SDL_Event event;
    // Only controller events are taken out here; the range runs from axis motion through buttons
    // and devices added or removed to remapping.
    while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_CONTROLLERAXISMOTION, SDL_CONTROLLERDEVICEREMAPPED) > 0)
        if (controllers)
            controllers->Read(event, events);
    // The hidden window's own events mean nothing here, and would pile up.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
}

bool HeadlessPlatform::OpenControllers()
{
    if (controllersOpen)
        return true;
    KeepSignals();
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
    {
        Log::Error(fmt::format("Game controllers cannot be opened ({})", SDL_GetError()));
        return false;
    }
    controllersOpen = true;
    return true;
}

void HeadlessPlatform::Resize(Vector2Int size)
{
    // Even a call that keeps the size marks it as chosen, so that Open leaves it alone, but it
    // announces nothing.
    size = glm::max(size, Vector2Int(1, 1));
    sized = true;
    if (size == screenSize)
        return;
    screenSize = size;
    if (renderer)
    {
        SDL_SetWindowSize(window, size.x, size.y);
        MakeScreenTarget();
    }
    DeviceEvent resized;
    resized.kind = DeviceEvent::Kind::Resized;
    resized.size = size;
    Inject(resized);
}

Rect HeadlessPlatform::SafeArea() const
{
    if (safeArea)
        return *safeArea;
    return {0, 0, static_cast<float>(screenSize.x), static_cast<float>(screenSize.y)};
}

ScreenOrientation HeadlessPlatform::Orientation() const
{
    if (orientation)
        return *orientation;
    return screenSize.y > screenSize.x ? ScreenOrientation::Portrait : ScreenOrientation::LandscapeLeft;
}

void HeadlessPlatform::SetDisplayModes(std::vector<DisplayMode> modes)
{
    displayModes = std::move(modes);
}

DisplayMode HeadlessPlatform::CurrentDisplayMode() const
{
    // With an empty list the mode is 0x0, and SetScreenMode refuses every size.
    return displayModes.empty() ? DisplayMode{} : displayModes.front();
}

void HeadlessPlatform::SetScreenMode(int width, int height, bool full)
{
    // The refresh rate plays no part in the match.
    const bool known = std::any_of(displayModes.begin(), displayModes.end(), [&](const DisplayMode& mode) {
        return mode.width == width && mode.height == height;
    });
    if (!known)
    {
        Log::Warning(fmt::format("The display has no mode of {}x{}: the screen stays as it is", width, height));
        return;
    }
    fullscreen = full;
    Resize({width, height});
}

SDL_Renderer* HeadlessPlatform::Renderer()
{
    // A failure is remembered, so later calls neither try again nor repeat the error.
    if (!renderer && !rendererFailed && !MakeRenderer())
    {
        rendererFailed = true;
        Log::Error(fmt::format("Nothing can be drawn without a display: {}", SDL_GetError()));
    }
    return renderer;
}

bool HeadlessPlatform::MakeRenderer()
{
    // Renders through OpenGL with no display. SDL's software renderer is no stand-in: it fails on textured geometry.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    KeepSignals();
    const bool initialised = SdlVideo::Open();
    // The driver is chosen while video starts, so the override is lifted straight after, on
    // failure too.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (!initialised)
        return false;
    // Set before the window is made, so that the destructor closes video even if a later step
    // fails.
    videoOpen = true;
    window = SDL_CreateWindow("", 0, 0, screenSize.x, screenSize.y, SDL_WINDOW_HIDDEN);
    if (!window)
        return false;
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    return renderer && MakeScreenTarget();
}

bool HeadlessPlatform::MakeScreenTarget()
{
    // The window's surface keeps the size it was made with, so the screen is a texture that follows Resize.
    SDL_Texture* old = screen;
    screen =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, screenSize.x, screenSize.y);
    // The new texture is made before the old one is given up, so a failure leaves the old screen
    // in use.
    if (!screen)
    {
        screen = old;
        Log::Error(fmt::format("The screen cannot be made {}x{} ({})", screenSize.x, screenSize.y, SDL_GetError()));
        return false;
    }
    if (!old || SDL_GetRenderTarget(renderer) == old)
        SDL_SetRenderTarget(renderer, screen);
    if (old)
        SDL_DestroyTexture(old);
    return true;
}

} // namespace Engine
