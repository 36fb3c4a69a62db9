/*
 * Drives a platform that has no real window or clock and checks what a game would see of it. The
 * fixture opens the device at 320 by 200; the tests then inject events, resize the screen, advance
 * time or attach a virtual joystick, and read the outcome from the device's state, from the next
 * poll or from the pixels drawn. State such as the screen size changes at once, whereas the
 * matching event waits for the poll. Log messages are gathered alongside, so a refused request can
 * be recognised by its warning.
 */
#include "engine/platform/HeadlessPlatform.h"
#include "engine/core/Log.h"
#include "engine/scene/Application.h"

#include <SDL.h>
#include <cstring>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace
{

class HeadlessPlatformTest : public testing::Test
{
protected:
    // Listening starts before the device is opened, so messages logged while opening are caught as
    // well.
    HeadlessPlatformTest()
    {
        // Whatever is not Info counts as a warning here, errors included, so an empty list of
        // warnings also means that no error was logged.
        listening = Log::OnMessage.Subscribe([this](Log::Level level, std::string_view message, Ref<Object>) {
            (level == Log::Level::Info ? infos : warnings).emplace_back(message);
        });
        device.Open(settings);
    }

    // Starts from an empty list, so the result holds just what this poll delivered, and a second
    // call shows whether anything was left over.
    std::vector<DeviceEvent> Poll()
    {
        std::vector<DeviceEvent> events;
        device.PollEvents(events);
        return events;
    }

    GameSettings settings{.windowWidth = 320, .windowHeight = 200};
    HeadlessPlatform device{"/nowhere"};
    std::vector<std::string> warnings, infos;
    // Declared last and so destroyed first, before the lists that its callback writes to.
    Subscription listening;
};

// Reads back one pixel, with its bytes in memory in the order red, green, blue, alpha. The 4 is
// the length of a row in bytes. A failed read fails the test and gives 0.
std::uint32_t PixelAt(SDL_Renderer* renderer, int x, int y)
{
    std::uint32_t pixel = 0;
    const SDL_Rect one{x, y, 1, 1};
    EXPECT_EQ(SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4), 0) << SDL_GetError();
    return pixel;
}

// Copies the bytes instead of shifting them together, so the number matches what PixelAt reads on
// machines of either byte order. Alpha is fixed at 255, fully opaque.
std::uint32_t Rgba(std::uint8_t r, std::uint8_t g, std::uint8_t b)
{
    const std::uint8_t bytes[4] = {r, g, b, 255};
    std::uint32_t pixel;
    std::memcpy(&pixel, bytes, 4);
    return pixel;
}

} // namespace

TEST_F(HeadlessPlatformTest, TheScreenTakesTheGamesWindowSizeAndIsSafeThroughout)
{
    EXPECT_EQ(device.ScreenSize(), Vector2Int(320, 200));
    EXPECT_EQ(device.SafeArea(), (Rect{0, 0, 320, 200}));
    device.SetSafeArea({0, 10, 320, 180});
    EXPECT_EQ(device.SafeArea(), (Rect{0, 10, 320, 180}));
    EXPECT_FALSE(device.DrawsEveryFrame());
    EXPECT_FALSE(device.OpensSoundDevice());
}

TEST_F(HeadlessPlatformTest, InjectedEventsAndAResizeArriveInTheNextPollInOrder)
{
    device.Inject({.kind = DeviceEvent::Kind::FocusLost});
    device.Resize({640, 480});
    EXPECT_EQ(device.ScreenSize(), Vector2Int(640, 480)) << "the screen changes at once";
    // Resizing makes the whole new screen the safe area.
    EXPECT_EQ(device.SafeArea(), (Rect{0, 0, 640, 480}));

    const std::vector<DeviceEvent> events = Poll();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].kind, DeviceEvent::Kind::FocusLost);
    EXPECT_EQ(events[1].kind, DeviceEvent::Kind::Resized);
    EXPECT_EQ(events[1].size, Vector2Int(640, 480));
    // A poll hands over its events once; the next one finds none.
    EXPECT_TRUE(Poll().empty());

    device.Resize({640, 480});
    EXPECT_TRUE(Poll().empty()) << "no event for a size that did not change";
}

TEST_F(HeadlessPlatformTest, TheClockMovesOnlyWhenAdvanced)
{
    EXPECT_EQ(device.Now(), 0);
    device.Advance(0.25);
    device.Advance(0.5);
    EXPECT_EQ(device.Now(), 0.75);
}

TEST_F(HeadlessPlatformTest, ScreenModesAreTakenOnlyAtASizeTheDisplayHas)
{
    // The first mode in the list becomes the current one.
    device.SetDisplayModes({{1920, 1080, 60}, {800, 600, 75}});
    EXPECT_EQ(device.CurrentDisplayMode(), (DisplayMode{1920, 1080, 60}));

    device.SetScreenMode(800, 600, true);
    EXPECT_TRUE(device.IsFullscreen());
    EXPECT_EQ(device.ScreenSize(), Vector2Int(800, 600));
    EXPECT_TRUE(warnings.empty());

    // No listed mode has this size, so the request is refused as a whole: the size stays, and so
    // does fullscreen, although false was passed.
    device.SetScreenMode(1000, 700, false);
    EXPECT_TRUE(device.IsFullscreen());
    EXPECT_EQ(device.ScreenSize(), Vector2Int(800, 600));
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_THAT(warnings[0], HasSubstr("1000x700"));
}

TEST_F(HeadlessPlatformTest, ItsRendererDrawsRealPixelsAtTheScreenSize)
{
    SDL_Renderer* renderer = device.Renderer();
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    EXPECT_EQ(device.Renderer(), renderer) << "made once";

    SDL_SetRenderDrawColor(renderer, 10, 200, 30, 255);
    SDL_RenderClear(renderer);
    // Covers x 300 to 319 and y 180 to 199, so its far corner is the very last pixel of the
    // screen. That pixel and the first one show that the drawing surface is exactly as large as
    // the screen.
    const SDL_Rect square{300, 180, 20, 20};
    SDL_SetRenderDrawColor(renderer, 250, 0, 100, 255);
    SDL_RenderFillRect(renderer, &square);
    EXPECT_EQ(PixelAt(renderer, 0, 0), Rgba(10, 200, 30));
    EXPECT_EQ(PixelAt(renderer, 319, 199), Rgba(250, 0, 100));

    device.Resize({640, 480});
    SDL_SetRenderDrawColor(renderer, 0, 0, 255, 255);
    SDL_RenderClear(renderer);
    int width = 0, height = 0;
    // The renderer draws into a texture, and the size of that texture has to follow the resize,
    // while the renderer obtained earlier stays usable.
    SDL_QueryTexture(SDL_GetRenderTarget(renderer), nullptr, nullptr, &width, &height);
    EXPECT_EQ(Vector2Int(width, height), Vector2Int(640, 480));
    EXPECT_EQ(PixelAt(renderer, 639, 479), Rgba(0, 0, 255));
    EXPECT_EQ(PixelAt(renderer, 0, 0), Rgba(0, 0, 255));
}

TEST_F(HeadlessPlatformTest, AVirtualJoystickArrivesAsAPad)
{
    ASSERT_TRUE(device.OpenControllers());
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(index, 0) << SDL_GetError();
    // SDL uses two numbers: the index is a place in the current device list, the instance id stays
    // with the device while it is attached. The events carry the id.
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(index);

    std::vector<DeviceEvent> events = Poll();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].kind, DeviceEvent::Kind::PadAdded);
    EXPECT_EQ(events[0].pad, id);
    EXPECT_FALSE(events[0].text.empty());

    // SDL finds a joystick by its id only once it is opened. Nothing here opens it, so the poll
    // above must have done so when it reported the pad.
    SDL_Joystick* joystick = SDL_JoystickFromInstanceID(id);
    ASSERT_NE(joystick, nullptr);
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_Y, 1);
    // SDL counts downwards as positive, so the lowest raw value is a stick pushed fully up.
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTY, -32768);
    events = Poll();
    // One poll may bring several events, so the tests look for a match anywhere in the list. The
    // list is captured by reference, and the later poll is searched through the same lambda.
    const auto has = [&](auto predicate) { return std::any_of(events.begin(), events.end(), predicate); };
    EXPECT_TRUE(has([&](const DeviceEvent& event) {
        return event.kind == DeviceEvent::Kind::PadButton && event.pad == id && event.padButton == PadButton::North &&
               event.down;
    }));
    EXPECT_TRUE(has([&](const DeviceEvent& event) {
        return event.kind == DeviceEvent::Kind::PadAxis && event.padAxis == PadAxis::LeftY && event.value == 1.f;
    })) << "a stick pushed up reads positive";

    SDL_JoystickDetachVirtual(index);
    events = Poll();
    EXPECT_TRUE(
        has([&](const DeviceEvent& event) { return event.kind == DeviceEvent::Kind::PadRemoved && event.pad == id; }));
}
