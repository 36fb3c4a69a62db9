#pragma once

#include "framework/save/ScriptData.h"
#include "framework/save/remember/TransformData.h"

#include <string>
#include <vector>

namespace Ovix
{

/// The stored state of one scene: its objects' state texts and transforms, its running lists, its local variables,
/// and the constant IDs of the scene settings' references (0 = none).
struct SingleLevelData
{
    std::vector<ScriptData> allScriptData;
    std::vector<TransformData> allTransformData;
    /// The scene's build index.
    int sceneNumber = 0;
    int navMesh = 0;
    int playerStart = 0;
    int sortingMap = 0;
    int tintMap = 0;
    int onLoadCutscene = 0;
    int onStartCutscene = 0;
    std::string activeLists;
    std::string localVariablesData;

    bool DataMatchesScene(const SingleLevelData& other) const { return sceneNumber == other.sceneNumber; }
    /// Drops every script and transform entry of that constant ID.
    void RemoveDataForID(int id);

    static void Describe(TypeBuilder<SingleLevelData>& type);
};

} // namespace Ovix
