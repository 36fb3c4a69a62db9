#pragma once

/// SDL's video, as both platforms open it. The first opening that succeeds in a process is held until the process
/// ends: setting up the graphics driver is costly, and unloading it loses memory that the driver never frees.
namespace Engine::SdlVideo
{

/// False, with SDL's error set, when there is no video to be had.
bool Open();
/// Ends one opening.
void Close();

} // namespace Engine::SdlVideo
