#pragma once

#include "framework/save/remember/Remember.h"

namespace Ovix
{

/// Keeps which materials its object's renderer shows, by the names of their material assets.
class RememberMaterial final : public Remember
{
public:
    std::string SaveData() override;
    void LoadData(const std::string& stringData) override;

    static void Describe(TypeBuilder<RememberMaterial>& type);
};

} // namespace Ovix
