#pragma once

#include "framework/save/remember/Remember.h"

namespace Ovix
{

/// Keeps its object's name, which scripts may change.
class RememberName final : public Remember
{
public:
    std::string SaveData() override;
    void LoadData(const std::string& stringData) override;

    static void Describe(TypeBuilder<RememberName>& type);
};

} // namespace Ovix
