#pragma once

#include "porting/ui/CycleButton.h"

namespace Kestrum
{

/// The system's pointer on or off; both directions toggle it.
class SystemCursorCycle final : public CycleButton
{
public:
    void OnNextValue() override;
    void OnPreviousValue() override;

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(TypeBuilder<SystemCursorCycle>& type);

private:
    void Refresh();

    Subscription languageChange;
};

} // namespace Kestrum
