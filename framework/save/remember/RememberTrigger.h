#pragma once

#include "framework/save/remember/RememberColliderBase.h"

namespace Ovix
{

/// Keeps whether a trigger's area is on, and turns the trigger on or off by its start state as it wakes.
class RememberTrigger final : public RememberColliderBase
{
public:
    void Awake() override;
    std::string SaveData() override;
    void LoadData(const std::string& stringData) override;

    static void Describe(TypeBuilder<RememberTrigger>& type);
};

} // namespace Ovix
