#pragma once

/// Whether the player has a game to continue. Only the autosave counts.
namespace Kestrum::Utils::SaveGames
{

inline constexpr int NOT_EXISTS = -1;

/// Gathers the save files again and answers the save ID of the first autosave among them, else NOT_EXISTS.
int GetLatestSavedGameID();
bool IsAnySavedGameExists();

} // namespace Kestrum::Utils::SaveGames
