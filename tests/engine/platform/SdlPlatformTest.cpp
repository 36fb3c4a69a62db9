/*
 * Runs the platform layer against real SDL: the data folder and the refusal to open are tried
 * without a window, and the window, its modes, events and renderer on the offscreen driver.
 * Environment variables steer both halves, so they are set before the platform is opened or asked,
 * and put back when the test ends. Log messages are gathered through a subscription made before
 * the call under test, which lets a test count what was reported.
 */
#include "engine/platform/SdlPlatform.h"
#include "engine/core/Log.h"
#include "engine/scene/Application.h"

#include <SDL.h>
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
    // Walks the saved values, where an empty optional means that the variable did not exist, so it
    // is removed again and not left behind as an empty string.
    ~Environment()
    {
        for (const auto& [name, value] : saved)
            value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
    }

    void Set(const std::string& name, const char* value)
    {
        // Only the first change of a name records the old value. A second one, as in the loop over
        // XDG_DATA_HOME below, would otherwise save the test's own value and restore that.
        if (!saved.contains(name))
        {
            const char* old = std::getenv(name.c_str());
            // The text is copied because the pointer from getenv may no longer hold it once setenv
            // or unsetenv has run.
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
    // The XDG rules ask for an absolute path: a relative one is ignored, and an empty one counts
    // as unset. Those three cases fall back to .local/share under HOME.
    const Case cases[] = {
        {"/srv/games/share", "/srv/games/share"},
        {"relative/share", "/home/player/.local/share"},
        {"", "/home/player/.local/share"},
        {nullptr, "/home/player/.local/share"},
    };
    Environment environment;
    // A fixed HOME makes the fallback the same on every machine.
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
    // All three must go: the first two lead SDL to an X11 or Wayland display, and the third could
    // name a driver that opens without either.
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
    // Stops the test here when nothing was logged, since the next line reads the first entry.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], HasSubstr("No display"));
    EXPECT_EQ(platform.Renderer(), nullptr);
}

namespace
{

/// The real platform on SDL's offscreen driver, which stands for a display of 1024x768 that nobody sees.
class SdlPlatformOffscreen : public testing::Test
{
protected:
    SdlPlatformOffscreen()
    {
        // The members, the platform among them, are built before this body runs, so the driver is
        // named after the platform exists but before a test opens it.
        environment.Set("SDL_VIDEODRIVER", "offscreen");
        listening = Log::OnMessage.Subscribe([this](Log::Level level, std::string_view message, Ref<Object>) {
            // Info is left out, so an empty list means that nothing worse was reported.
            if (level != Log::Level::Info)
                messages.emplace_back(message);
        });
    }

    std::vector<DeviceEvent> Poll()
    {
        std::vector<DeviceEvent> events;
        platform.PollEvents(events);
        return events;
    }

    // Members are destroyed from the last to the first: the platform goes while the list and the
    // driver variable still stand, and the environment is restored at the very end.
    Environment environment;
    std::vector<std::string> messages;
    Subscription listening;
    SdlPlatform platform;
};

} // namespace

TEST_F(SdlPlatformOffscreen, OpensAWindowOfTheGamesSizeThatFitsTheDisplay)
{
    ASSERT_TRUE(platform.Open(GameSettings{.windowWidth = 640, .windowHeight = 480}));
    EXPECT_EQ(platform.ScreenSize(), Vector2Int(640, 480));
    EXPECT_EQ(platform.SafeArea(), (Rect{0, 0, 640, 480}));
    EXPECT_FALSE(platform.IsFullscreen());
    EXPECT_TRUE(platform.DrawsEveryFrame());
    EXPECT_TRUE(platform.OpensSoundDevice());

    const std::vector<DisplayMode> modes = platform.DisplayModes();
    ASSERT_FALSE(modes.empty());
    // The largest mode comes first, and here it is as wide as the display itself.
    EXPECT_EQ(modes.front().width, platform.CurrentDisplayMode().width);
    EXPECT_TRUE(std::is_sorted(modes.begin(), modes.end(), [](const DisplayMode& a, const DisplayMode& b) {
        return a.width * a.height > b.width * b.height;
    }));
    EXPECT_TRUE(messages.empty());
}

TEST_F(SdlPlatformOffscreen, AWindowLargerThanTheDisplayIsMadeToFit)
{
    ASSERT_TRUE(platform.Open(GameSettings{.windowWidth = 5000, .windowHeight = 300}));
    const DisplayMode display = platform.CurrentDisplayMode();
    // Each side is fitted by itself: 5000 is cut to the display's width, while 300 fits and stays.
    EXPECT_EQ(platform.ScreenSize(), Vector2Int(display.width, 300));
}

TEST_F(SdlPlatformOffscreen, ASizeTheDisplayLacksIsRefusedAndAKnownOneIsTakenAndAnnounced)
{
    ASSERT_TRUE(platform.Open(GameSettings{.windowWidth = 640, .windowHeight = 480}));
    // Drops the events of opening, so that a Resized event found later comes from the change of
    // mode.
    Poll();

    platform.SetScreenMode(333, 222, false);
    EXPECT_EQ(platform.ScreenSize(), Vector2Int(640, 480));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_THAT(messages[0], HasSubstr("333x222"));

    // The list runs from large to small, so this is the smallest mode.
    const DisplayMode mode = platform.DisplayModes().back();
    platform.SetScreenMode(mode.width, mode.height, false);
    EXPECT_EQ(platform.ScreenSize(), Vector2Int(mode.width, mode.height));
    const std::vector<DeviceEvent> events = Poll();
    // Other events may come along with the resize, so one match is enough.
    EXPECT_TRUE(std::any_of(events.begin(), events.end(), [&](const DeviceEvent& event) {
        return event.kind == DeviceEvent::Kind::Resized && event.size == Vector2Int(mode.width, mode.height);
    }));
}

TEST_F(SdlPlatformOffscreen, ItsRendererIsAcceleratedAndMadeOnce)
{
    ASSERT_TRUE(platform.Open(GameSettings{.windowWidth = 64, .windowHeight = 32}));
    SDL_Renderer* renderer = platform.Renderer();
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(platform.Renderer(), renderer);
    SDL_RendererInfo info;
    ASSERT_EQ(SDL_GetRendererInfo(renderer, &info), 0);
    EXPECT_NE(info.flags & SDL_RENDERER_ACCELERATED, 0u) << info.name;
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    EXPECT_EQ(Vector2Int(width, height), Vector2Int(64, 32));
}
