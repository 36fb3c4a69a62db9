#pragma once

#include "framework/actionlists/Action.h"
#include "framework/camera/CameraEnums.h"

namespace Ovix
{

class _Camera;

/// Shares the screen between two game cameras, side by side, one above the other, or one in a box over the other.
class ActionCameraSplit : public Action
{
public:
    int parameterID1 = -1;
    int parameterID2 = -1;
    int constantID1 = 0;
    int constantID2 = 0;
    /// Fractions of the screen.
    float splitAmount1 = 0.49f;
    float splitAmount2 = 0.49f;
    /// The main camera's view; the other shares the screen with it.
    Ref<_Camera> cam1;
    Ref<_Camera> cam2;
    Ref<_Camera> runtimeCam1;
    Ref<_Camera> runtimeCam2;
    /// Where the second camera shows with Overlay, in fractions of the screen.
    Rect overlayRect{0.5f, 0.5f, 0.5f, 0.5f};
    bool turnOff = false;
    CameraSplitOrientation orientation = CameraSplitOrientation::Horizontal;
    bool mainIsTopLeft = true;

    ActionCameraSplit();

    void AssignValues(const ParameterList* parameters) override;
    float Run() override;

    static std::shared_ptr<ActionCameraSplit> CreateNew_Overlay(Ref<_Camera> underlayCamera, Ref<_Camera> overlayCamera,
                                                                Rect overlayRect);
    static std::shared_ptr<ActionCameraSplit> CreateNew_AboveAndBelow(Ref<_Camera> topCamera, Ref<_Camera> bottomCamera,
                                                                      bool topIsActive, float topCameraSpace = 0.49f,
                                                                      float bottomCameraSpace = 0.49f);
    static std::shared_ptr<ActionCameraSplit> CreateNew_SideBySide(Ref<_Camera> leftCamera, Ref<_Camera> rightCamera,
                                                                   bool leftIsActive, float leftCameraSpace = 0.49f,
                                                                   float rightCameraSpace = 0.49f);

    static void Describe(TypeBuilder<ActionCameraSplit>& type);

private:
    static std::shared_ptr<ActionCameraSplit> CreateSplit(CameraSplitOrientation orientation, Ref<_Camera> topLeft,
                                                          Ref<_Camera> bottomRight, bool topLeftIsActive,
                                                          float topLeftSpace, float bottomRightSpace);
};

} // namespace Ovix
