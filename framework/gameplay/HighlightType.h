#pragma once

namespace Ovix
{

/// How a highlight changes: on, off, one pulse or pulsing until told otherwise.
enum class HighlightType
{
    Enable = 0,
    Disable = 1,
    PulseOnce = 2,
    PulseContinually = 3,
};

} // namespace Ovix
