#pragma once

#include "framework/save/remember/Remember.h"

namespace Ovix
{

/// Keeps whether its object's particle system plays or is paused, and how far into its cycle it is.
class RememberParticleSystem final : public Remember
{
public:
    std::string SaveData() override;
    void LoadData(const std::string& stringData) override;

    static void Describe(TypeBuilder<RememberParticleSystem>& type);
};

} // namespace Ovix
