#include "framework/interface/ActiveInput.h"

#include "framework/actionlists/ActionListAsset.h"

namespace Ovix
{

void ActiveInput::Describe(TypeBuilder<ActiveInput>& type)
{
    type.Field("label", &ActiveInput::label)
        .Field("ID", &ActiveInput::ID)
        .Field("inputName", &ActiveInput::inputName)
        .Field("enabledOnStart", &ActiveInput::enabledOnStart)
        .Field("gameState", &ActiveInput::gameState)
        .Field("actionListAsset", &ActiveInput::actionListAsset)
        .Field("inputType", &ActiveInput::inputType)
        .Field("axisThreshold", &ActiveInput::axisThreshold)
        .Field("buttonType", &ActiveInput::buttonType);
}

} // namespace Ovix
