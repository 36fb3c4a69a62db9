#pragma once

namespace Ovix
{

/// Whose items an inventory action works on: a chosen player only while players may switch and keep items of their
/// own, otherwise the active player.
class InventoryTarget
{
public:
    /// The chosen player's ID when the settings honour it, else -1 for the active player.
    static int PlayerID(bool setPlayer, int playerID);
    /// Whether `playerID` (from PlayerID) names a player other than the one being played.
    static bool IsOtherPlayer(int playerID);
};

} // namespace Ovix
