#pragma once

#include "porting/core/Vocabulary.h"
#include "porting/core/utils/PlatformInfo.h"

#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace Ovix
{
class Menu;
}

namespace Kestrum
{

/// Hides one UI object of an engine-UI menu, with the menu element linked to it, while a condition holds, and checks
/// again each time that menu turns on. Pad navigation asks it whether a control is hidden.
class UIHide final : public Component
{
public:
    /// The stored numbers; 3 is not used.
    enum class HideCondition
    {
        Never = 0,
        Always = 1,
        IfNoSavedGamesExists = 2,
        OnSpecifiedPlatforms = 4,
        IfAchievementsIngameUIDisabled = 5,
    };

    static constexpr int unboundMenuID = std::numeric_limits<int>::max();

    Ref<GameObject> _objectToHide;
    HideCondition _hideCondition = HideCondition::Never;
    std::vector<Utils::PlatformInfo::Platform> _hideOnPlatforms;

    bool IsHideConditionMet() const;
    Ref<GameObject> GetObjectToHide() const { return _objectToHide; }
    /// Lists every platform, for a designer who means "all but the ones taken out again".
    void All();

    int OvixMenuID() const { return _OvixMenuID; }

    void Start() override;
    void OnDestroy() override;

    static void Describe(TypeBuilder<UIHide>& type);

private:
    void Apply(const std::shared_ptr<Ovix::Menu>& menu);
    void OnMenuTurnOn(std::shared_ptr<Ovix::Menu> menu, bool instant);

    int _OvixMenuID = unboundMenuID;
    /// Empty when no menu element links to the object.
    std::string _OvixMenuElementTitle;
    Subscription menuTurnOn;
};

} // namespace Kestrum
