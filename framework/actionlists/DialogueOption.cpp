/*
 * Registers DialogueOption with the engine, adding no fields to ActionList's.
 */
#include "framework/actionlists/DialogueOption.h"

namespace Ovix
{

void DialogueOption::Describe(TypeBuilder<DialogueOption>& type)
{
    type.Base<ActionList>();
}
ENGINE_REGISTER(DialogueOption);

} // namespace Ovix
