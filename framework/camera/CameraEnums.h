#pragma once

#include "framework/core/FadeType.h"

namespace Ovix
{

/// What a camera fade does while the game is paused.
enum class CameraFadePauseBehaviour
{
    Cancel = 0,
    Hold = 1,
    Hide = 2,
    /// Runs on unscaled time.
    Continue = 3,
};

enum class CameraShakeEffect
{
    Translate = 0,
    Rotate = 1,
    TranslateAndRotate = 2,
};

enum class CameraSplitOrientation
{
    Horizontal = 0,
    Vertical = 1,
    Overlay = 2,
};

/// How a camera axis may move: freely, not at all, or within limits.
enum class RotationLock
{
    Free = 0,
    Locked = 1,
    Limited = 2,
};

/// What drives an animated camera's clip.
enum class AnimatedCameraType
{
    PlayWhenActive = 0,
    /// The clip shows the target's progress along a path.
    SyncWithTargetMovement = 1,
};

/// What moves a first-person head while its player walks.
enum class FirstPersonHeadBobMethod
{
    BuiltIn = 0,
    CustomAnimation = 1,
    /// A script of the game's own drives the bob.
    CustomScript = 2,
};

/// How transparent things are ordered for a camera.
enum class TransparencySortMode
{
    Default = 0,
    Perspective = 1,
    Orthographic = 2,
    CustomAxis = 3,
};

/// What drives one position axis (or the pitch, or the field of view) of a 3D follow camera.
enum class CameraLocConstrainType
{
    TargetX = 0,
    TargetZ = 1,
    TargetAcrossScreen = 2,
    TargetIntoScreen = 3,
    /// Follows the target with a dead zone, like a side-scroller.
    SideScrolling = 4,
    TargetHeight = 5,
};

/// What drives a 3D follow camera's spin; the first four coincide with the position drives.
enum class CameraRotConstrainType
{
    TargetX = 0,
    TargetZ = 1,
    TargetAcrossScreen = 2,
    TargetIntoScreen = 3,
    LookAtTarget = 4,
};

} // namespace Ovix
