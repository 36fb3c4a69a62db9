#pragma once

#include "porting/ui/CycleButton.h"

#include <memory>
#include <string>

namespace Engine
{
class CanvasGroup;
}

namespace Ovix
{
class Menu;
}

namespace Kestrum
{

/// The window's size, stepping through the allowed resolutions. Where the settings keep fullscreen at the native
/// resolution, the control cannot be used while the game runs fullscreen.
class ResolutionCycle final : public CycleButton
{
public:
    /// Which of the two lookups are done.
    enum class ObjectsChecked
    {
        None = 0,
        OwnerMenu = 1,
        CanvasGroup = 2,
    };

    /// The title of the menu that owns the control, once found.
    std::string _ownerOvixMenuName;
    /// The nearest canvas group at or above the control, once found.
    Ref<Engine::CanvasGroup> _canvasGroup;
    int _objectsChecked = static_cast<int>(ObjectsChecked::None);

    void OnNextValue() override;
    void OnPreviousValue() override;

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(TypeBuilder<ResolutionCycle>& type);

private:
    void Show(int width, int height);
    void LookUpOwner();
    void OnChangeFullscreen(bool fullscreen);
    void OnMenuTurnOn(std::shared_ptr<Ovix::Menu> menu, bool instant);
    void SetInteractableState(bool interactable, std::shared_ptr<Ovix::Menu> owner);
    bool HasChecked(ObjectsChecked flag) const;

    Subscription resolutionChange;
    Subscriptions nativeOnly;
};

} // namespace Kestrum
