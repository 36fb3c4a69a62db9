#pragma once

#include "porting/actions/LipSyncEyesAction.h"

namespace Kestrum
{

/// Sets how much of the time a character's eyes keep to their look target, and how long each glance lasts.
class Eyes_SetAffinity : public LipSyncEyesAction
{
public:
    bool useAffinity = false;
    float percentage = 0.75f;
    float timerMin = 2;
    float timerMax = 5;

    Eyes_SetAffinity();

    static void Describe(TypeBuilder<Eyes_SetAffinity>& type);

protected:
    void Apply(Engine::EyesController& controller) override;
};

} // namespace Kestrum
