#pragma once

#include "framework/save/remember/Remember.h"

namespace Ovix
{

/// Keeps which polygon holes are cut into its object's 2D navigation mesh, by their constant IDs.
class RememberNavMesh2D final : public Remember
{
public:
    std::string SaveData() override;
    void LoadData(const std::string& stringData) override;

    static void Describe(TypeBuilder<RememberNavMesh2D>& type);
};

} // namespace Ovix
