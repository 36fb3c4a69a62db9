/*
 * Registers the base type of state behaviours, which has no fields of its own.
 */
#include "engine/animation/StateMachineBehaviour.h"

namespace Engine
{

void StateMachineBehaviour::Describe(TypeBuilder<StateMachineBehaviour>&) {}
ENGINE_REGISTER(StateMachineBehaviour);

} // namespace Engine
