#pragma once

#include "porting/core/Vocabulary.h"

/// When the framework's main cursor shows, and where its simulated cursor is parked.
namespace Kestrum::Utils::OvixCursor
{

/// Allows the main cursor with a mouse, keys or a pad unless something asked to hide it, never on a touch screen.
/// Whether it is allowed now; false without the framework's settings or cursor manager.
bool SetCursorVisibilityAsAppropriate();
/// With keys or a pad and cursor parking on, moves the simulated cursor to the park point while a pausing menu is on,
/// or when forced.
void ParkSimulatedCursorIfNeeded(bool force);

/// Requests to hide the main cursor, by any key; the cursor stays hidden while one is held.
namespace CursorHideRequest
{

/// True when the key was new.
bool Add(const void* key, bool updateCursorVisibility);
/// True when the key was held.
bool Remove(const void* key, bool updateCursorVisibility);
bool Contains(const void* key);
int Count();

} // namespace CursorHideRequest

} // namespace Kestrum::Utils::OvixCursor
