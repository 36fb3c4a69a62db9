#include "framework/save/MainData.h"

namespace Ovix
{

void MainData::Describe(TypeBuilder<MainData>& type)
{
    type.Field("cursorIsOff", &MainData::cursorIsOff)
        .Field("inputIsOff", &MainData::inputIsOff)
        .Field("interactionIsOff", &MainData::interactionIsOff)
        .Field("menuIsOff", &MainData::menuIsOff)
        .Field("movementIsOff", &MainData::movementIsOff)
        .Field("cameraIsOff", &MainData::cameraIsOff)
        .Field("triggerIsOff", &MainData::triggerIsOff)
        .Field("playerIsOff", &MainData::playerIsOff)
        .Field("runtimeVariablesData", &MainData::runtimeVariablesData)
        .Field("customTokenData", &MainData::customTokenData);
}

} // namespace Ovix
