#pragma once

#include "framework/save/remember/Remember.h"

namespace Ovix
{

/// Keeps the active blend-shape key of each of its object's shape groups, and the key's value.
class RememberShapeable final : public Remember
{
public:
    std::string SaveData() override;
    void LoadData(const std::string& stringData) override;

    static void Describe(TypeBuilder<RememberShapeable>& type);
};

} // namespace Ovix
