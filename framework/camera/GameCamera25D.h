#pragma once

#include "framework/camera/_Camera.h"

namespace Ovix
{

class BackgroundImage;

/// A fixed viewpoint of a 2.5D scene: 3D characters walk in front of the painted backdrop that belongs to this view.
class GameCamera25D : public _Camera
{
public:
    Ref<BackgroundImage> backgroundImage;
    /// Kept for data from the editor.
    bool isActiveEditor = false;
    Vector2 perspectiveOffset{};

    /// Shows this view's backdrop and hides every other, and has the main camera draw over it.
    void SetActiveBackground();

    /// The view does not shift its projection, so there is nothing to jump to.
    void MoveCameraInstant() override {}
    Vector2 GetPerspectiveOffset() override { return perspectiveOffset; }

    static void Describe(TypeBuilder<GameCamera25D>& type);
};

} // namespace Ovix
