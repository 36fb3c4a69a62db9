#pragma once

namespace Ovix
{

/// What the player may do at the moment; derived by the state handler each time it is asked.
enum class GameState
{
    Normal = 0,
    Cutscene = 1,
    DialogOptions = 2,
    Paused = 3,
};

} // namespace Ovix
