/*
 * Moves an action list's parameter text between the list and a record, looking the list up afresh
 * on each save and load.
 */
#include "framework/save/remember/RememberActionListParameters.h"

#include "framework/actionlists/ActionList.h"
#include "framework/save/remember/ActionListParamData.h"

namespace Ovix
{

std::string RememberActionListParameters::SaveData()
{
    const Ref<ActionList> list = GetGameObject()->GetComponent<ActionList>();
    if (!list)
        return {};
    ActionListParamData data;
    // The list makes and reads this text itself; here it is only carried.
    data.paramData = list->GetParameterData();
    return WriteRecord(data);
}

void RememberActionListParameters::LoadData(const std::string& stringData)
{
    const Ref<ActionList> list = GetGameObject()->GetComponent<ActionList>();
    // Leaving before ReadRecord also leaves this component's save-prevented flag as it was.
    if (!list)
        return;
    if (const std::optional<ActionListParamData> data = ReadRecord<ActionListParamData>(stringData))
        list->SetParameterData(data->paramData);
}

void RememberActionListParameters::Describe(TypeBuilder<RememberActionListParameters>& type)
{
    type.Base<Remember>();
}
ENGINE_REGISTER(RememberActionListParameters);

} // namespace Ovix
