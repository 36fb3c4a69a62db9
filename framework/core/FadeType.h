#pragma once

namespace Ovix
{

/// The direction of a timed fade: of a sound, fadeIn brings it up; of the view, fadeIn uncovers it.
enum class FadeType
{
    fadeIn = 0,
    fadeOut = 1,
};

} // namespace Ovix
