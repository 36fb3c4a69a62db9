#pragma once

#include "porting/ui/CycleButton.h"

namespace Kestrum
{

/// Fullscreen on or off; both directions toggle it.
class FullscreenCycle final : public CycleButton
{
public:
    void OnNextValue() override;
    void OnPreviousValue() override;

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(TypeBuilder<FullscreenCycle>& type);

private:
    /// The label, then the pad schemes above, since the resolution control may have changed its state.
    void Show(bool fullscreen);

    Subscriptions subscriptions;
};

} // namespace Kestrum
