#pragma once

#include "framework/save/remember/Remember.h"

namespace Ovix
{

/// Keeps the walk and run footstep clips of its object's footstep sounds, which scripts may change.
class RememberFootstepSounds final : public Remember
{
public:
    std::string SaveData() override;
    void LoadData(const std::string& stringData) override;

    static void Describe(TypeBuilder<RememberFootstepSounds>& type);
};

} // namespace Ovix
