#pragma once

#include "engine/platform/HeadlessPlatform.h"
#include "framework/core/StateHandler.h"
#include "framework/core/VaraZirizev.h"
#include "tests/support/EngineTest.h"

/// The sample's items, by their IDs in its inventory manager.
enum SampleItem
{
    Rope = 1,
    Hook = 2,
    Chart = 3,
    Notebook = 4,
    Wick = 5,
    Coin = 6,
    OilLamp = 7,
    Matches = 8,
    Grapple = 9,
    OilTin = 10,
};

/// The sample's content with the harbour as its first scene, so that a test begins on the quay rather than on the
/// splash and the main menu. The other scenes keep their numbers, the lighthouse's among them, by which the harbour
/// knows where the sailor came from.
inline void CopySampleFromTheHarbour(EngineTest& test)
{
    test.CopyContent("sample");
    test.PatchContent(
        "game.json",
        R"({"scenes": ["Harbour", "MainMenu", "Splash", "Lighthouse", "Intro", "Boathouse", "LampRoom"]})");
}

/// The game started from the harbour, and played on until the dusk cutscene has ended and the sailor stands ready.
inline void StartOnTheQuay(EngineTest& test)
{
    CopySampleFromTheHarbour(test);
    test.Start();
    ASSERT_TRUE(test.RunUntil([] {
        return Ovix::VaraZirizev::GetStateHandler()->GetGameState() == Ovix::GameState::Normal;
    })) << "the dusk cutscene ends";
    test.RunFor(0.5f);
}

/// A tap of one finger at a screen point (pixels from the bottom left): down in one frame, up in the next, and two more
/// frames for what it sets off to begin.
inline void TapScreen(EngineTest& test, Engine::Vector2 screen)
{
    for (const Engine::TouchPhase phase : {Engine::TouchPhase::Began, Engine::TouchPhase::Ended})
    {
        test.Device().Inject(
            {.kind = Engine::DeviceEvent::Kind::Touch, .position = screen, .finger = 1, .phase = phase});
        test.RunFrame();
    }
    test.RunFrames(2);
}

/// A finger pressed on `from`, rested a moment as a player's does, slid in steps to `to` and lifted there, and three
/// more frames for what it sets off to begin.
inline void DragScreen(EngineTest& test, Engine::Vector2 from, Engine::Vector2 to)
{
    constexpr int steps = 8;
    const auto touch = [&](Engine::TouchPhase phase, Engine::Vector2 screen) {
        test.Device().Inject(
            {.kind = Engine::DeviceEvent::Kind::Touch, .position = screen, .finger = 1, .phase = phase});
        test.RunFrame();
    };
    touch(Engine::TouchPhase::Began, from);
    touch(Engine::TouchPhase::Moved, from);
    touch(Engine::TouchPhase::Moved, from);
    for (int step = 1; step <= steps; ++step)
        touch(Engine::TouchPhase::Moved, from + (to - from) * (float(step) / steps));
    touch(Engine::TouchPhase::Ended, to);
    test.RunFrames(3);
}
