#pragma once

#include "engine/ui/EventHandlers.h"
#include "porting/core/Vocabulary.h"

namespace Engine
{
class Selectable;
}

namespace Kestrum
{

/// Lets the pointer and the pad highlight the same control: the control takes the UI selection when the pointer
/// enters it, and drops its highlighted look when it loses the selection.
class UIHightlight final : public Component, public Engine::PointerEnterHandler, public Engine::DeselectHandler
{
public:
    void Awake() override;
    void OnPointerEnter(Engine::PointerEventData& eventData) override;
    void OnDeselect(Engine::BaseEventData& eventData) override;

    static void Describe(TypeBuilder<UIHightlight>& type);

private:
    Ref<Engine::Selectable> _selectable;
};

} // namespace Kestrum
