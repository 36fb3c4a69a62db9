/*
 * Registers Cutscene with the engine, described as an ActionList without added fields.
 */
#include "framework/actionlists/Cutscene.h"

namespace Ovix
{

void Cutscene::Describe(TypeBuilder<Cutscene>& type)
{
    type.Base<ActionList>();
}
ENGINE_REGISTER(Cutscene);

} // namespace Ovix
