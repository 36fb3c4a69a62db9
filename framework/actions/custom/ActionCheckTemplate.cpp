/*
 * Names and registers a blank two-way check; a new stored field would need its own entry in
 * Describe.
 */
#include "framework/actions/custom/ActionCheckTemplate.h"

namespace Ovix
{

ActionCheckTemplate::ActionCheckTemplate()
    : ActionCheck(ActionCategory::Custom, "Check template", "This is a blank 'Check' Action template.")
{}

void ActionCheckTemplate::Describe(TypeBuilder<ActionCheckTemplate>& type)
{
    type.Base<ActionCheck>();
}
ENGINE_REGISTER(ActionCheckTemplate);

} // namespace Ovix
