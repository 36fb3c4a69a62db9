#pragma once

#include "framework/actionlists/Action.h"
#include "framework/core/ChooseSceneBy.h"

namespace Ovix
{

/// A scene that an action names by its build number or its name, each of which a parameter may replace.
class SceneReference
{
public:
    /// The build index: the number, or the name's index (-1 when no such scene or no scene changer).
    static int Index(ChooseSceneBy chooseSceneBy, int number, const std::string& name);
};

} // namespace Ovix
