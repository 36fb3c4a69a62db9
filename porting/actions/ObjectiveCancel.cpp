/*
 * Cancels one objective by ID and then has the menus recalculate, all in a single call with no
 * wait.
 */
#include "porting/actions/ObjectiveCancel.h"

#include "framework/core/VaraZirizev.h"
#include "framework/gameplay/RuntimeObjectives.h"
#include "framework/interface/Menu.h"
#include "framework/interface/PlayerMenus.h"

namespace Kestrum
{

ObjectiveCancel::ObjectiveCancel() : Action(Ovix::ActionCategory::Objective, "Cancel", "Make an objective inactive.") {}

void ObjectiveCancel::Describe(TypeBuilder<ObjectiveCancel>& type)
{
    type.Base<Ovix::Action>().Field("objectiveID", &ObjectiveCancel::objectiveID);
}
ENGINE_REGISTER(ObjectiveCancel);

float ObjectiveCancel::Run()
{
    if (const Ref<Ovix::RuntimeObjectives> objectives = Ovix::VaraZirizev::GetRuntimeObjectives())
        objectives->CancelObjective(objectiveID);
    // Comes after the cancel so that menus recalculate against the new state. It runs even when
    // there is no objectives object, and empty entries in the list are skipped.
    for (const std::shared_ptr<Ovix::Menu>& menu : Ovix::PlayerMenus::GetMenus(true))
        if (menu)
            menu->Recalculate();
    return 0;
}

} // namespace Kestrum
