#pragma once

#include "porting/core/Vocabulary.h"

#include <memory>

namespace Ovix
{
class SaveFile;
}

namespace Kestrum
{

/// Shows that the game is saving: from the start of a save, for at least a minimum time and until the save has
/// finished or failed, and never in the save's screenshot.
class SaveIndicator final : public Component
{
public:
    /// The object shown while saving.
    Ref<GameObject> _indicator;
    /// Real seconds.
    float _minimumSecondsAppearTime = 0;

    bool IsShowing() const { return showing.IsRunning(); }

    void Awake() override;
    /// Here, as the last pass before drawing: a save may begin its screenshot at any point of the frame.
    void LateUpdate() override;
    void OnDestroy() override;

    static void Describe(TypeBuilder<SaveIndicator>& type);

private:
    void OnBeforeSaving(int saveID);
    void OnSavingEnded();
    Task Show(float minimumSeconds);
    void UpdateVisibility();

    bool _savingFinished = false;
    TaskHandle showing;
    Subscriptions savingEvents;
};

} // namespace Kestrum
