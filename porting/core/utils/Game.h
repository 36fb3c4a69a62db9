#pragma once

/// Starting the game afresh.
namespace Kestrum::Utils::Game
{

/// Runs the settings' start-new-game list from its first action; without one, warns and restarts the game into the
/// scene "Intro".
void StartNewGame();

} // namespace Kestrum::Utils::Game
