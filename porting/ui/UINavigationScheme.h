#pragma once

#include "porting/core/InputAction.h"
#include "porting/core/Vocabulary.h"

#include <limits>
#include <memory>
#include <vector>

namespace Engine
{
class Selectable;
}

namespace Ovix
{
class Menu;
}

namespace Kestrum
{

class UIHide;

/// Writes explicit pad neighbours into the controls of an engine-UI menu, skipping those that are hidden, disabled or
/// not interactable, each time the menu turns on; and selects a first control when the menu opens, or when the player
/// presses a direction while nothing of the menu is selected.
class UINavigationScheme final : public Component
{
public:
    enum class SchemeType
    {
        Full = 0,
        CircularVertical = 1,
        CircularHorisontal = 2,
    };

    /// One control and its neighbours, each list in order of preference.
    struct ElementNavigation
    {
        /// An ordering number for the designer.
        int _index = 0;
        Ref<Engine::Selectable> _UIElement;
        std::vector<Ref<Engine::Selectable>> _selectOnUp;
        std::vector<Ref<Engine::Selectable>> _selectOnDown;
        std::vector<Ref<Engine::Selectable>> _selectOnLeft;
        std::vector<Ref<Engine::Selectable>> _selectOnRight;

        int Index() const { return _index; }
        void SetIndex(int value) { _index = value; }
        Ref<Engine::Selectable> UIElement() const { return _UIElement; }

        static void Describe(TypeBuilder<ElementNavigation>& type);
    };

    struct Scheme
    {
        std::vector<ElementNavigation> _elements;

        static void Describe(TypeBuilder<Scheme>& type);
    };

    /// Controls in cycle order.
    struct SchemeCircular
    {
        std::vector<Ref<Engine::Selectable>> _elements;

        static void Describe(TypeBuilder<SchemeCircular>& type);
    };

    static constexpr int unboundMenuID = std::numeric_limits<int>::max();

    bool _isActive = true;
    /// Candidates for the first selection, in order of preference.
    std::vector<Ref<Engine::Selectable>> _firstSelectedElement;
    bool _selectOnHorizontalAxis = true;
    bool _selectOnVerticalAxis = true;
    SchemeType _schemeType = SchemeType::Full;
    Scheme _scheme;
    SchemeCircular _schemeCircular;

    void ApplyScheme();
    /// Applies and selects once the frame is drawn, when the menu's controls have settled.
    void ApplySchemeAndSelectElement();

    int OvixMenuID() const { return _OvixMenuID; }
    bool IsAxisSubscribed() const { return static_cast<bool>(axisTrigger); }

    /// Applies every scheme on the object and on each of its parents, after a change of which controls are usable.
    static void ApplySchemesAbove(Ref<Transform> from);
    /// Controls take the selection unless the player uses touch.
    static bool IsSelectionAllowed();
    /// The first valid target in list order.
    static Ref<Engine::Selectable> GetValidSelectable(const std::vector<Ref<Engine::Selectable>>& list);
    /// With no control, the framework's menus select their first selectable element.
    static void SelectElement(Ref<Engine::Selectable> selectable);
    /// Present, enabled, interactable and not hidden.
    static bool IsValidSelectableTarget(const Ref<Engine::Selectable>& selectable);
    static bool IsUIElementHidden(Ref<GameObject> object);
    /// The hider under the object's menu canvas that hides the object or one of its ancestors.
    static Ref<UIHide> GetUIHide(Ref<GameObject> object);

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnDestroy() override;

    static void Describe(TypeBuilder<UINavigationScheme>& type);

private:
    void OnMenuTurnOn(std::shared_ptr<Ovix::Menu> menu, bool instant);
    void OnAxisTrigger(InputSystem::AxisAction axis, int trigger, int oldTrigger);
    bool IsOwnControl(const Ref<GameObject>& object) const;
    void ApplyFull();
    void ApplyCircular(bool vertical);
    Task ApplyAndSelectLater();

    bool _firstEnable = true;
    int _OvixMenuID = unboundMenuID;
    Subscription menuTurnOn;
    Subscription axisTrigger;
    TaskHandle applying;
};

} // namespace Kestrum
