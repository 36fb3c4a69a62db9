// The yardstick of the windowed figures: the least program that shows a window as the game does, with SDL's
// accelerated renderer at 1280 x 720, clearing and presenting it every frame. OVIX_QUIT_AFTER_FRAMES=n ends it, as it
// ends the game, once n frames are shown.
#include <SDL.h>

#include <cstdlib>

int main(int, char**)
{
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        return 1;
    SDL_Window* window = SDL_CreateWindow("Bare window", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window)
        return 1;
    const Uint32 accelerated = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, accelerated | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer)
        renderer = SDL_CreateRenderer(window, -1, accelerated);
    if (!renderer)
        return 1;
    const char* asked = std::getenv("OVIX_QUIT_AFTER_FRAMES");
    const long quitAfter = asked ? std::strtol(asked, nullptr, 10) : 0;
    for (long frame = 1;; ++frame)
    {
        SDL_Event event;
        while (SDL_PollEvent(&event))
            if (event.type == SDL_QUIT)
                return 0;
        SDL_SetRenderDrawColor(renderer, 43, 58, 103, 255);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
        if (quitAfter > 0 && frame >= quitAfter)
            std::_Exit(0);
    }
}
