#pragma once

#include "porting/ui/PopupDialogComponentBase.h"

namespace Kestrum
{

struct Achievement;

/// A notice for achievements. It follows their changes but does not show on an unlock by itself; it shows only when
/// something turns it on, and only while it is fully off.
class AchievementPopup final : public PopupDialogComponentBase
{
public:
    static void Describe(TypeBuilder<AchievementPopup>& type);

protected:
    void OnPopupComponentAwake() override;
    void OnPopupComponentDestroy() override;
    void OnPopupComponentUpdate() override {}
    bool OnTurnOn(bool instant) override;

private:
    void OnAchievementStateChanged(const Achievement& achievement);

    Subscription stateChanged;
};

} // namespace Kestrum
