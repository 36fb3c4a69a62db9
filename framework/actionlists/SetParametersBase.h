#pragma once

#include "framework/actionlists/ActionParameter.h"

namespace Ovix
{

class ActionListAsset;

/// One set of values for a list's parameters: one source parameter per target, in the target's order, with the
/// target IDs they were made for.
struct GUIData
{
    ParameterList fromParameters;
    std::vector<int> parameterIDs;

    static void Describe(TypeBuilder<GUIData>& type);
};

/// Fills a list's or an asset's parameters from designer-set values just before it runs. The kinds decide when.
class SetParametersBase : public Component
{
public:
    GUIData initialGUIData;
    std::vector<GUIData> successiveGUIData;

    /// The initial set for run 0, the successive ones after.
    const ParameterList& GetFromParameters(int runIndex) const;
    void AssignParameterValues(Ref<ActionList> list, int runIndex = 0);
    void AssignParameterValues(Ref<ActionListAsset> asset, int runIndex = 0);
    /// The assets that the value sets hold.
    std::vector<Ref<ActionListAsset>> GetReferencedActionListAssets() const;

    /// Index by index while both have one; extra targets keep their values.
    static void BulkAssignParameterValues(const ParameterList& targets, const ParameterList& from, bool sendingToAsset,
                                          bool isAssetFile);
    /// Rebuilds a value set to match the targets, keeping the stored value of each ID.
    static void SyncLists(const ParameterList& targets, GUIData& data);

    static void Describe(TypeBuilder<SetParametersBase>& type);
};

} // namespace Ovix
