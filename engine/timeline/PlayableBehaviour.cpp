/*
 * Registers the base behaviour type, which describes no fields of its own.
 */
#include "engine/timeline/PlayableBehaviour.h"

namespace Engine
{

void PlayableBehaviour::Describe(TypeBuilder<PlayableBehaviour>&) {}
ENGINE_REGISTER(PlayableBehaviour);

} // namespace Engine
