#include "engine/platform/SdlVideo.h"

#include <SDL.h>

namespace Engine::SdlVideo
{

bool Open()
{
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return false;
    // One more opening of each, never closed, keeps the driver loaded for the rest of the process: SDL would unload
    // the graphics library with the last window.
    [[maybe_unused]] static const int held = SDL_InitSubSystem(SDL_INIT_VIDEO) + SDL_GL_LoadLibrary(nullptr);
    return true;
}

void Close()
{
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

} // namespace Engine::SdlVideo
