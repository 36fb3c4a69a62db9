/*
 * Sets up or removes a shared screen on the main camera. AssignValues turns the two linked cameras
 * into the runtime ones that Run passes on, so it has to come before Run. Run acts at once and
 * returns 0 on each path, so this action never waits. The factory functions fill the same fields
 * from arguments given by screen position, and the split ones go through CreateSplit to sort out
 * which camera is the main one.
 */
#include "framework/actions/camera/ActionCameraSplit.h"

#include "framework/camera/MainCamera.h"
#include "framework/camera/_Camera.h"
#include "framework/core/VaraZirizev.h"

#include <algorithm>

namespace Ovix
{

ActionCameraSplit::ActionCameraSplit()
    : Action(ActionCategory::Camera, "Split-screen", "Shares the screen between two cameras, or turns that off.")
{}

void ActionCameraSplit::AssignValues(const ParameterList* parameters)
{
    runtimeCam1 = AssignFile<_Camera>(parameters, parameterID1, constantID1, cam1);
    runtimeCam2 = AssignFile<_Camera>(parameters, parameterID2, constantID2, cam2);
}

float ActionCameraSplit::Run()
{
    const Ref<MainCamera> mainCamera = VaraZirizev::GetMainCamera();
    if (!mainCamera)
        return 0;
    // Removal is tested before anything else, so the cameras, orientation and amounts have no
    // effect when turnOff is set.
    if (turnOff)
    {
        mainCamera->RemoveSplitScreen();
        return 0;
    }
    // An overlay is placed by overlayRect alone; the split amounts and mainIsTopLeft are not used
    // for it.
    if (orientation == CameraSplitOrientation::Overlay)
    {
        mainCamera->SetBoxOverlay(runtimeCam1, runtimeCam2, overlayRect, false);
        return 0;
    }
    // The two views share one screen, so the second gets at most what the first leaves.
    const float amount1 = std::clamp(splitAmount1, 0.f, 1.f);
    // Amounts of 0.7 and 0.5 become 0.7 and 0.3, while the default pair of 0.49 passes unchanged
    // and leaves 0.02 of the screen between them. It has to use the clamped amount1: a
    // splitAmount1 of 1.5 counts as 1 and leaves the second view 0, not a negative share.
    const float amount2 = std::min(std::clamp(splitAmount2, 0.f, 1.f), 1 - amount1);
    mainCamera->SetSplitScreen(runtimeCam1, runtimeCam2, orientation, mainIsTopLeft, amount1, amount2);
    return 0;
}

std::shared_ptr<ActionCameraSplit> ActionCameraSplit::CreateNew_Overlay(Ref<_Camera> underlayCamera,
                                                                        Ref<_Camera> overlayCamera, Rect overlayRect)
{
    auto action = std::make_shared<ActionCameraSplit>();
    action->orientation = CameraSplitOrientation::Overlay;
    action->cam1 = underlayCamera;
    action->cam2 = overlayCamera;
    action->overlayRect = overlayRect;
    return action;
}

// Translates screen positions into the main and second camera. The cameras and their amounts have
// to swap together, or a view would get the other one's share. With topLeftIsActive false and
// spaces of 0.3 and 0.6, cam1 is the bottom or right camera with 0.6, and cam2 the top or left one
// with 0.3.
std::shared_ptr<ActionCameraSplit> ActionCameraSplit::CreateSplit(CameraSplitOrientation orientation,
                                                                  Ref<_Camera> topLeft, Ref<_Camera> bottomRight,
                                                                  bool topLeftIsActive, float topLeftSpace,
                                                                  float bottomRightSpace)
{
    auto action = std::make_shared<ActionCameraSplit>();
    action->orientation = orientation;
    action->mainIsTopLeft = topLeftIsActive;
    action->cam1 = topLeftIsActive ? topLeft : bottomRight;
    action->cam2 = topLeftIsActive ? bottomRight : topLeft;
    action->splitAmount1 = topLeftIsActive ? topLeftSpace : bottomRightSpace;
    action->splitAmount2 = topLeftIsActive ? bottomRightSpace : topLeftSpace;
    return action;
}

std::shared_ptr<ActionCameraSplit> ActionCameraSplit::CreateNew_AboveAndBelow(Ref<_Camera> topCamera,
                                                                              Ref<_Camera> bottomCamera,
                                                                              bool topIsActive, float topCameraSpace,
                                                                              float bottomCameraSpace)
{
    // Horizontal names the dividing line, so the views lie one above the other and the top camera
    // takes the top-left role.
    return CreateSplit(CameraSplitOrientation::Horizontal, topCamera, bottomCamera, topIsActive, topCameraSpace,
                       bottomCameraSpace);
}

std::shared_ptr<ActionCameraSplit> ActionCameraSplit::CreateNew_SideBySide(Ref<_Camera> leftCamera,
                                                                           Ref<_Camera> rightCamera, bool leftIsActive,
                                                                           float leftCameraSpace,
                                                                           float rightCameraSpace)
{
    // Vertical likewise means an upright dividing line, with the left camera in the top-left role.
    return CreateSplit(CameraSplitOrientation::Vertical, leftCamera, rightCamera, leftIsActive, leftCameraSpace,
                       rightCameraSpace);
}

void ActionCameraSplit::Describe(TypeBuilder<ActionCameraSplit>& type)
{
    type.Base<Action>()
        .Field("parameterID1", &ActionCameraSplit::parameterID1)
        .Field("parameterID2", &ActionCameraSplit::parameterID2)
        .Field("constantID1", &ActionCameraSplit::constantID1)
        .Field("constantID2", &ActionCameraSplit::constantID2)
        .Field("splitAmount1", &ActionCameraSplit::splitAmount1)
        .Field("splitAmount2", &ActionCameraSplit::splitAmount2)
        .Field("cam1", &ActionCameraSplit::cam1)
        .Field("cam2", &ActionCameraSplit::cam2)
        .Field("overlayRect", &ActionCameraSplit::overlayRect)
        .Field("turnOff", &ActionCameraSplit::turnOff)
        .Field("orientation", &ActionCameraSplit::orientation)
        .Field("mainIsTopLeft", &ActionCameraSplit::mainIsTopLeft);
}
ENGINE_REGISTER(ActionCameraSplit);

} // namespace Ovix
