#pragma once

#include "porting/core/LongPressEventType.h"
#include "porting/core/Vocabulary.h"
#include "porting/core/input/EventProducer.h"

namespace Kestrum::InputSystem
{

struct LongPressPointerData
{
    /// Pixels.
    Vector2 screenPosition{};
    /// The touch was over a UI element.
    bool isOnUI = false;
    /// Scaled game time in seconds.
    float time = 0;
};

struct LongPressEventData
{
    LongPressEventType type = LongPressEventType::Press;
    /// The end time less the start time.
    float duration = 0;
    LongPressPointerData start;
    LongPressPointerData end;
};

/// Finds long presses of the first touch on a touch screen: a touch held still for the minimum time raises Press while
/// held, and its release Tap. It runs on scaled time, so it stands still while the game is paused.
class LongPress final : public EventProducer
{
public:
    bool _enabledOnMobile = true;
    /// Kept, but not consulted.
    bool _enabledOnOthers = true;
    /// Seconds.
    float _longPressMinTime = 1;
    /// Pixels.
    float _dragDropThreshold = 16;
    LongPressEventData _longPressData;
    LongPressEventData _longTapData;

    void Initialize() override;
    void Update() override;

private:
    void Emit(LongPressEventData& data, Vector2 position, bool onUi, float now);
};

} // namespace Kestrum::InputSystem
