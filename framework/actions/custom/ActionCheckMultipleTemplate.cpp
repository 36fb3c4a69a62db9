/*
 * Names and registers a blank many-way check, whose Describe lists only the base type and so has
 * to grow with any new stored field.
 */
#include "framework/actions/custom/ActionCheckMultipleTemplate.h"

namespace Ovix
{

ActionCheckMultipleTemplate::ActionCheckMultipleTemplate()
    : ActionCheckMultiple(ActionCategory::Custom, "Check multiple template",
                          "This is a blank 'Check multiple' Action template.")
{}

void ActionCheckMultipleTemplate::Describe(TypeBuilder<ActionCheckMultipleTemplate>& type)
{
    type.Base<ActionCheckMultiple>();
}
ENGINE_REGISTER(ActionCheckMultipleTemplate);

} // namespace Ovix
