#include "engine/platform/HeadlessPlatform.h"
#include "engine/scene/Application.h"
#include "engine/scene/GameObject.h"
#include "framework/actionlists/ActionList.h"
#include "framework/core/EventManager.h"
#include "framework/core/StateHandler.h"
#include "framework/save/SaveSystem.h"
#include "tests/sample/SampleContent.h"
#include "tests/sample/SampleDriver.h"
#include "tests/sample/SampleDriverTest.h"

#include <iostream>
#include <malloc.h>

#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer's allocator serves every allocation, and counts what it holds here.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace
{

using Ovix::GameState;

/// The sample played by somebody who taps, drags, presses and resizes at random, pauses, saves and loads: nothing
/// is reported, no absent handle is used (either would fail the test through the fixture), the game can always be
/// brought back to play, and memory stays flat over many scene changes and loads.
class SampleCarelessPlayer : public SampleDriverTest
{
public:
    /// The slot that the driver keeps for itself: a game at play on the quay.
    static constexpr int soundSlot = 9;

    static GameState State() { return Ovix::VaraZirizev::GetStateHandler()->GetGameState(); }

    void Key(Engine::KeyCode key)
    {
        for (const bool down : {true, false})
        {
            Device().Inject({.kind = Engine::DeviceEvent::Kind::Key, .key = key, .down = down});
            RunFrame();
        }
    }

    /// Lets go of everything that a careless step may still hold.
    void LetGo()
    {
        Device().Inject({.kind = Engine::DeviceEvent::Kind::Touch,
                         .position = held,
                         .finger = 1,
                         .phase = Engine::TouchPhase::Ended});
        Device().Inject({.kind = Engine::DeviceEvent::Kind::MouseButton, .position = held, .button = 0, .down = false});
        if (pad)
            for (int button = 0; button <= int(Engine::PadButton::DPadRight); ++button)
                Device().SetVirtualPadButton(*pad, Engine::PadButton(button), false);
        RunFrames(2);
    }

    /// What a player does to get back to play: waits out what runs, leaves the menus with Escape, and, when that is
    /// not enough, loads the game he saved at play.
    bool BackToPlay()
    {
        LetGo();
        for (int attempt = 0; attempt < 2; ++attempt)
        {
            for (int step = 0; step < 40 && State() != GameState::Normal; ++step)
            {
                if (State() == GameState::Paused || State() == GameState::DialogOptions)
                    Key(Engine::KeyCode::Escape);
                RunFor(0.25f);
            }
            if (State() == GameState::Normal)
                return true;
            Load(soundSlot);
        }
        return State() == GameState::Normal;
    }

    /// One careless step; answers what it was, for the message of a failure.
    std::string Step(std::mt19937& random)
    {
        const Engine::Vector2Int screen = Device().ScreenSize();
        const auto somewhere = [&] {
            return Engine::Vector2(float(SampleDriver::Between(random, -20, screen.x + 20)),
                                   float(SampleDriver::Between(random, -20, screen.y + 20)));
        };
        using Kind = Engine::DeviceEvent::Kind;
        switch (SampleDriver::Between(random, 0, 13))
        {
        case 0:
        case 1:
        case 2:
        {
            held = somewhere();
            for (const Engine::TouchPhase phase : {Engine::TouchPhase::Began, Engine::TouchPhase::Ended})
            {
                Device().Inject({.kind = Kind::Touch, .position = held, .finger = 1, .phase = phase});
                RunFrame();
            }
            return "a tap";
        }
        case 3:
        case 4:
        {
            const Engine::Vector2 from = somewhere();
            const Engine::Vector2 to = somewhere();
            const int steps = SampleDriver::Between(random, 1, 12);
            Device().Inject({.kind = Kind::Touch, .position = from, .finger = 1, .phase = Engine::TouchPhase::Began});
            RunFrame();
            for (int step = 1; step <= steps; ++step)
            {
                held = from + (to - from) * (float(step) / float(steps));
                Device().Inject(
                    {.kind = Kind::Touch, .position = held, .finger = 1, .phase = Engine::TouchPhase::Moved});
                RunFrame();
            }
            if (SampleDriver::Between(random, 0, 5) > 0)
                Device().Inject({.kind = Kind::Touch, .position = to, .finger = 1, .phase = Engine::TouchPhase::Ended});
            RunFrame();
            return "a drag";
        }
        case 5:
        {
            held = somewhere();
            const int button = SampleDriver::Between(random, 0, 2);
            Device().Inject({.kind = Kind::PointerMoved, .position = held});
            for (const bool down : {true, false})
            {
                Device().Inject({.kind = Kind::MouseButton, .position = held, .button = button, .down = down});
                RunFrame();
            }
            return "a click";
        }
        case 6:
        {
            static constexpr Engine::KeyCode keys[] = {
                Engine::KeyCode::Escape, Engine::KeyCode::Space, Engine::KeyCode::Return, Engine::KeyCode::Tab,
                Engine::KeyCode::I,      Engine::KeyCode::S,     Engine::KeyCode::W,      Engine::KeyCode::Alpha1};
            Key(keys[std::size_t(SampleDriver::Between(random, 0, std::size(keys) - 1))]);
            return "a key";
        }
        case 7:
        case 8:
        {
            if (!pad)
                pad = Device().AttachVirtualPad();
            const auto button = Engine::PadButton(SampleDriver::Between(random, 0, int(Engine::PadButton::DPadRight)));
            if (SampleDriver::Between(random, 0, 3) == 0)
                Device().SetVirtualPadAxis(*pad, Engine::PadAxis(SampleDriver::Between(random, 0, 1)),
                                           float(SampleDriver::Between(random, -100, 100)) / 100);
            for (const bool down : {true, false})
            {
                Device().SetVirtualPadButton(*pad, button, down);
                RunFrames(SampleDriver::Between(random, 1, 3));
            }
            return "a pad press";
        }
        case 9:
        {
            if (pad && SampleDriver::Between(random, 0, 1))
            {
                Device().DetachVirtualPad(*pad);
                pad.reset();
                RunFrame();
                return "a pad pulled out";
            }
            const bool focus = SampleDriver::Between(random, 0, 1);
            Device().Inject({.kind = focus ? Kind::FocusLost : Kind::Paused});
            RunFrames(SampleDriver::Between(random, 1, 5));
            Device().Inject({.kind = focus ? Kind::FocusGained : Kind::Resumed});
            RunFrame();
            return "a pause of the device";
        }
        case 10:
        {
            static constexpr Engine::Vector2Int sizes[] = {
                {1280, 720}, {800, 600}, {2400, 1080}, {720, 1280}, {64, 48}};
            Device().Resize(sizes[std::size_t(SampleDriver::Between(random, 0, std::size(sizes) - 1))]);
            RunFrame();
            return "a resize";
        }
        case 11:
        {
            const int slot = SampleDriver::Between(random, 1, 3);
            Save(slot);
            return "a save to slot " + std::to_string(slot);
        }
        case 12:
        {
            const int slot = SampleDriver::Between(random, 1, 3);
            Load(slot);
            return "a load of slot " + std::to_string(slot);
        }
        default: RunFrames(SampleDriver::Between(random, 1, 60)); return "a wait";
        }
    }

    std::optional<int> pad;
    Engine::Vector2 held{};
};

/// Bytes that the program's allocator holds for it.
std::size_t Allocated()
{
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

TEST_F(SampleCarelessPlayer, RandomTapsDragsPressesPausesResizesSavesAndLoads_ReportNothingAndPlayAlwaysComesBack)
{
    StartAtNightfall();
    ASSERT_EQ(Save(soundSlot), true);
    std::mt19937 random(SampleDriver::Seed());
    const int steps = SampleDriver::Rounds(300);
    std::string last;
    for (int step = 0; step < steps; ++step)
    {
        last = Step(random);
        if (Engine::Application::IsQuitting())
        {
            // The player found the way out: he starts the game again.
            Stop();
            Start();
            Load(soundSlot);
        }
        if (step % 50 == 49)
        {
            ASSERT_TRUE(BackToPlay()) << "after step " << step << ", " << last;
        }
        TakeWarnings();
        TakeInfos();
    }
    EXPECT_TRUE(BackToPlay()) << "after " << last;
    TakeWarnings();
    std::cout << steps << " careless steps in " << FramesRun() << " frames\n";
}

TEST_F(SampleCarelessPlayer, MemoryStaysFlatOverManySceneChangesAndLoads)
{
    StartAtNightfall();
    ASSERT_EQ(Save(1), true);
    // The boathouse, along the pier past the signpost, saved in slot 2, so that every load changes the scene.
    const Engine::Ref<Engine::GameObject> signpost = Engine::GameObject::Find("UseSignpost");
    ASSERT_TRUE(signpost && signpost->GetComponent<Ovix::ActionList>());
    signpost->GetComponent<Ovix::ActionList>()->Interact();
    ASSERT_TRUE(RunUntil([] { return Engine::Scenes::Active()->Name() == "Boathouse"; }, 20));
    ASSERT_TRUE(RunUntil(&AtPlay, 10));
    ASSERT_EQ(Save(2), true);

    const int loads = SampleDriver::Rounds(60);
    const int warmUp = std::min(20, loads / 3);
    std::size_t settled = 0;
    for (int load = 0; load < loads; ++load)
    {
        if (load == warmUp)
            settled = Allocated();
        ASSERT_EQ(Load(1 + load % 2), true) << "load " << load;
        RunFrames(3);
        TakeWarnings();
        TakeInfos();
    }
    const std::size_t growth = Allocated() > settled ? Allocated() - settled : 0;
    std::cout << loads << " loads, each a change of scene: " << growth / 1024 << " KiB more held than after " << warmUp
              << "\n";
    // The assets written inside the scenes' objects once stayed for good, some 750 bytes a load: 40 loads showed it.
    EXPECT_LT(growth, std::size_t{16} << 10);
}

} // namespace
