#pragma once

#include "framework/save/remember/Remember.h"

namespace Ovix
{

/// Keeps which snap regions of its object's drag track are enabled.
class RememberTrack final : public Remember
{
public:
    std::string SaveData() override;
    void LoadData(const std::string& stringData) override;

    static void Describe(TypeBuilder<RememberTrack>& type);
};

} // namespace Ovix
