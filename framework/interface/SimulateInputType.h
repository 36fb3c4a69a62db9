#pragma once

namespace Ovix
{

/// Whether a named input is a button or an axis.
enum class SimulateInputType
{
    Button = 0,
    Axis = 1,
};

} // namespace Ovix
