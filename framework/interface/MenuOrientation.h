#pragma once

namespace Ovix
{

/// Whether a row of things runs across or down.
enum class MenuOrientation
{
    Horizontal = 0,
    Vertical = 1,
};

} // namespace Ovix
