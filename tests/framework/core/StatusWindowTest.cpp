/*
 * Feeds mouse events to a running engine and checks how the StatusBox window moves, when it is
 * shown and which skin it takes. A drawer component calls the window in each GUI pass, and the
 * window reads its visibility from the installed settings. Each injected event is followed by a
 * frame, since the window reacts only while it is being drawn.
 */
#include "tests/support/EngineTest.h"

#include "framework/core/SettingsManager.h"
#include "framework/core/StatusBox.h"
#include "framework/core/VaraZirizev.h"

#include "engine/assets/Assets.h"
#include "engine/platform/DeviceEvent.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/render/Capture.h"

using Ovix::StatusBox;

namespace
{

/// Draws the status window in every GUI pass, as the state handler does last.
class StatusDrawer : public Engine::Component
{
public:
    void OnGUI() override { StatusBox::DrawDebugWindow(); }
};

class StatusWindow : public EngineTest
{
protected:
    StatusWindow()
    {
        Start();
        settings = Engine::Assets::Create<Ovix::SettingsManager>();
        // Builds must be included for the window to show here; EditorOnly hides it, as a later
        // test checks.
        settings->showActiveActionLists = Ovix::DebugWindowDisplays::EditorAndBuild;
        Ovix::VaraZirizev::SetSettingsManager(settings);
        Add<StatusDrawer>("Drawer");
        RunFrame();
    }

    /// A mouse event at a point measured from the top left, as the window is.
    void Mouse(Engine::DeviceEvent::Kind kind, Engine::Vector2 fromTop, bool down = false)
    {
        Engine::DeviceEvent event;
        event.kind = kind;
        // Device positions count from the bottom, so y is turned over: on a screen 600 high, a
        // point 10 from the top is sent as 590.
        event.position = {fromTop.x, static_cast<float>(Device().ScreenSize().y) - fromTop.y};
        event.down = down;
        Device().Inject(event);
        RunFrame();
    }

    Engine::Ref<Ovix::SettingsManager> settings;
};

TEST_F(StatusWindow, TheTitleBarDragsTheWindowWhileTheButtonIsHeld)
{
    using Kind = Engine::DeviceEvent::Kind;
    const Engine::Rect start = StatusBox::WindowRect();
    // The press takes hold in the title bar. Moving from (100, 10) to (130, 60) then shifts the
    // window by the same 30 and 50.
    Mouse(Kind::MouseButton, {100, 10}, true);
    Mouse(Kind::PointerMoved, {130, 60});
    EXPECT_EQ(StatusBox::WindowRect().x, start.x + 30);
    EXPECT_EQ(StatusBox::WindowRect().y, start.y + 50);

    Mouse(Kind::MouseButton, {130, 60}, false);
    // The button is up, so this move must leave the window where the drag put it.
    Mouse(Kind::PointerMoved, {200, 200});
    EXPECT_EQ(StatusBox::WindowRect().x, start.x + 30);

    // A press below the title bar does not take hold of the window.
    Mouse(Kind::MouseButton, {start.x + 100, start.y + 50 + 3 * StatusBox::lineHeight}, true);
    Mouse(Kind::PointerMoved, {300, 300});
    EXPECT_EQ(StatusBox::WindowRect().x, start.x + 30);
}

TEST_F(StatusWindow, NothingIsDrawnOrMovedUnlessTheSettingsShowItInBuilds)
{
    using Kind = Engine::DeviceEvent::Kind;
    settings->showActiveActionLists = Ovix::DebugWindowDisplays::EditorOnly;
    const Engine::Rect start = StatusBox::WindowRect();
    // The same press and move that drag the window when it is shown.
    Mouse(Kind::MouseButton, {100, 10}, true);
    Mouse(Kind::PointerMoved, {130, 60});
    EXPECT_EQ(StatusBox::WindowRect().x, start.x);
}

TEST(StatusWindowSkin, IsTakenFromTheResourcesWhenTheGameHasOne)
{
    class SkinnedWindow : public EngineTest
    {
    public:
        // TestBody is pure virtual in the test base class, so an object made by hand needs one,
        // even if empty.
        void TestBody() override {}
    } game;
    // Written before Start, so that the skin is among the resources when the game comes up.
    game.WriteContent("resources/SceneManagerSkin.json",
                      R"({"type": "GuiSkin", "window": {"backgroundColor": "#ff0000"}, "label": {"fontSize": 11}})");
    game.Start();
    const auto settings = Engine::Assets::Create<Ovix::SettingsManager>();
    settings->showActiveActionLists = Ovix::DebugWindowDisplays::EditorAndBuild;
    Ovix::VaraZirizev::SetSettingsManager(settings);
    game.Add<StatusDrawer>("Drawer");
    game.RunFrame();

    // Below the title bar, in the margin beside the lines.
    const Engine::CapturedImage image = Engine::Capture::Frame();
    const Engine::Rect window = StatusBox::WindowRect();
    // Two pixels in from the right edge and two below the first line's height, where the
    // background shows and no text does.
    const Engine::Color frame =
        image.At(static_cast<int>(window.XMax()) - 2, static_cast<int>(window.y + StatusBox::lineHeight + 2));
    EXPECT_GT(frame.r, 0.9f);
    EXPECT_LT(frame.g, 0.1f);
}

} // namespace
