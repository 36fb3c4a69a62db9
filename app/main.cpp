#include "engine/core/Log.h"
#include "engine/platform/SdlPlatform.h"
#include "engine/scene/Application.h"

#include <fmt/format.h>

#include <cstdlib>
#include <filesystem>

namespace
{

/// The game's data sits in a folder named `content` beside the program, wherever it is started from.
std::filesystem::path ContentFolder()
{
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        return {};
    return program.parent_path() / "content";
}

} // namespace

int main(int argumentCount, char**)
{
    if (argumentCount > 1)
        Engine::Log::Warning("The game takes no options; the ones given are ignored");

    const std::filesystem::path content = ContentFolder();
    std::error_code error;
    if (content.empty() || !std::filesystem::is_directory(content, error))
    {
        Engine::Log::Error(
            fmt::format("No game to play: {} is not a folder", content.empty() ? "content" : content.string()));
        return 1;
    }

    Engine::SdlPlatform platform;
    const std::unique_ptr<Engine::Application> application = Engine::Application::Create(platform, content.string());
    if (!application)
        return 1;
    if (!application->LoadFirstScene())
    {
        Engine::Log::Error(fmt::format("No first scene to start the game with in {}", content.string()));
        return 1;
    }
    // For measuring start-up and memory against a bare window (scripts/bench): the process ends, without its
    // shutdown, once that many frames are shown.
    const char* quitAfter = std::getenv("OVIX_QUIT_AFTER_FRAMES");
    const long framesToShow = quitAfter ? std::strtol(quitAfter, nullptr, 10) : 0;
    for (long frame = 1; !Engine::Application::IsQuitting(); ++frame)
    {
        application->RunFrame();
        if (framesToShow > 0 && frame >= framesToShow)
            std::_Exit(0);
        platform.WaitForNextFrame();
    }
    return 0;
}
