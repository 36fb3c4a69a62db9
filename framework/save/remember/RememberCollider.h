#pragma once

#include "framework/save/remember/RememberColliderBase.h"

namespace Ovix
{

/// Keeps whether its object's collider is enabled, and enables it by its start state as it wakes.
class RememberCollider final : public RememberColliderBase
{
public:
    void Awake() override;
    std::string SaveData() override;
    void LoadData(const std::string& stringData) override;

    static void Describe(TypeBuilder<RememberCollider>& type);
};

} // namespace Ovix
