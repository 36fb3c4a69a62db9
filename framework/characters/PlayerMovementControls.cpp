// The player's movement methods other than point and click: steering with the move keys or stick, dragging on the
// screen, first-person looking, and walking straight toward the pointer.

#include "framework/camera/FirstPersonCamera.h"
#include "framework/characters/NavigationEngine.h"
#include "framework/characters/NavigationManager.h"
#include "framework/characters/Paths.h"
#include "framework/characters/Player.h"
#include "framework/characters/PlayerMovement.h"
#include "framework/core/SceneSettings.h"
#include "framework/core/SettingsManager.h"
#include "framework/core/VaraZirizev.h"
#include "framework/gameplay/PlayerInteraction.h"
#include "framework/interface/OvixScreen.h"
#include "framework/interface/PlayerInput.h"

#include "engine/render/Camera.h"

#include <algorithm>

namespace Ovix
{

namespace
{

/// How far a horizontal input must lean before tank controls turn at full intensity.
constexpr float tankTurnDeadZone = 0.3f;

/// The camera's forward and right vectors along the ground, by which move keys and drags are read.
struct GroundAxes
{
    Vector3 forward{0, 0, 1};
    Vector3 right{1, 0, 0};
};

// Top-down scenes, and scenes without a main camera, return the struct's defaults, so input is
// read along the world's z and x axes. Otherwise the camera's own vectors are flattened onto the
// ground.
GroundAxes CameraGroundAxes(const SettingsManager& settings, const Player& player)
{
    GroundAxes axes;
    if (SceneSettings::IsEngine2D())
    {
        // Up the screen is forward for a 2D walker, whose moves lie in the x-y plane.
        axes.forward = Vector3(0, 1, 0);
        // Only forward changes here; right keeps its default of (1, 0, 0), which already lies in
        // the x-y plane.
        return axes;
    }
    if (SceneSettings::IsTopDown())
        return axes;
    const Ref<Engine::Camera> camera = Engine::Camera::Main();
    if (!camera)
        return axes;
    const Ref<Transform> view = camera->GetTransform();
    Vector3 forward = view->Forward();
    if (settings.directMovementPerspective && !camera->orthographic)
        forward = Math::Cross(player.GetTransform()->Position() - view->Position(), view->Up());
    // Flattening comes before normalising, so the camera's tilt does not slow the walk. A camera
    // pitched 60 degrees down has a forward with a ground length of only 0.5, which is scaled back
    // to 1 below.
    forward.y = 0;
    Vector3 right = view->Right();
    right.y = 0;
    // A camera looking straight down leaves nothing of forward after flattening. The default axis
    // then stays, since a zero vector has no direction to normalise.
    if (Math::SqrMagnitude(forward) > 0)
        axes.forward = Math::Normalized(forward);
    if (Math::SqrMagnitude(right) > 0)
        axes.right = Math::Normalized(right);
    return axes;
}

/// A move direction as a look direction: flat on the ground, where a 2D walker's up the screen is its z.
Vector3 AsLookDirection(Vector3 moveDirection)
{
    // In 2D, a move of (0.6, 0.8, 0) becomes a look of (0.6, 0, 0.8). Callers pass the unconverted
    // vector to SetMoveDirection and this one to SetLookDirection.
    return SceneSettings::IsEngine2D() ? Vector3(moveDirection.x, 0, moveDirection.y) : moveDirection;
}

// The player's lock outranks the request: under AlwaysWalk even a double click or a held run key
// gives a walk.
bool ShouldRun(const Player& player, bool requested)
{
    switch (player.runningLocked)
    {
    case PlayerMoveLock::AlwaysRun: return true;
    case PlayerMoveLock::AlwaysWalk: return false;
    default: return requested;
    }
}

/// The ground point under the pointer, at the player's depth.
Vector3 PointerOnGround(Vector2 pointer, const Player& player)
{
    const Ref<Engine::Camera> camera = Engine::Camera::Main();
    const Vector3 playerPosition = player.GetTransform()->Position();
    // With no camera the player's own position comes back, so a caller measuring the distance to
    // it gets zero.
    if (!camera)
        return playerPosition;
    // A perspective camera needs a depth to turn a pixel into a point, and the player's distance
    // puts that point near the player. An orthographic camera gives the same spot across the view
    // at every depth, so zero will do.
    float depth = 0;
    if (!camera->orthographic)
        depth = Math::Distance(playerPosition, camera->GetTransform()->Position());
    Vector3 point = camera->ScreenToWorldPoint(Vector3(pointer, depth));
    // The coordinate that leaves the walking plane is overwritten with the player's, so distances
    // and directions to the point have no height part that could tilt the walk.
    if (SceneSettings::IsEngine2D())
        point.z = playerPosition.z;
    else
        point.y = playerPosition.y;
    return point;
}

} // namespace

void PlayerMovement::MoveByMethod(MovementMethod method)
{
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    const Ref<PlayerInput> playerInput = VaraZirizev::GetPlayerInput();
    const Ref<Player> player = VaraZirizev::GetPlayer();
    if (!settings || !playerInput || !player)
        return;
    const bool touchScreen = settings->inputMethod == InputMethod::TouchScreen;
    const Vector2 moveKeys = playerInput->GetMoveKeys();

    switch (method)
    {
    case MovementMethod::PointAndClick: PointControl(); break;
    case MovementMethod::Direct:
        // The drag-based touch screen is tested before the path lock, so a drag does not follow a
        // locked path.
        if (touchScreen && settings->directTouchScreen == DirectTouchScreen::DragBased)
            DragControl(true);
        else if (player->IsLockedToPath())
            PathConstrainedControl(moveKeys);
        else
            DirectControl(false, moveKeys);
        break;
    case MovementMethod::FirstPerson:
        // CustomInput on a touch screen shares the keys-and-aim handling with the other input
        // methods. That is why its case in the switch below has nothing to do.
        if (!touchScreen || settings->firstPersonTouchScreen == FirstPersonTouchScreen::CustomInput)
        {
            FirstPersonLook();
            DirectControl(true, moveKeys);
            break;
        }
        switch (settings->firstPersonTouchScreen)
        {
        case FirstPersonTouchScreen::TouchControlsTurningOnly:
            FirstPersonLook();
            DragLook();
            break;
        case FirstPersonTouchScreen::OneTouchToMoveAndTurn:
            FirstPersonLook();
            DragControl(false);
            break;
        case FirstPersonTouchScreen::OneTouchToTurnAndTwoTouchesToMove:
            // No touches at all also lands here, not just two or more. DragControl then sees that
            // the drag is over and slows the player down.
            if (playerInput->InputTouchCount() != 1)
                DragControl(false);
            else
            {
                FirstPersonLook();
                DragLook();
            }
            break;
        case FirstPersonTouchScreen::CustomInput: break;
        }
        break;
    case MovementMethod::Drag: DragControl(true); break;
    case MovementMethod::StraightToCursor: StraightToCursorControl(); break;
    case MovementMethod::None: break;
    }
    // Stored after the handlers have run, so until this point the field still holds the previous
    // frame's keys.
    lastFrameMoveKeys = moveKeys;
}

void PlayerMovement::DirectControl(bool isFirstPerson, Vector2 moveKeys)
{
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    const Ref<PlayerInput> playerInput = VaraZirizev::GetPlayerInput();
    const Ref<Player> player = VaraZirizev::GetPlayer();
    if (!settings || !playerInput || !player)
        return;
    const Ref<PlayerInteraction> interaction = VaraZirizev::GetPlayerInteraction();
    // While the player walks a path to a hotspot the keys are ignored. The check stands before the
    // cancel below, so that walk keeps its path recalculations.
    const bool walkingToHotspot = interaction && interaction->GetHotspotMovingTo() && player->GetPath();
    if (walkingToHotspot)
        return;

    player->CancelPathfindRecalculations();
    const bool run = ShouldRun(*player, playerInput->IsPlayerControlledRunning());

    if (settings->directMovementType == DirectMovementType::TankControls && !isFirstPerson)
    {
        // With magnitude on, a lean of -0.2 turns left at intensity 0.2. With it off, the same
        // lean is inside the 0.3 dead zone and stops the turn, while -0.4 turns left at full
        // intensity.
        if (settings->magnitudeAffectsDirect)
        {
            if (moveKeys.x < 0)
                player->TankTurnLeft(-moveKeys.x);
            else if (moveKeys.x > 0)
                player->TankTurnRight(moveKeys.x);
            else
                player->StopTankTurning();
        }
        else if (moveKeys.x < -tankTurnDeadZone)
            player->TankTurnLeft();
        else if (moveKeys.x > tankTurnDeadZone)
            player->TankTurnRight();
        else
            player->StopTankTurning();

        // Only the sign of y counts here. It is read apart from x, so the player can turn and walk
        // in the same frame.
        if (moveKeys.y > 0)
        {
            player->SetMoveDirectionAsForward();
            player->isRunning = run;
            player->charState = CharState::Move;
        }
        else if (moveKeys.y < 0)
        {
            player->SetMoveDirectionAsBackward();
            player->isRunning = run;
            player->charState = CharState::Move;
        }
        else if (player->charState == CharState::Move)
            player->StartDecelerating();
        return;
    }

    const GroundAxes axes = CameraGroundAxes(*settings, *player);
    // The sum is not normalised: keys of (1, 1) on the default axes give (1, 0, 1), about 1.41
    // long.
    const Vector3 direction = moveKeys.y * axes.forward + moveKeys.x * axes.right;
    if (Math::SqrMagnitude(direction) > 0)
    {
        player->SetMoveDirection(direction, isFirstPerson && settings->firstPersonMovementSmoothing);
        // In first person the facing belongs to FirstPersonLook, so strafing or backing up must
        // not turn the player toward the move.
        if (!isFirstPerson)
            player->SetLookDirection(AsLookDirection(direction), settings->directTurnsInstantly);
        player->isRunning = run;
        player->charState = CharState::Move;
        return;
    }
    // Only a moving player is slowed down; other states are left alone, as this branch runs in
    // every frame without key input.
    if (player->charState == CharState::Move)
        player->StartDecelerating();
    // Making the current facing the look target ends a turn still under way when the keys are let
    // go.
    if (settings->stopTurningWhenReleaseInput && !isFirstPerson)
        player->SetLookDirection(AsLookDirection(player->TransformForward()), true);
}

void PlayerMovement::PathConstrainedControl(Vector2 moveKeys)
{
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    const Ref<PlayerInput> playerInput = VaraZirizev::GetPlayerInput();
    const Ref<Player> player = VaraZirizev::GetPlayer();
    if (!settings || !playerInput || !player)
        return;
    const Ref<Paths> path = player->GetPath();
    // Without nodes there is nothing to be held to, so the keys steer freely.
    if (!path || path->nodes.empty())
    {
        DirectControl(false, moveKeys);
        return;
    }
    const GroundAxes axes = CameraGroundAxes(*settings, *player);
    Vector3 input = moveKeys.y * axes.forward + moveKeys.x * axes.right;
    const Vector3 position = player->GetTransform()->Position();
    // Measures how far the input points toward a node: positive within 90 degrees of it, zero or
    // less otherwise. An input of (0, 0, 1) scores about 0.71 for a node 45 degrees to the side.
    // An index beyond either end of the path scores 0, so the tests below fail there and the
    // player does not set off past the end.
    const auto along = [&](int node) {
        if (node < 0 || node >= static_cast<int>(path->nodes.size()))
            return 0.f;
        Vector3 toNode = path->nodes[static_cast<std::size_t>(node)] - position;
        if (SceneSettings::IsEngine2D())
            toNode.z = 0;
        else
            toNode.y = 0;
        // A player standing exactly on the node has no direction to it, so the score is 0 instead
        // of a normalised zero vector.
        return Math::SqrMagnitude(toNode) > 0 ? Math::Dot(Math::Normalized(toNode), input) : 0.f;
    };
    const bool run = ShouldRun(*player, playerInput->IsPlayerControlledRunning());
    // The target node is tried first. At a sharp corner, where both neighbours may lie along the
    // input, the player therefore keeps its direction instead of reversing back and forth between
    // frames.
    if (Math::SqrMagnitude(input) > 0 && along(player->GetTargetNode()) > 0)
    {
        player->isRunning = run;
        player->charState = CharState::Move;
    }
    else if (Math::SqrMagnitude(input) > 0 && along(player->GetPreviousNode()) > 0)
    {
        player->ReverseDirection();
        player->isRunning = run;
        player->charState = CharState::Move;
    }
    else if (player->charState == CharState::Move)
        player->StartDecelerating();
}

void PlayerMovement::DragControl(bool doRotation)
{
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    const Ref<PlayerInput> playerInput = VaraZirizev::GetPlayerInput();
    const Ref<Player> player = VaraZirizev::GetPlayer();
    if (!settings || !playerInput || !player)
        return;
    player->CancelPathfindRecalculations();
    if (playerInput->GetDragState() != DragState::Player)
    {
        // A player on a path is not slowed, so a walk started by other means goes on when there is
        // no drag.
        if (player->charState == CharState::Move && !player->GetPath())
            player->StartDecelerating();
        playerInput->ResetDragMovement();
        return;
    }
    const Vector2 drag = playerInput->GetDragVector();
    // A drag without length gives no direction, so the player keeps its current state: one already
    // moving moves on.
    if (Math::SqrMagnitude(drag) <= 0)
        return;
    const GroundAxes axes = CameraGroundAxes(*settings, *player);
    const Vector3 direction = drag.y * axes.forward + drag.x * axes.right;
    // With rotation the drag is a direction relative to the camera. Without it only the sign of
    // drag.y is used, so a drag of (5, -1) walks backward and (5, 1) forward.
    if (doRotation)
    {
        player->SetMoveDirection(direction);
        player->SetLookDirection(AsLookDirection(direction), false);
    }
    else if (drag.y < 0)
        player->SetMoveDirectionAsBackward();
    else
        player->SetMoveDirectionAsForward();
    // Running takes both a fast enough drag and the run input, unless the player's lock decides.
    player->isRunning =
        ShouldRun(*player, playerInput->IsDragMoveSpeedOverWalkThreshold() && playerInput->IsPlayerControlledRunning());
    player->charState = CharState::Move;
}

void PlayerMovement::FirstPersonLook()
{
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    const Ref<PlayerInput> playerInput = VaraZirizev::GetPlayerInput();
    const Ref<Player> player = VaraZirizev::GetPlayer();
    if (!settings || !playerInput || !player || player->freeAimLocked)
        return;
    Vector2 freeAim = playerInput->GetFreeAim();
    // The free aim is in pixels, so its limit grows with the screen: a thousand pixels of height count as one.
    const float screenScale = std::max(1.f, static_cast<float>(OvixScreen::Height())) / 1000.f;
    const float limit = settings->dragWalkThreshold / screenScale;
    // Scaling the whole vector keeps the direction of the aim: with a limit of 5, an aim of (6, 8)
    // becomes (3, 4). A limit of zero or less turns the clamp off.
    if (limit > 0 && Math::Magnitude(freeAim) > limit)
        freeAim = Math::Normalized(freeAim) * limit;
    // Sideways aim turns the whole player, while vertical aim goes to the first-person camera
    // alone, so the body stays upright.
    if (freeAim.x != 0)
        player->SetRotation(player->GetTransform()->EulerAngles().y + freeAim.x);
    if (freeAim.y != 0)
        if (const Ref<FirstPersonCamera> head = player->FirstPersonCameraComponent())
            head->IncreasePitch(-freeAim.y);
}

// The turning itself is done by FirstPersonLook, which MoveByMethod calls first. What is left here
// is the click: one that hits no active hotspot clears the selection.
void PlayerMovement::DragLook()
{
    const Ref<PlayerInput> playerInput = VaraZirizev::GetPlayerInput();
    const Ref<PlayerInteraction> interaction = VaraZirizev::GetPlayerInteraction();
    if (!playerInput || !interaction)
        return;
    if (playerInput->GetMouseState() == MouseState::SingleClick && !interaction->GetActiveHotspot())
        interaction->DeselectHotspot();
}

// A frame is handled as one of three things, in this order: a hold that steers, the release of
// such a hold, or a tap that sends the player to a point.
void PlayerMovement::StraightToCursorControl()
{
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    const Ref<PlayerInput> playerInput = VaraZirizev::GetPlayerInput();
    const Ref<Player> player = VaraZirizev::GetPlayer();
    if (!settings || !playerInput || !player)
        return;
    const MouseState mouseState = playerInput->GetMouseState();
    const Vector2 pointer = playerInput->GetMousePosition();

    // Each single click starts the hold time afresh, so a press steers only after it has outlasted
    // clickHoldSeparationStraight.
    if (mouseState == MouseState::SingleClick)
        moveStraightToCursorHoldTime = settings->clickHoldSeparationStraight;

    if (mouseState == MouseState::HeldDown && moveStraightToCursorHoldTime <= 0)
    {
        // A hold walks straight at the pointer's point on the ground.
        movingFromHold = true;
        player->CancelPathfindRecalculations();
        // The path must end before steering starts, and the release branch below slows the player
        // only when it has no path.
        if (player->GetPath())
            player->EndPath();
        const Vector3 target = PointerOnGround(pointer, *player);
        Vector3 toTarget = target - player->GetTransform()->Position();
        const float distance = Math::Magnitude(toTarget);
        // Close to the pointer the direction would swing wildly or vanish, so the player slows
        // down instead. The hold stays active and steers again once the pointer moves away.
        if (distance < settings->GetDestinationThreshold())
        {
            if (player->charState == CharState::Move)
                player->StartDecelerating();
            return;
        }
        const Ref<Engine::Camera> camera = Engine::Camera::Main();
        // Running is decided by the distance on the screen, not in the world, so the camera's zoom
        // does not change how far the pointer must be. A dragRunThreshold of 2 asks for more than
        // 20 pixels.
        const float pixels =
            camera ? Math::Distance(Vector2(camera->WorldToScreenPoint(target)),
                                    Vector2(camera->WorldToScreenPoint(player->GetTransform()->Position())))
                   : 0.f;
        toTarget = Math::Normalized(toTarget);
        player->SetMoveDirection(toTarget);
        player->SetLookDirection(AsLookDirection(toTarget), false);
        player->isRunning = ShouldRun(*player, pixels > settings->dragRunThreshold * 10);
        player->charState = CharState::Move;
        return;
    }

    if (movingFromHold)
    {
        // Letting go of a hold stops the walk where it is.
        movingFromHold = false;
        if (player->charState == CharState::Move && !player->GetPath())
            player->StartDecelerating();
        return;
    }

    if (!settings->singleTapStraight)
    {
        PointControl();
        return;
    }
    if (mouseState != MouseState::SingleClick && mouseState != MouseState::DoubleClick)
        return;
    // A tap that comes before the wait is over is dropped, not queued.
    if (moveStraightToCursorUpdateTime > 0)
        return;
    // With a frequency of 0.5, taps in the next half second are ignored. A negative setting counts
    // as no wait. The wait starts even if the tap proves too close to walk to.
    moveStraightToCursorUpdateTime = std::max(0.f, settings->pathfindUpdateFrequency);

    const Vector3 target = PointerOnGround(pointer, *player);
    if (Math::Distance(target, player->GetTransform()->Position()) < settings->GetDestinationThreshold())
    {
        if (player->charState == CharState::Move)
            player->StartDecelerating();
        return;
    }
    const bool run = ShouldRun(*player, mouseState == MouseState::DoubleClick);
    // The target alone makes a straight walk. It stays the fallback when pathfinding is switched
    // off or there is no navigation engine to ask.
    std::vector<Vector3> points{target};
    if (settings->singleTapStraightPathfind)
        if (const Ref<NavigationManager> navigation = VaraZirizev::GetNavigationManager();
            navigation && navigation->navigationEngine)
            points = navigation->navigationEngine->GetPointsArray(player->GetTransform()->Position(), target, player);
    PointMovePlayer(points, run);
}

} // namespace Ovix
