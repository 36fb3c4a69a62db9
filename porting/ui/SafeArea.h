#pragma once

#include "porting/core/Vocabulary.h"

namespace Engine
{
class RectTransform;
}

namespace Kestrum
{

/// Fits a UI panel's anchors to the screen's safe area, along either axis or both, and follows the area as it
/// changes while the panel is enabled.
class SafeArea final : public Component
{
public:
    /// Follow the safe area horizontally.
    bool _conformX = true;
    /// Follow it vertically.
    bool _conformY = true;

    /// Sets the panel's anchors to the area, in pixels from the bottom left; an axis not followed spans the screen.
    void ApplySafeArea(Rect area);

    void Awake() override;
    void OnEnable() override;

    static void Describe(TypeBuilder<SafeArea>& type);

private:
    void Initialize();
    Task ApplyAtEndOfFrame();
    void OnChangeSafeArea(Rect area);

    Ref<Engine::RectTransform> _panel;
    TaskHandle applying;
};

} // namespace Kestrum
