#pragma once

/// Whether the player has a game to continue, and which: the save written last.
namespace Kestrum::Utils::SaveGames
{

inline constexpr int NOT_EXISTS = -1;

/// Gathers the save files again and answers the ID of the one written last, as the player's options record it; when
/// that one is gone or unknown, the first autosave among them; else NOT_EXISTS.
int GetLatestSavedGameID();
bool IsAnySavedGameExists();

} // namespace Kestrum::Utils::SaveGames
