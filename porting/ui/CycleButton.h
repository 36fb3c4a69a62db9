#pragma once

#include "engine/ui/EventHandlers.h"
#include "porting/core/InputAction.h"
#include "porting/core/Vocabulary.h"

#include <optional>
#include <string>

namespace Engine
{
class UiText;
}

namespace Kestrum
{

/// A setting shown as a label that left and right step through while the control is selected by pad or keys.
class CycleButton : public Component, public Engine::SelectHandler, public Engine::DeselectHandler
{
public:
    /// Shows the current value.
    Ref<Engine::UiText> _label;

    bool IsSelected() const { return isSelected; }

    void OnSelect(Engine::BaseEventData& eventData) override;
    void OnDeselect(Engine::BaseEventData& eventData) override;
    virtual void OnNextValue() {}
    virtual void OnPreviousValue() {}

    void OnDestroy() override;

    static void Describe(TypeBuilder<CycleButton>& type);

protected:
    void SetLabel(std::string text);
    /// The options menu's on or off label in the current language; nothing before the first frame, or without the
    /// options menu or either label.
    static std::optional<std::string> OnOffText(bool on);

private:
    void OnAxisTrigger(InputSystem::AxisAction axis, int trigger, int oldTrigger);

    bool isSelected = false;
    Subscription axisTrigger;
};

} // namespace Kestrum
