#pragma once

/// Requests to the platform's store.
namespace Kestrum::Utils::Social
{

/// Asks the store to let the player rate the game; this platform has no such request, so it does nothing.
void RequestStoreReview();

} // namespace Kestrum::Utils::Social
