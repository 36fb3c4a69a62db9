#include "porting/ui/AchievementPopup.h"

#include "porting/services/AchievementManager.h"

namespace Kestrum
{

void AchievementPopup::OnPopupComponentAwake()
{
    stateChanged =
        AchievementManager::OnAchievementStateChanged.Subscribe(this, &AchievementPopup::OnAchievementStateChanged);
}

void AchievementPopup::OnPopupComponentDestroy()
{
    stateChanged.End();
}

bool AchievementPopup::OnTurnOn(bool)
{
    return GetState() == State::Off;
}

// An unlock does not show the popup by itself: it shows only when something turns it on.
void AchievementPopup::OnAchievementStateChanged(const Achievement&) {}

void AchievementPopup::Describe(TypeBuilder<AchievementPopup>& type)
{
    type.Base<PopupDialogComponentBase>();
}
ENGINE_REGISTER(AchievementPopup);

} // namespace Kestrum
