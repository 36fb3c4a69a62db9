#pragma once

#include "framework/core/GVar.h"

namespace Ovix
{

/// The variables string of saves, options, scenes and components: records of ID, ":" and value, joined by "|".
/// Numbers never depend on the locale.
class VariablesString
{
public:
    /// For the Global location, the options form holds only the options-linked variables and the save form all
    /// others; the other locations hold every variable, in list order.
    static std::string Create(const std::vector<std::shared_ptr<GVar>>& vars, bool isOptionsData,
                              VariableLocation location);
    /// New copies of the existing variables, into which the text's records are read; in the options form only the
    /// options-linked copies change. Records whose ID does not parse, or that have no value, are dropped.
    static std::vector<std::shared_ptr<GVar>> Unload(std::string_view data,
                                                     const std::vector<std::shared_ptr<GVar>>& existingVars,
                                                     bool fromOptions);

    /// One variable's value as it stands in a record.
    static std::string ValueForm(const GVar& variable);
    /// Sets a variable's value from a record's fields after the ID, announcing the change.
    static void ReadValue(GVar& variable, const std::vector<std::string_view>& fields);
};

} // namespace Ovix
