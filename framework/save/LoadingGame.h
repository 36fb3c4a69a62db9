#pragma once

namespace Ovix
{

/// What the next scene start has to do about a loaded game.
enum class LoadingGame
{
    No = 0,
    InSameScene = 1,
    InNewScene = 2,
    JustSwitchingPlayer = 3,
};

} // namespace Ovix
