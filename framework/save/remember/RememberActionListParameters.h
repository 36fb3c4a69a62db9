#pragma once

#include "framework/save/remember/Remember.h"

namespace Ovix
{

/// Keeps the parameter values of the action list on its object.
class RememberActionListParameters final : public Remember
{
public:
    /// Empty, with no record, when the object has no action list.
    std::string SaveData() override;
    void LoadData(const std::string& stringData) override;

    static void Describe(TypeBuilder<RememberActionListParameters>& type);
};

} // namespace Ovix
