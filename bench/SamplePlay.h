#pragma once

#include "bench/BenchGame.h"

#include "engine/core/Math.h"
#include "engine/platform/DeviceEvent.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

/// The sample game, with its porting layer, played by touch on the stepped clock: the figures of the game that ships
/// are taken on it. It starts on the quay, as the tests of play do.
class SamplePlay
{
public:
    SamplePlay();
    ~SamplePlay();

    /// Up to play on the quay, after the dusk cutscene; false when the game did not come up.
    bool Start();
    BenchGame& Game() { return game; }

    void RunFrame() { game.RunFrame(); }
    void RunFrames(int count);
    void RunFor(float seconds);
    /// False when the condition does not come true within `limit` seconds of the stepped clock.
    bool RunUntil(const std::function<bool()>& condition, float limit = 30);
    bool RunUntilPlay(float limit = 30);

    void Tap(Engine::Vector2 screen);
    void Drag(Engine::Vector2 from, Engine::Vector2 to);
    /// Taps a place of the world, waits for what it sets off, then for play.
    bool TapAndWait(Engine::Vector2 world, const std::function<bool()>& done, bool backToPlay = true);

    static bool AtPlay();
    static std::string SceneName();
    static int Carried(int item);
    /// Where the item lies in the inventory bar; -1 when it is not carried.
    static int SlotOf(int item);
    static Engine::Vector2 OnScreen(Engine::Vector2 world);
    /// The middle of a menu's button or of slot `slot` of its list, as the player sees it; (0, 0) when it is missing.
    static Engine::Vector2 Button(std::string_view menu, std::string_view button);
    static Engine::Vector2 Slot(std::string_view menu, std::string_view list, int slot);
    /// The choice of the conversation that reads `label`, while it shows.
    static std::optional<Engine::Vector2> Choice(std::string_view label);
    bool Choose(std::string_view label);

private:
    void Touch(Engine::TouchPhase phase, Engine::Vector2 screen);

    BenchGame game;
};
