#pragma once

#include "framework/actionlists/ActionCheck.h"

namespace Ovix
{

class Menu;
enum class QTEType;

/// Runs a quick-time event on the touch screen and branches on whether the player won it: a tap, a hold, a mash or a
/// turn of the stick, within a time limit, perhaps shown by a menu.
class ActionQTE : public ActionCheck
{
public:
    QTEType qteType{};
    int menuNameParameterID = -1;
    std::string menuName;
    /// Hands the menu canvas's animator to the event, to show its progress.
    bool animateUI = false;
    bool wrongKeyFails = false;
    float axisThreshold = 0.2f;
    int inputNameParameterID = -1;
    std::string inputName;
    int durationParameterID = -1;
    /// Seconds of game time.
    float duration = 0;
    float holdDuration = 0;
    float cooldownTime = 0;
    int targetPresses = 0;
    bool doCooldown = false;
    std::string verticalInputName;
    int verticalInputNameParameterID = -1;
    bool rotationIsClockwise = true;
    float targetRotations = 1;
    int targetRotationsParameterID = -1;

    ActionQTE();

    void AssignValues(const ParameterList* parameters) override;
    float Run() override;
    void Skip() override;
    bool CheckCondition() override;

    static void Describe(TypeBuilder<ActionQTE>& type);

private:
    /// Whether the event can run at all: on the touch screen, not by a single axis, for some time.
    bool CanRun() const;
    void StartQTE();
    void TurnMenuOff();

    std::string runtimeMenuName;
    /// A challenge of this run began, so the controller's state is this action's.
    bool started = false;
    /// The menu that this action turned on, to turn off again.
    std::shared_ptr<Menu> shownMenu;
};

} // namespace Ovix
