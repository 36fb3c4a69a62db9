/*
 * Removes one object's entries from a scene's stored state, and lists the fields through which
 * that state is written and read.
 */
#include "framework/save/SingleLevelData.h"

#include <algorithm>

namespace Ovix
{

void SingleLevelData::RemoveDataForID(int id)
{
    // With two script texts and one transform stored under ID 7, removing 7 drops all three and
    // the others keep their order. An ID without entries changes nothing.
    std::erase_if(allScriptData, [id](const ScriptData& entry) { return entry.objectID == id; });
    std::erase_if(allTransformData, [id](const TransformData& entry) { return entry.objectID == id; });
}

void SingleLevelData::Describe(TypeBuilder<SingleLevelData>& type)
{
    // A member missing from this table would not travel with the saved record.
    type.Field("allScriptData", &SingleLevelData::allScriptData)
        .Field("allTransformData", &SingleLevelData::allTransformData)
        .Field("sceneNumber", &SingleLevelData::sceneNumber)
        .Field("navMesh", &SingleLevelData::navMesh)
        .Field("playerStart", &SingleLevelData::playerStart)
        .Field("sortingMap", &SingleLevelData::sortingMap)
        .Field("tintMap", &SingleLevelData::tintMap)
        .Field("onLoadCutscene", &SingleLevelData::onLoadCutscene)
        .Field("onStartCutscene", &SingleLevelData::onStartCutscene)
        .Field("activeLists", &SingleLevelData::activeLists)
        .Field("localVariablesData", &SingleLevelData::localVariablesData);
}

} // namespace Ovix
