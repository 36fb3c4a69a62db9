/*
 * Holds an animator's state as flat text, which RememberAnimator fills and reads back.
 */
#pragma once

#include "framework/save/remember/RememberData.h"

#include <string>

namespace Ovix
{

/// An animator's controller, parameters, layer weights and states.
struct AnimatorData : RememberData
{
    std::string controllerID;
    // One entry per parameter, matched by position and not by name.
    std::string parameterData;
    // Starts at layer 1, while stateData starts at layer 0.
    std::string layerWeightData;
    std::string stateData;

    static void Describe(TypeBuilder<AnimatorData>& type)
    {
        type.Base<RememberData>()
            .Field("controllerID", &AnimatorData::controllerID)
            .Field("parameterData", &AnimatorData::parameterData)
            .Field("layerWeightData", &AnimatorData::layerWeightData)
            .Field("stateData", &AnimatorData::stateData);
    }
};

} // namespace Ovix
