#pragma once

#include "framework/actionlists/Action.h"

namespace Ovix
{

class Hotspot;

/// Turns a hotspot on or off, and with it optionally every hotspot below it.
class ActionHotspotEnable : public Action
{
public:
    enum class ChangeType
    {
        Enable = 0,
        Disable = 1,
    };

    int parameterID = -1;
    int constantID = 0;
    Ref<Hotspot> hotspot;
    bool affectChildren = false;
    ChangeType changeType = ChangeType::Enable;

    ActionHotspotEnable();

    void AssignValues(const ParameterList* parameters) override;
    float Run() override;

    static std::shared_ptr<ActionHotspotEnable> CreateNew(Ref<Hotspot> hotspotToAffect, ChangeType changeToMake);

    static void Describe(TypeBuilder<ActionHotspotEnable>& type);

private:
    Ref<Hotspot> runtimeHotspot;
};

} // namespace Ovix
