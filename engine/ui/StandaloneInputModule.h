#pragma once

#include "engine/ui/PointerInputModule.h"

#include <string>

namespace Engine
{

/// The input module for a desktop, a touch screen and pads: the fingers when there are any, the mouse otherwise, and
/// navigation from the named axes and buttons of its input, repeated while held.
class StandaloneInputModule : public PointerInputModule
{
public:
    std::string horizontalAxis = "Horizontal";
    std::string verticalAxis = "Vertical";
    std::string submitButton = "Submit";
    std::string cancelButton = "Cancel";
    /// Moves a second while an axis is held, after the first move and the repeat delay.
    float inputActionsPerSecond = 10;
    /// Seconds before a held axis repeats.
    float repeatDelay = 0.5f;
    /// Whether it processes even when nothing of its input has changed.
    bool forceModuleActive = false;

    bool ShouldActivateModule() const override;
    void ActivateModule() override;
    void DeactivateModule() override;
    void UpdateModule() override;
    void Process() override;

    static void Describe(TypeBuilder<StandaloneInputModule>& type);

protected:
    void ProcessMouseEvent();
    /// Whether there were fingers to process.
    bool ProcessTouchEvents();
    /// Whether the selected object took the event, which then stops the pointer's processing for the frame.
    bool SendUpdateEventToSelectedObject();
    bool SendMoveEventToSelectedObject();
    bool SendSubmitEventToSelectedObject();

private:
    Vector2 RawMoveVector() const;

    Vector2 lastMousePosition{};
    Vector2 mousePosition{};
    float nextMoveTime = 0;
    int consecutiveMoves = 0;
    Vector2 lastMoveVector{};
};

} // namespace Engine
