/*
 * Copies stored parameter values into the parameters of an action list or of an asset. A run index
 * picks the value set, the AssignParameterValues overloads decide which parameter list receives
 * it, and BulkAssignParameterValues copies the values pair by pair. SyncLists keeps a stored set
 * in line with its targets, which matters because the copying goes by position and not by ID.
 */
#include "framework/actionlists/SetParametersBase.h"

#include "framework/actionlists/ActionList.h"
#include "framework/actionlists/ActionListAsset.h"
#include "framework/actionlists/RuntimeActionList.h"
#include "framework/core/ConstantID.h"
#include "framework/core/OvixDebug.h"

namespace Ovix
{

namespace
{

// GetFromParameters returns a reference, so its empty result has to be an object that outlives the
// call.
const ParameterList noParameters;

/// The object's constant ID; 0, with a warning, when it has none.
int RequireConstantID(Ref<GameObject> object)
{
    if (const Ref<ConstantID> id = object->GetComponent<ConstantID>())
        return id->GetConstantID();
    // The caller carries on with 0 as the ID, so the object is still assigned after the warning.
    OvixDebug::LogWarning(object->Name() + " requires a ConstantID script component!", object);
    return 0;
}

// Passes on an object in one of three forms: the source's intValue when it has no object, the
// object alone, or the object together with its constant ID. The ID is added when sendingToAsset
// is set, except for a prefab going into an asset file.
void AssignGameObject(ActionParameter& target, const ActionParameter& source, bool sendingToAsset, bool isAssetFile)
{
    target.gameObjectParameterReferences = source.gameObjectParameterReferences;
    const Ref<GameObject> object = source.gameObject;
    if (!object)
    {
        target.SetValue(source.intValue);
        return;
    }
    const bool prefabIntoFile =
        isAssetFile && source.gameObjectParameterReferences == GameObjectParameterReferences::ReferencePrefab;
    if (!sendingToAsset || prefabIntoFile)
        target.SetValue(object);
    else
        target.SetValue(object, RequireConstantID(object));
}

} // namespace

void GUIData::Describe(TypeBuilder<GUIData>& type)
{
    type.Field("fromParameters", &GUIData::fromParameters).Field("parameterIDs", &GUIData::parameterIDs);
}

const ParameterList& SetParametersBase::GetFromParameters(int runIndex) const
{
    // Run 0 or below takes the initial set and run 1 takes successiveGUIData[0]. With two
    // successive sets, run 3 gives index 2, which is past the end, so the empty list comes back
    // and the targets keep their values.
    if (runIndex < 1)
        return initialGUIData.fromParameters;
    const std::size_t index = static_cast<std::size_t>(runIndex - 1);
    return index < successiveGUIData.size() ? successiveGUIData[index].fromParameters : noParameters;
}

void SetParametersBase::AssignParameterValues(Ref<ActionList> list, int runIndex)
{
    if (!list)
        return;
    const ParameterList& from = GetFromParameters(runIndex);

    // A scene list with parameters of its own is filled directly, and its asset is not looked at.
    if (list->source == ActionListSource::InScene && list->useParameters)
    {
        BulkAssignParameterValues(list->parameters, from, false, false);
        return;
    }

    const Ref<ActionListAsset> asset = list->assetFile;
    if (list->source != ActionListSource::AssetFile || !asset || asset->NumParameters() == 0)
        return;
    // With syncParamValues the values go into the asset's own parameters. Without it they go into
    // the list's local ones, and scene objects then take their constant IDs along.
    if (list->syncParamValues)
    {
        if (const std::shared_ptr<ParameterList> runtimeParameters = asset->GetParameters())
            BulkAssignParameterValues(*runtimeParameters, from, false, true);
    }
    else
        BulkAssignParameterValues(list->parameters, from, true, false);
}

void SetParametersBase::AssignParameterValues(Ref<ActionListAsset> asset, int runIndex)
{
    if (!asset || asset->NumParameters() == 0)
        return;
    // This writes to the parameters the asset hands out, with no list in between.
    if (const std::shared_ptr<ParameterList> runtimeParameters = asset->GetParameters())
        BulkAssignParameterValues(*runtimeParameters, GetFromParameters(runIndex), false, true);
}

std::vector<Ref<ActionListAsset>> SetParametersBase::GetReferencedActionListAssets() const
{
    // An asset held by several parameters is returned once for each of them, so callers that need
    // unique entries must filter.
    std::vector<Ref<ActionListAsset>> found;
    const auto collect = [&](const GUIData& data) {
        for (const std::shared_ptr<ActionParameter>& parameter : data.fromParameters)
            if (parameter && parameter->parameterType == ParameterType::EngineObject)
                if (const Ref<ActionListAsset> asset = parameter->objectValue.As<ActionListAsset>())
                    found.push_back(asset);
    };
    collect(initialGUIData);
    for (const GUIData& data : successiveGUIData)
        collect(data);
    return found;
}

void SetParametersBase::BulkAssignParameterValues(const ParameterList& targets, const ParameterList& from,
                                                  bool sendingToAsset, bool isAssetFile)
{
    // With three targets and two sources, the third target is left alone; surplus sources are
    // ignored in the same way.
    const std::size_t count = std::min(targets.size(), from.size());
    for (std::size_t i = 0; i < count; ++i)
    {
        // A null on either side skips that pair but keeps the positions of the later ones.
        if (!targets[i] || !from[i])
            continue;
        ActionParameter& target = *targets[i];
        const ActionParameter& source = *from[i];
        // The target's type decides which field of the source is read, so a source of another type
        // at the same position still hands over whatever that field holds.
        switch (target.parameterType)
        {
        case ParameterType::GameObject: AssignGameObject(target, source, sendingToAsset, isAssetFile); break;
        case ParameterType::String: target.SetValue(std::string_view(source.stringValue)); break;
        case ParameterType::Float: target.SetValue(source.floatValue); break;
        case ParameterType::EngineObject: target.SetValue(source.objectValue); break;
        case ParameterType::Vector3: target.SetValue(source.vector3Value); break;
        case ParameterType::ComponentVariable: target.SetValue(source.variables, source.intValue); break;
        default: target.SetValue(source.intValue); break;
        }
    }
}

// Goes through the targets in order and copies the stored parameter with the same ID, or the
// target itself when there is none. With targets 1, 2, 3 and stored IDs 3, 1, 4, the result holds
// stored 1, a copy of target 2 and stored 3, parameterIDs become 1, -1, 3, and stored 4 is
// dropped.
void SetParametersBase::SyncLists(const ParameterList& targets, GUIData& data)
{
    ParameterList fromParameters;
    std::vector<int> parameterIDs;
    for (const std::shared_ptr<ActionParameter>& target : targets)
    {
        if (!target)
            continue;
        std::shared_ptr<ActionParameter> stored;
        // The first match wins if an ID is stored twice.
        for (const std::shared_ptr<ActionParameter>& candidate : data.fromParameters)
            if (candidate && candidate->ID == target->ID)
            {
                stored = candidate;
                break;
            }
        if (stored)
        {
            fromParameters.push_back(ActionParameter::CopyOf(*stored, true));
            parameterIDs.push_back(target->ID);
        }
        else
        {
            fromParameters.push_back(ActionParameter::CopyOf(*target, true));
            parameterIDs.push_back(-1);
        }
    }
    // The new lists replace the old ones only now, because the search above reads
    // data.fromParameters for each target.
    data.fromParameters = std::move(fromParameters);
    data.parameterIDs = std::move(parameterIDs);
}

void SetParametersBase::Describe(TypeBuilder<SetParametersBase>& type)
{
    type.Field("initialGUIData", &SetParametersBase::initialGUIData)
        .Field("successiveGUIData", &SetParametersBase::successiveGUIData);
}
ENGINE_REGISTER(SetParametersBase);

} // namespace Ovix
