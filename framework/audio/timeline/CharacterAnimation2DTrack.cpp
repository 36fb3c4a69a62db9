/*
 * Registers a track type that adds no fields and no mixer to the engine's base track.
 */
#include "framework/audio/timeline/CharacterAnimation2DTrack.h"

namespace Ovix
{

void CharacterAnimation2DTrack::Describe(TypeBuilder<CharacterAnimation2DTrack>& type)
{
    type.Base<Engine::TrackAsset>();
}
ENGINE_REGISTER(CharacterAnimation2DTrack);

} // namespace Ovix
