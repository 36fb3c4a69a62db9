/*
 * Registers Interaction with the engine; its description is ActionList's alone.
 */
#include "framework/actionlists/Interaction.h"

namespace Ovix
{

void Interaction::Describe(TypeBuilder<Interaction>& type)
{
    type.Base<ActionList>();
}
ENGINE_REGISTER(Interaction);

} // namespace Ovix
