#pragma once

#include "engine/ui/StandaloneInputModule.h"
#include "framework/core/Vocabulary.h"

namespace Ovix
{

/// The input module of the menus' event system. With mouse and keyboard it is the engine's standard module; with a
/// pad or a touch screen it feeds the UI from the framework's cursor and its "InteractionA" and "InteractionB"
/// buttons, and while keys or a pad drive the menus it lets only navigation through.
class OptionalMouseInputModule : public Engine::StandaloneInputModule
{
public:
    bool AllowMouseInput() const { return allowMouseInput; }
    void SetAllowMouseInput(bool value) { allowMouseInput = value; }

    void UpdateModule() override;
    void Process() override;
    /// Whether keys or a pad drive the menus in the game's present state.
    virtual bool CanDirectlyControlMenus() const;

    static void Describe(TypeBuilder<OptionalMouseInputModule>& type);

protected:
    const MouseFrame& GetMousePointerEventData(std::int64_t pointerId = 0) override;

private:
    Engine::PointerEventData::FramePressState LeftButtonState() const;
    static Engine::PointerEventData::FramePressState ButtonState(const char* inputName);

    bool allowMouseInput = true;
    /// This frame's submit reached the selected object, so that the same press is no pointer press as well.
    bool submitTookPress = false;
    MouseFrame m_MouseState;
};

} // namespace Ovix
