#include "engine/platform/SdlPlatform.h"
#include "engine/core/Log.h"
#include "engine/scene/Application.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>

using namespace Engine;
using testing::HasSubstr;

namespace
{

/// Sets environment variables for one test and puts back what was there.
class Environment
{
public:
    ~Environment()
    {
        for (const auto& [name, value] : saved)
            value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
    }

    void Set(const std::string& name, const char* value)
    {
        if (!saved.contains(name))
        {
            const char* old = std::getenv(name.c_str());
            saved[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        value ? setenv(name.c_str(), value, 1) : unsetenv(name.c_str());
    }

private:
    std::map<std::string, std::optional<std::string>> saved;
};

} // namespace

TEST(SdlPlatform, KeepsThePlayersFilesUnderTheDataHomeOfTheBaseDirectories)
{
    struct Case
    {
        const char* xdgDataHome;
        const char* expected;
    };
    const Case cases[] = {
        {"/srv/games/share", "/srv/games/share"},
        {"relative/share", "/home/player/.local/share"},
        {"", "/home/player/.local/share"},
        {nullptr, "/home/player/.local/share"},
    };
    Environment environment;
    environment.Set("HOME", "/home/player");
    for (const Case& each : cases)
    {
        environment.Set("XDG_DATA_HOME", each.xdgDataHome);
        EXPECT_EQ(SdlPlatform().DataHome(), each.expected) << (each.xdgDataHome ? each.xdgDataHome : "(unset)");
    }
}

TEST(SdlPlatform, WithNoDisplayItSaysSoAndDoesNotOpen)
{
    Environment environment;
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"})
        environment.Set(name, nullptr);
    std::vector<std::string> errors;
    const Subscription listening =
        Log::OnMessage.Subscribe([&](Log::Level level, std::string_view message, Ref<Object>) {
            if (level == Log::Level::Error)
                errors.emplace_back(message);
        });

    SdlPlatform platform;
    EXPECT_FALSE(platform.Open(GameSettings{}));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], HasSubstr("No display"));
    EXPECT_EQ(platform.Renderer(), nullptr);
}
