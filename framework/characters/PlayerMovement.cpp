/*
 * Turns a pointer press into a walk over the ground layer, after a per-frame check of whether the
 * player may move at all. A press accepted by PointControl goes to SeekWalkableArea, which looks
 * for ground under the pointer and then around it. Both kinds of search, by 2D cast and by camera
 * ray, hand what they find to ProcessHit, where the press becomes a list of points and a choice of
 * walk or run. PointMovePlayer then puts the player on that path. The search methods return true
 * once a press has been dealt with, which stops the search from reaching further out.
 */
#include "framework/characters/PlayerMovement.h"

#include "framework/camera/MainCamera.h"
#include "framework/characters/NavigationEngine.h"
#include "framework/characters/NavigationManager.h"
#include "framework/characters/NavigationMesh.h"
#include "framework/characters/Paths.h"
#include "framework/characters/Player.h"
#include "framework/core/EventManager.h"
#include "framework/core/OvixDebug.h"
#include "framework/core/SceneSettings.h"
#include "framework/core/SettingsManager.h"
#include "framework/core/StateHandler.h"
#include "framework/core/VaraZirizev.h"
#include "framework/gameplay/PlayerInteraction.h"
#include "framework/gameplay/RuntimeInventory.h"
#include "framework/interface/MenuSystem.h"
#include "framework/interface/OvixScreen.h"
#include "framework/interface/PlayerCursor.h"
#include "framework/interface/PlayerInput.h"
#include "framework/interface/PlayerMenus.h"
#include "framework/save/SceneChanger.h"

#include "engine/core/Layers.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace Ovix
{

namespace
{

/// The directions of the 2D search around the pointer, in the order they are tried.
constexpr std::array<Vector2, 8> radialDirections{Vector2{0, 1},   Vector2{0, -1}, Vector2{-1, 0}, Vector2{1, 0},
                                                  Vector2{-1, -1}, Vector2{1, -1}, Vector2{-1, 1}, Vector2{1, 1}};

/// The search around the pointer moves out by this part of the screen height at a time.
constexpr float searchStepOfScreenHeight = 0.01f;
/// What the settings' destination threshold is added to, in world units, for a tap near the player.
constexpr float destinationThresholdBase = 0.1f;

// The mask holds the one ground layer named in the settings, so casts made with it pass by
// colliders on other layers.
LayerMask NavMeshMask(const SettingsManager& settings)
{
    return LayerMask::Of(Engine::Layers::NameToLayer(settings.navMeshLayer));
}

} // namespace

// Runs a chain of gates, each of which can end the frame's movement, and hands over to the chosen
// movement method only when none of them did. The order matters: the timers run first, and hotspot
// walks are cancelled only once menus and interface have had their say.
void PlayerMovement::UpdatePlayerMovement()
{
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    const Ref<PlayerInput> playerInput = VaraZirizev::GetPlayerInput();
    if (!VaraZirizev::GetPlayer() || !settings || !playerInput || !VaraZirizev::GetNavigationManager())
        return;

    // Both timers count down ahead of the gates below, so they keep running while movement is
    // blocked. The last step can carry them slightly below zero, so compare them with zero by
    // order and not by equality.
    if (moveStraightToCursorUpdateTime > 0)
        moveStraightToCursorUpdateTime -= Engine::Time::DeltaTime();
    if (moveStraightToCursorHoldTime > 0)
        moveStraightToCursorHoldTime -= Engine::Time::DeltaTime();

    if (playerInput->activeArrows)
        return;

    const MovementMethod method = settings->movementMethod;
    const bool pointerMethod = method == MovementMethod::PointAndClick || method == MovementMethod::Drag ||
                               method == MovementMethod::StraightToCursor;
    // Only the methods steered by the pointer need it on the screen; the others go on when it
    // leaves the window.
    if (pointerMethod && !playerInput->IsMouseOnScreen())
        return;

    const Ref<PlayerMenus> playerMenus = VaraZirizev::GetPlayerMenus();
    const Ref<StateHandler> stateHandler = VaraZirizev::GetStateHandler();
    // An open interaction menu stops the player for the other methods. Point and click is left
    // out, as PointControl refuses presses by itself while such a menu is on.
    if (settings->disableMovementWhenInterationMenusAreOpen && stateHandler && stateHandler->IsInGameplay() &&
        method != MovementMethod::PointAndClick &&
        settings->interactionMethod == Ovix_InteractionMethod::ChooseHotspotThenInteraction &&
        settings->selectInteractions != SelectInteractions::CyclingCursorAndClickingHotspot && playerMenus &&
        playerMenus->IsInteractionMenuOn())
    {
        if (const Ref<Player> player = VaraZirizev::GetPlayer())
            player->Halt(true);
        return;
    }

    if (EngineUIBlocksClick())
        return;

    if (const Ref<PlayerInteraction> interaction = VaraZirizev::GetPlayerInteraction())
    {
        const Ref<PlayerMenus> playerMenus = VaraZirizev::GetPlayerMenus();
        const bool overMenu = playerMenus && (playerMenus->IsInteractionMenuOn() || playerMenus->IsMouseOverMenu());
        // A single click on neither a menu nor a hotspot gives up the walk to a hotspot and the
        // selection. A double click does not pass this test.
        if (playerInput->GetMouseState() == MouseState::SingleClick && !overMenu && !interaction->GetActiveHotspot())
        {
            interaction->StopMovingToHotspot();
            interaction->DeselectHotspot();
        }
        // Under the other methods a press of the move keys takes over from a walk to a hotspot, so
        // the two do not steer the player at once.
        if (method != MovementMethod::PointAndClick && interaction->GetHotspotMovingTo() &&
            playerInput->GetMoveKeys() != Vector2{0, 0})
            interaction->StopMovingToHotspot();
    }

    MoveByMethod(method);
}

// Decides whether this frame's press is meant as a walk. Presses that belong to a menu, a hotspot,
// a chosen cursor, a draggable or a selected inventory item are turned away one by one, and what
// is left goes to SeekWalkableArea.
void PlayerMovement::PointControl()
{
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    const Ref<PlayerInput> playerInput = VaraZirizev::GetPlayerInput();
    const Ref<Player> player = VaraZirizev::GetPlayer();
    if (!settings || !playerInput || !player)
        return;
    if (playerInput->IsCursorLocked() || player->AllDirectionsLocked())
        return;
    const Vector2 pointer = playerInput->GetMousePosition();
    // Without a main camera there is no playable area to test against, and the press is let
    // through.
    if (const Ref<MainCamera> mainCamera = VaraZirizev::GetMainCamera())
        if (!mainCamera->GetPlayableScreenArea(false).Contains(pointer))
            return;

    const MouseState mouseState = playerInput->GetMouseState();
    if (mouseState != MouseState::SingleClick && mouseState != MouseState::DoubleClick)
        return;
    if (const Ref<PlayerMenus> playerMenus = VaraZirizev::GetPlayerMenus();
        playerMenus && (playerMenus->IsInteractionMenuOn() || playerMenus->IsMouseOverMenu()))
        return;
    if (const Ref<PlayerInteraction> interaction = VaraZirizev::GetPlayerInteraction();
        interaction && interaction->GetActiveHotspot())
        return;
    // A context-sensitive cursor's icon only mirrors the hotspot last under the pointer, which the test above rules
    // out.
    if (const Ref<PlayerCursor> cursor = VaraZirizev::GetPlayerCursor();
        cursor && cursor->GetSelectedCursor() >= 0 &&
        settings->interactionMethod != Ovix_InteractionMethod::ContextSensitive)
    {
        // The press is spent on resetting the cursor: the player does not walk with it, and the
        // next press finds no cursor in the way.
        if (settings->interactionMethod == Ovix_InteractionMethod::ChooseInteractionThenHotspot &&
            settings->autoCycleWhenInteract)
            cursor->ResetSelectedCursor();
        return;
    }

    if (settings->doubleClickMovement == DoubleClickMovement::RequiredToWalk && mouseState == MouseState::SingleClick)
        return;
    // The press that grabs a draggable comes a frame before the grab: it is the draggable's already.
    if (playerInput->GetDragState() == DragState::Moveable || playerInput->IsGrabbableUnderPointer())
        return;
    // A selected item keeps the press for itself unless either setting gives it to movement.
    if (const Ref<RuntimeInventory> inventory = VaraZirizev::GetRuntimeInventory();
        inventory && inventory->SelectedInstance() && !settings->canMoveWhenActive && !settings->inventoryDisableLeft)
        return;

    // Under RequiredToWalk a double click therefore walks. This is only a request: ProcessHit can
    // still change it for a locked or a short move.
    const bool run =
        mouseState == MouseState::DoubleClick && settings->doubleClickMovement == DoubleClickMovement::MakesPlayerRun;

    if (settings->interactionMethod == Ovix_InteractionMethod::ChooseHotspotThenInteraction)
        if (const Ref<PlayerMenus> playerMenus = VaraZirizev::GetPlayerMenus())
            playerMenus->SetInteractionMenus(false, {}, nullptr);

    SeekWalkableArea(pointer, run);
}

// Tries the pointer's own position first and searches around it only if that fails. Returns true
// as soon as one try is dealt with, and false when no ground is in range.
bool PlayerMovement::SeekWalkableArea(Vector2 pointer, bool run)
{
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    if (!settings)
        return false;
    const bool is2D = SceneSettings::IsEngine2D();
    const bool radial = settings->navMeshSearchDirection == NavMeshSearchDirection::RadiallyOutwardsFromCursor;

    if (is2D && radial)
    {
        // With a polygon as ground the closest point on it is worked out directly, so no stepping
        // is needed and walkableClickRange does not limit how far away the press may be. Without
        // such a polygon the casts below are used.
        if (const Ref<SceneSettings> sceneSettings = VaraZirizev::GetSceneSettings();
            sceneSettings && sceneSettings->navMesh)
            if (const auto polygon = sceneSettings->navMesh->GetComponent<Engine::PolygonCollider2D>())
            {
                const Vector3 world = PointerToWorld(pointer);
                const Vector2 closest = polygon->ClosestPoint(Vector2(world));
                return ProcessHit(Vector3(closest, world.z), polygon->GetGameObject(), run);
            }
    }

    if (is2D ? Search2D(pointer, Vector2{0, 0}, 0, run) : RaySearch(pointer, run))
        return true;

    // The range is a part of the screen height, which keeps it alike at different resolutions: 0.1
    // on a screen 1080 pixels high is 108 pixels. A range of one pixel or less adds nothing to the
    // try already made.
    const float rangePixels = settings->walkableClickRange * static_cast<float>(OvixScreen::Height());
    if (settings->walkableClickRange <= 0 || rangePixels <= 1)
        return false;

    if (is2D)
    {
        // 2D casts are measured in world units, so the pixel range is converted once at the
        // pointer.
        const float distance = ClickRangeInWorld(pointer, rangePixels);
        if (!radial)
            return Search2D(pointer, radialDirections[0], distance, run);
        // Diagonal entries have a length of about 1.41; normalizing gives each direction the same
        // form before the cast. The order of the array decides which ground wins when several
        // directions would hit.
        for (const Vector2& direction : radialDirections)
            if (Search2D(pointer, glm::normalize(direction), distance, run))
                return true;
        return false;
    }

    const float step = searchStepOfScreenHeight * static_cast<float>(OvixScreen::Height());
    if (step <= 0)
        return false;
    // Every direction is tried at one step before moving further out, so ground near the pointer
    // is preferred. With a height of 1080 and a range of 0.025 the limit is 27 pixels: tries are
    // made at 10.8 and 21.6, and 32.4 ends the loop. A wide range costs up to eight casts per
    // step.
    for (float s = step; s <= rangePixels; s += step)
    {
        const std::size_t tries = radial ? radialDirections.size() : 1;
        for (std::size_t i = 0; i < tries; ++i)
            if (RaySearch(pointer + radialDirections[i] * s, run))
                return true;
    }
    return false;
}

// A zero direction and distance test just the point under the pointer; otherwise the cast runs
// from there along the direction. The hit has no depth of its own and takes that of the pointer's
// world position.
bool PlayerMovement::Search2D(Vector2 pointer, Vector2 direction, float distance, bool run)
{
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    if (!settings)
        return false;
    const Vector3 world = PointerToWorld(pointer);
    const Engine::RaycastHit2D hit =
        Engine::Physics2D::Raycast(Vector2(world), direction, distance, NavMeshMask(*settings));
    if (!hit.collider)
        return false;
    return ProcessHit(Vector3(hit.point, world.z), hit.collider->GetGameObject(), run);
}

bool PlayerMovement::RaySearch(Vector2 pointer, bool run)
{
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    if (!settings)
        return false;
    // The outward steps of SeekWalkableArea can carry the position past the screen's edge, even
    // though the press itself was on it.
    if (settings->ignoreOffScreenNavMesh &&
        (pointer.x < 0 || pointer.y < 0 || pointer.x > static_cast<float>(OvixScreen::Width()) ||
         pointer.y > static_cast<float>(OvixScreen::Height())))
        return false;
    // A 3D path-finder's ground is met by a ray from the camera through the pointer; 2D ground in such a scene is
    // still found the 2D way.
    const Ref<NavigationManager> navigation = VaraZirizev::GetNavigationManager();
    const Ref<MainCamera> mainCamera = VaraZirizev::GetMainCamera();
    const Ref<Engine::Camera> camera = mainCamera ? mainCamera->Camera() : Ref<Engine::Camera>{};
    if (Engine::RaycastHit ground; navigation && navigation->navigationEngine && !navigation->Is2D() && camera &&
                                   Engine::Physics::Raycast(camera->ScreenPointToRay({pointer.x, pointer.y, 0}), ground,
                                                            settings->navMeshRaycastLength, NavMeshMask(*settings)) &&
                                   ground.collider)
        return ProcessHit(ground.point, ground.collider->GetGameObject(), run);
    const Vector3 world = PointerToWorld(pointer);
    const Engine::RaycastHit2D hit = Engine::Physics2D::Raycast(Vector2(world), Vector2{0, 0},
                                                                settings->navMeshRaycastLength, NavMeshMask(*settings));
    if (!hit.collider)
        return false;
    return ProcessHit(Vector3(hit.point, world.z), hit.collider->GetGameObject(), run);
}

// Makes the move for a piece of ground that was found. True means that the press is used up, even
// if the player stays where they are; false lets the caller search on.
bool PlayerMovement::ProcessHit(Vector3 point, Ref<GameObject> hitObject, bool run)
{
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    const Ref<Player> player = VaraZirizev::GetPlayer();
    const Ref<NavigationManager> navigation = VaraZirizev::GetNavigationManager();
    if (!settings || !player || !hitObject)
        return false;
    // The casts already filter by layer, but the polygon taken from the scene settings arrives
    // here unfiltered.
    if (hitObject->Layer() != Engine::Layers::NameToLayer(settings->navMeshLayer))
        return false;

    const Vector3 playerPosition = player->GetTransform()->Position();
    // A 2D hit lies on the camera's plane, not at the player's depth; a 3D hit is measured in full.
    const float distance = SceneSettings::IsEngine2D() ? glm::distance(Vector2(point), Vector2(playerPosition))
                                                       : glm::distance(point, playerPosition);
    // A press this close to the player moves nobody, yet returns true; with false the search would
    // go outwards and send the player to ground further off.
    if (distance < settings->GetDestinationThreshold(destinationThresholdBase))
        return true;

    // A lock outranks both the kind of press and the distance. Free and NoChange are treated alike
    // here.
    switch (player->runningLocked)
    {
    case PlayerMoveLock::AlwaysRun: run = true; break;
    case PlayerMoveLock::AlwaysWalk: run = false; break;
    default:
        // Short moves are walked even on a double click: with a threshold of 2, a point 1.5 away
        // is walked to, while one exactly 2 away keeps the run.
        if (distance < player->runDistanceThreshold)
            run = false;
        break;
    }

    std::vector<Vector3> points;
    // Without a navigation engine the path is a single point, a straight line to the press.
    if (navigation && navigation->navigationEngine)
        points = navigation->navigationEngine->GetPointsArray(playerPosition, point, player);
    else
        points = {point};
    PointMovePlayer(points, run);

    // This looks at the run flag after the locks: a double click under AlwaysWalk shows the
    // marker, a single click under AlwaysRun does not.
    if (!run)
    {
        // The path may end somewhere other than the pressed point, so the setting picks which of
        // the two is marked. An empty path has no end to mark.
        if (settings->clickMarkerPosition == ClickMarkerPosition::ColliderContactPoint)
            ShowClick(point);
        else if (!points.empty())
            ShowClick(points.back());
    }
    return true;
}

// Listeners are told before anything is checked, so they also hear of an empty list or of a press
// without a player.
void PlayerMovement::PointMovePlayer(const std::vector<Vector3>& points, bool run)
{
    if (const Ref<EventManager> events = VaraZirizev::GetEventManager())
        events->Call_OnPointAndClick(points, run);

    const Ref<Player> player = VaraZirizev::GetPlayer();
    if (!player || points.empty())
        return;
    const Ref<Paths> ownPath = player->GetComponent<Paths>();
    if (!ownPath)
    {
        OvixDebug::LogWarning(fmt::format("{} cannot pathfind without a Paths component", player->Name()), player);
        return;
    }
    // The points go into the player's own Paths component, which must be filled before SetPath
    // starts the player on it.
    ownPath->BuildNavPath(points);
    player->SetPath(ownPath, run ? PathSpeed::Run : PathSpeed::Walk);
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    // Zero turns off finding the path again at intervals, and a negative setting is raised to
    // that.
    player->pathfindUpdateTime = settings ? std::max(0.f, settings->pathfindUpdateFrequency) : 0;
}

void PlayerMovement::ShowClick(Vector3 point)
{
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    if (!settings || !settings->clickPrefab)
        return;
    // A marker still showing from an earlier press is scheduled for deletion before the new one
    // takes its place in the field.
    if (clickPrefabInstance && clickPrefabInstance->ActiveInHierarchy())
        if (const Ref<SceneChanger> sceneChanger = VaraZirizev::GetSceneChanger())
            sceneChanger->ScheduleForDeletion(clickPrefabInstance);
    // A ClickMarker on the copy shrinks it and removes it by itself.
    clickPrefabInstance = Engine::Instantiate(settings->clickPrefab->GetGameObject(),
                                              {.position = point, .rotation = Quaternion{1, 0, 0, 0}});
}

// Gives the world position of a screen position, or with onNavMesh the 2D ground found there. A
// miss returns the zero vector, which a caller cannot tell from a hit at the origin.
Vector3 PlayerMovement::ClickPoint(Vector2 screenPosition, bool onNavMesh)
{
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    if (!settings)
        return {};
    const Vector3 world = PointerToWorld(screenPosition);
    if (!onNavMesh)
        return world;
    const Engine::RaycastHit2D hit = Engine::Physics2D::Raycast(Vector2(world), Vector2{0, 0},
                                                                settings->navMeshRaycastLength, NavMeshMask(*settings));
    return hit.collider ? Vector3(hit.point, world.z) : Vector3{};
}

bool PlayerMovement::EngineUIBlocksClick() const
{
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    if (!settings || !settings->engineUIClicksAlwaysBlocks)
        return false;
    // On a touch screen the interface blocks whatever the movement method; elsewhere only the
    // methods steered by the pointer are blocked.
    if (settings->IsTouchScreen())
        return MenuSystem::IsPointerOverEngineUI(true);
    switch (settings->movementMethod)
    {
    case MovementMethod::PointAndClick:
    case MovementMethod::StraightToCursor:
    case MovementMethod::Drag: return MenuSystem::IsPointerOverEngineUI(false);
    default: return false;
    }
}

Vector3 PlayerMovement::PointerToWorld(Vector2 pointer) const
{
    const Ref<Engine::Camera> camera = Engine::Camera::Main();
    if (!camera)
        return Vector3(pointer, 0);
    float depth = 0;
    // A perspective camera needs a depth to place the pointer in the world. The distance to the
    // player is used, which puts the result at about the player's depth; an orthographic camera
    // gives the same x and y at any depth.
    if (!camera->orthographic)
        if (const Ref<Player> player = VaraZirizev::GetPlayer())
            depth = glm::distance(player->GetTransform()->Position(), camera->GetTransform()->Position());
    return camera->ScreenToWorldPoint(Vector3(pointer, depth));
}

// Measures the range as the distance between two converted points, one straight above the other.
// With an orthographic view 10 units high on 1080 pixels, 108 pixels become 1 unit; in perspective
// the result depends on the depth used by PointerToWorld.
float PlayerMovement::ClickRangeInWorld(Vector2 pointer, float pixels) const
{
    return glm::distance(PointerToWorld(pointer), PointerToWorld(pointer + Vector2{0, pixels}));
}

// The registered names are separate strings, so renaming a member does not rename its entry here.
void PlayerMovement::Describe(TypeBuilder<PlayerMovement>& type)
{
    type.Field("moveStraightToCursorUpdateTime", &PlayerMovement::moveStraightToCursorUpdateTime)
        .Field("moveStraightToCursorHoldTime", &PlayerMovement::moveStraightToCursorHoldTime)
        .Field("movingFromHold", &PlayerMovement::movingFromHold)
        .Field("lastFrameMoveKeys", &PlayerMovement::lastFrameMoveKeys)
        .Field("clickPrefabInstance", &PlayerMovement::clickPrefabInstance);
}
ENGINE_REGISTER(PlayerMovement);

} // namespace Ovix
