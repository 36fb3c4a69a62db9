#pragma once

#include "framework/core/Vocabulary.h"

namespace Ovix
{

/// Which parts of a saved game a load restores; all of them unless a caller says otherwise.
struct SelectiveLoad
{
    bool loadVariables = true;
    bool loadInventory = true;
    bool loadPlayer = true;
    bool loadScene = true;
    bool loadSubScenes = true;
    bool loadSceneObjects = true;

    static void Describe(TypeBuilder<SelectiveLoad>& type)
    {
        type.Field("loadVariables", &SelectiveLoad::loadVariables)
            .Field("loadInventory", &SelectiveLoad::loadInventory)
            .Field("loadPlayer", &SelectiveLoad::loadPlayer)
            .Field("loadScene", &SelectiveLoad::loadScene)
            .Field("loadSubScenes", &SelectiveLoad::loadSubScenes)
            .Field("loadSceneObjects", &SelectiveLoad::loadSceneObjects);
    }
};

} // namespace Ovix
