#pragma once

namespace Ovix
{

/// The kinds of quick-time event.
enum class QTEType
{
    SingleKeypress = 0,
    HoldKey = 1,
    ButtonMash = 2,
    SingleAxis = 3,
    ThumbstickRotation = 4,
};

} // namespace Ovix
