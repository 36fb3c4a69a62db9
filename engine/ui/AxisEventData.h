#pragma once

#include "engine/core/Math.h"
#include "engine/ui/BaseEventData.h"

namespace Engine
{

/// The four ways that navigation moves.
enum class MoveDirection
{
    Left = 0,
    Up = 1,
    Right = 2,
    Down = 3,
    None = 4,
};

/// A navigation move from the keyboard or a pad.
class AxisEventData : public BaseEventData
{
public:
    using BaseEventData::BaseEventData;

    /// The raw axes, up and right positive.
    Vector2 moveVector{};
    MoveDirection moveDir = MoveDirection::None;

    void Reset() override
    {
        BaseEventData::Reset();
        moveVector = {};
        moveDir = MoveDirection::None;
    }
};

} // namespace Engine
