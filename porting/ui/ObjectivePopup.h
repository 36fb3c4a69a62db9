#pragma once

#include "porting/ui/OvixMenuComponentBase.h"

namespace Engine
{
class Image;
class Sprite;
class UiText;
} // namespace Engine

namespace Ovix
{
class Objective;
class ObjectiveState;
enum class ObjectiveStateType;
} // namespace Ovix

namespace Kestrum
{

/// Briefly shows an objective that was started or finished, with its heading, icon and sound, and closes itself after
/// a time in real seconds, so also while the game is paused. Achievements never pop up here, and a change that comes
/// while it is shown is dropped.
class ObjectivePopup final : public OvixMenuComponentBase
{
public:
    /// Real seconds.
    float _appearTime = 0;
    Ref<Engine::Sprite> _iconStarted;
    Ref<Engine::Sprite> _iconCompleted;
    Ref<Engine::Image> _stateImage;
    Ref<GameObject> _titleStarted;
    Ref<GameObject> _titleCompleted;
    Ref<Engine::UiText> _objectiveTextComponent;

    std::string_view OvixMenuName() const override { return "ObjectivePopup"; }
    std::string SoundListElementName(int index) const override;

    void ShowMenu(std::shared_ptr<Ovix::Menu> menu, bool instant);
    /// Closes the popup on its next check.
    void Dismiss() override;

    const std::string& CurrentObjective() const { return _currentObjective; }
    bool IsPopupRunning() const { return popup.IsRunning(); }

    static void Describe(TypeBuilder<ObjectivePopup>& type);

protected:
    void OnOvixMenuComponentAwake() override;
    void OnOvixMenuComponentDestroy() override;
    bool OnMenuTurnOn(std::shared_ptr<Ovix::Menu> menu, bool instant, bool isMine) override;

private:
    void OnObjectiveUpdate(const std::shared_ptr<Ovix::Objective>& objective,
                           const std::shared_ptr<Ovix::ObjectiveState>& state);
    static Task PopupTask(Ref<ObjectivePopup> self);

    std::string _currentObjective;
    Ovix::ObjectiveStateType _currentObjectiveState{1};
    bool _dismiss = false;
    /// Real seconds; −1 when none.
    float _popupHideTime = -1;
    TaskHandle popup;
    Subscription objectiveUpdate;
};

} // namespace Kestrum
