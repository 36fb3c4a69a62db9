#pragma once

#include "framework/core/Vocabulary.h"

#include <string>

namespace Ovix
{

/// The global state of a saved game, which many parts of the framework fill and read back.
struct MainData
{
    bool cursorIsOff = false;
    bool inputIsOff = false;
    bool interactionIsOff = false;
    bool menuIsOff = false;
    bool movementIsOff = false;
    bool cameraIsOff = false;
    bool triggerIsOff = false;
    bool playerIsOff = false;

    /// The global variables' string, save form.
    std::string runtimeVariablesData;
    std::string customTokenData;

    static void Describe(TypeBuilder<MainData>& type);
};

} // namespace Ovix
