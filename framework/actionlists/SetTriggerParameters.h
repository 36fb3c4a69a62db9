#pragma once

#include "framework/actionlists/SetParametersBase.h"

namespace Ovix
{

class Ovix_Trigger;

/// Gives the parameters of the asset that a trigger on the same object runs, each time it fires.
class SetTriggerParameters final : public SetParametersBase
{
public:
    /// The trigger on the same object, taken when enabled.
    Ref<Ovix_Trigger> ownTrigger;

    void OnEnable() override;

    static void Describe(TypeBuilder<SetTriggerParameters>& type);

private:
    void OnRunTrigger(Ref<Ovix_Trigger> trigger, Ref<GameObject> collidingObject);
};

} // namespace Ovix
