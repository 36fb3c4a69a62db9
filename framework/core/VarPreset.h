#pragma once

#include "framework/core/Vocabulary.h"

#include <memory>
#include <string>
#include <vector>

namespace Ovix
{

class GVar;

/// One variable's value in a preset.
struct PresetValue
{
    /// The variable's ID.
    int id = 0;
    int val = 0;
    float floatVal = 0;
    std::string textVal;
    Vector3 vector3Val{};

    PresetValue() = default;
    explicit PresetValue(const GVar& variable);

    /// Gives the variable these values, of every kind.
    void ApplyTo(GVar& variable) const;

    static void Describe(TypeBuilder<PresetValue>& type);
};

/// A named set of values that a script applies to the global or local variables in one step.
class VarPreset
{
public:
    std::string label;
    int ID = 0;
    std::vector<PresetValue> presetValues;

    VarPreset() = default;
    /// A new preset, "New preset", holding the variables' values, with the first ID that `idArray` leaves free.
    VarPreset(const std::vector<std::shared_ptr<GVar>>& vars, const std::vector<int>& idArray);

    /// Adds a value for each variable without one, and drops those whose variable is gone.
    void UpdateCollection(const std::vector<std::shared_ptr<GVar>>& vars);
    void UpdateCollection(const GVar& variable);
    /// Added when missing.
    PresetValue& GetPresetValue(const GVar& variable);
    const PresetValue* GetPresetValue(int variableID) const;

    static void Describe(TypeBuilder<VarPreset>& type);
};

} // namespace Ovix
