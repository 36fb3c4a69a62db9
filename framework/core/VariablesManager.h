#pragma once

#include "framework/core/GVar.h"
#include "framework/core/PopUpLabelData.h"
#include "framework/core/VarPreset.h"

namespace Ovix
{

/// The designer's global variables with their start values, their presets and the shared pop-up label sets.
class VariablesManager final : public Asset
{
public:
    std::vector<std::shared_ptr<GVar>> vars;
    std::vector<VarPreset> varPresets;
    bool updateRuntime = true;
    std::vector<PopUpLabelData> popUpLabelData;

    std::shared_ptr<GVar> GetVariable(int id) const;
    /// Null for an ID below 1 or one that no set has.
    const PopUpLabelData* GetPopUpLabelData(int ID) const;
    const VarPreset* GetPreset(int varPresetID) const;

    static void Describe(TypeBuilder<VariablesManager>& type);
};

} // namespace Ovix
