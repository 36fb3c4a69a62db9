/*
 * Writes the main camera's state into a PlayerData record and restores it from one. Cameras travel
 * as integer constant IDs: CameraID makes one, FindCamera resolves it, and 0 stands for no camera.
 * LoadData clears the running split and shake first, then restores the attached camera and the
 * pose, and starts the split last because an overlay is built on the attached camera. The record
 * has no field for the overlay kind of split, so SaveData zeroes the overlay rectangle for a plain
 * split and LoadData tells the two apart by that.
 */
#include "framework/camera/MainCamera.h"

#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "framework/camera/FirstPersonCamera.h"
#include "framework/camera/_Camera.h"
#include "framework/core/ConstantID.h"
#include "framework/core/OvixDebug.h"
#include "framework/core/SettingsManager.h"
#include "framework/core/VaraZirizev.h"
#include "framework/save/PlayerData.h"
#include "framework/save/Serializer.h"

#include <cmath>

namespace Ovix
{

namespace
{

/// A saved overlay rectangle this close to nothing was a split.
constexpr float noOverlay = 1e-5f;

// Dereferences the camera unchecked, so callers test the reference first. Missing settings count
// as not being in first person.
int CameraID(const Ref<_Camera>& camera)
{
    // The player carries its head camera, so in first person that camera needs no ID of its own.
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    const bool headInFirstPerson = settings && settings->movementMethod == MovementMethod::FirstPerson &&
                                   camera->GetComponent<FirstPersonCamera>();
    return Serializer::GetConstantID(camera->GetGameObject(), !headInFirstPerson);
}

// Gives an empty reference when the ID is 0, when no object carries it, or when that object has no
// _Camera, so callers need only test the result.
Ref<_Camera> FindCamera(int constantID)
{
    if (constantID == 0)
        return {};
    const Ref<ConstantID> found = Serializer::returnConstantID(constantID);
    return found ? found->GetGameObject()->GetComponent<_Camera>() : Ref<_Camera>{};
}

} // namespace

// Changes the given record in place and returns the same reference. Fields that do not apply are
// mostly zeroed rather than skipped, because the record may still hold values of an earlier save.
PlayerData& MainCamera::SaveData(PlayerData& playerData)
{
    // A camera that is gone leaves what the record held.
    if (lastNavCamera)
        playerData.lastNavCamera = CameraID(lastNavCamera);
    if (lastNavCamera2)
        playerData.lastNavCamera2 = CameraID(lastNavCamera2);

    if (shakeIntensity > 0)
    {
        // The intensity is the faded value of this moment but the duration is the full length
        // passed to Shake, so a loaded shake starts at the current strength and fades over the
        // whole length again.
        playerData.shakeIntensity = shakeIntensity;
        playerData.shakeDuration = shakeDuration;
        // Stored as a plain number and cast back in LoadData, so reordering the enumerators would
        // change the meaning of existing records.
        playerData.shakeEffect = static_cast<int>(shakeEffect);
    }
    else
    {
        playerData.shakeIntensity = playerData.shakeDuration = 0;
        playerData.shakeEffect = 0;
        // Saving has a side effect here: StopShaking clears the offsets and announces a shake of
        // zero to the event manager.
        StopShaking();
    }

    Ref<Engine::Transform> pose = Transform();
    // Without an attached camera the record names none, so that a load does not attach one saved earlier.
    playerData.gameCamera = 0;
    if (_attachedCamera)
    {
        playerData.gameCamera = CameraID(_attachedCamera);
        // A camera in another scene only causes a warning; its ID and pose are still written. The
        // scene that is kept alive is accepted like the main camera's own.
        const Ref<Engine::Scene> scene = _attachedCamera->GetGameObject()->GetScene();
        if (scene != GetGameObject()->GetScene() && scene != Engine::Scenes::KeepAlive())
            OvixDebug::LogWarning("Cannot save the active camera '" + _attachedCamera->GetGameObject()->Name() +
                                      "' as it is not in the active scene.",
                                  _attachedCamera->GetGameObject());
        // The attached camera's pose replaces the main camera's own, to which UpdateShake adds its
        // offsets, so a shake in progress does not get into the saved pose.
        pose = _attachedCamera->Transform();
    }
    const Vector3 position = pose->Position();
    const Vector3 angles = pose->EulerAngles();
    playerData.mainCameraLocX = position.x;
    playerData.mainCameraLocY = position.y;
    playerData.mainCameraLocZ = position.z;
    playerData.mainCameraRotX = angles.x;
    playerData.mainCameraRotY = angles.y;
    playerData.mainCameraRotZ = angles.z;

    playerData.isSplitScreen = isSplitScreen;
    // The split fields keep their old values here, which does no harm because LoadData checks
    // isSplitScreen before it reads them.
    if (!isSplitScreen)
        return playerData;
    if (splitOrientation == CameraSplitOrientation::Overlay)
    {
        playerData.splitIsVertical = false;
        playerData.overlayRectX = overlayRect.x;
        playerData.overlayRectY = overlayRect.y;
        playerData.overlayRectWidth = overlayRect.width;
        playerData.overlayRectHeight = overlayRect.height;
        playerData.isTopLeftSplit = false;
        // The main camera's depth from before the overlay raised it.
        playerData.splitAmountMain = overlayDepthBackup;
        playerData.splitAmountOther = 0;
    }
    else
    {
        playerData.splitIsVertical = splitOrientation == CameraSplitOrientation::Vertical;
        // All four must be zero: LoadData takes any side of noOverlay or more as the sign of an
        // overlay.
        playerData.overlayRectX = playerData.overlayRectY = 0;
        playerData.overlayRectWidth = playerData.overlayRectHeight = 0;
        playerData.isTopLeftSplit = isTopLeftSplit;
        playerData.splitAmountMain = splitAmountMain;
        playerData.splitAmountOther = splitAmountOther;
    }
    // A missing second camera is saved as 0, which makes LoadData leave the split off.
    playerData.splitCameraID = splitCamera ? Serializer::GetConstantID(splitCamera->GetGameObject(), false) : 0;
    return playerData;
}

// With snapCamera the saved camera is moved instantly even if it is already the attached one. If
// its ID resolves to nothing and the game is not in first person, the attached camera stays as it
// is.
void MainCamera::LoadData(const PlayerData& playerData, bool snapCamera)
{
    // Must come before the camera is restored, since removing an overlay makes its underlay the
    // game camera.
    if (isSplitScreen)
        RemoveSplitScreen();
    // Ends a running shake even when the record holds none; Shake then starts afresh from the
    // saved values.
    StopShaking();
    if (playerData.shakeIntensity > 0 && playerData.shakeDuration > 0)
        Shake(playerData.shakeIntensity, playerData.shakeDuration,
              static_cast<CameraShakeEffect>(playerData.shakeEffect));

    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    if (const Ref<_Camera> saved = FindCamera(playerData.gameCamera))
    {
        if (saved != _attachedCamera || snapCamera)
        {
            saved->MoveCameraInstant();
            SetGameCamera(saved, 0, MoveMethod::Linear, nullptr, false, true);
        }
        else
            SetGameCamera(saved, 0, MoveMethod::Linear, nullptr, false, false);
    }
    else if (settings && settings->movementMethod == MovementMethod::FirstPerson && settings->IsInFirstPerson())
        SetFirstPerson();

    // Set after the camera switch above, so that the record's values are the ones that remain.
    lastNavCamera = FindCamera(playerData.lastNavCamera);
    lastNavCamera2 = FindCamera(playerData.lastNavCamera2);
    ResetMoving();

    // With player switching each player's camera is its own, and the pose follows the attached camera alone.
    if (!settings || settings->playerSwitching != PlayerSwitching::Allow)
    {
        Transform()->SetPosition({playerData.mainCameraLocX, playerData.mainCameraLocY, playerData.mainCameraLocZ});
        Transform()->SetEulerAngles({playerData.mainCameraRotX, playerData.mainCameraRotY, playerData.mainCameraRotZ});
        ResetProjection();
    }
    SnapToAttached();

    if (!playerData.isSplitScreen)
        return;
    const Ref<_Camera> second = FindCamera(playerData.splitCameraID);
    // Without its second camera a split cannot be drawn, so it stays off.
    if (!second)
        return;
    isSplitScreen = true;
    splitCamera = second;
    // Absolute values are compared, so an overlay with a negative offset still counts as one.
    const bool wasSplit =
        std::abs(playerData.overlayRectX) < noOverlay && std::abs(playerData.overlayRectY) < noOverlay &&
        std::abs(playerData.overlayRectWidth) < noOverlay && std::abs(playerData.overlayRectHeight) < noOverlay;
    if (wasSplit)
    {
        isTopLeftSplit = playerData.isTopLeftSplit;
        splitOrientation =
            playerData.splitIsVertical ? CameraSplitOrientation::Vertical : CameraSplitOrientation::Horizontal;
        StartSplitScreen(playerData.splitAmountMain, playerData.splitAmountOther);
        return;
    }
    overlayRect = {playerData.overlayRectX, playerData.overlayRectY, playerData.overlayRectWidth,
                   playerData.overlayRectHeight};
    // The saved rectangle already starts at its corner. Passing true would shift it by half its
    // size again: x 0.3 with width 0.4 would become 0.1.
    SetBoxOverlay(splitCamera, _attachedCamera, overlayRect, false);
}

} // namespace Ovix
