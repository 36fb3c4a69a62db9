/*
 * Works out how visible a hotspot's icon is, draws it, and moves the hotspot between the near and
 * distant layers. UpdateIcon settles `iconAlpha` and DrawHotspotIcon reads it, so the update has
 * to run first for a frame to show the current value. The icon goes either to the GUI or to a
 * separate sprite object, which is made when first needed and destroyed once the GUI takes over.
 * The layer steps also bear on the icons, because the occlusion test looks at the hotspot layer
 * alone.
 */
#include "framework/gameplay/DetectHotspots.h"
#include "framework/gameplay/Hotspot.h"

#include "engine/gui/Gui.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "framework/camera/MainCamera.h"
#include "framework/core/OvixDebug.h"
#include "framework/core/SettingsManager.h"
#include "framework/core/StateHandler.h"
#include "framework/core/VaraZirizev.h"
#include "framework/gameplay/Highlight.h"
#include "framework/interface/CursorManager.h"
#include "framework/interface/OvixScreen.h"
#include "framework/interface/PlayerCursor.h"
#include "framework/interface/PlayerInput.h"
#include "framework/interface/PlayerMenus.h"

#include <algorithm>

namespace Ovix
{

// The first source that is set wins: the centre point, the 3D collider's bounds, the 2D collider's
// bounds, then the object's own position. The local form only subtracts the object's position, so
// the offset keeps world axes and ignores the object's rotation and scale.
Vector3 Hotspot::GetIconPosition(bool inLocalSpace) const
{
    const Vector3 origin = GetTransform()->Position();
    Vector3 position = origin;
    if (centrePoint)
        position = centrePoint->Position();
    else if (_collider)
        position = _collider->GetBounds().center;
    else if (_collider2D)
        position = _collider2D->GetBounds().center;
    return inLocalSpace ? position - origin : position;
}

Vector2 Hotspot::GetIconScreenPosition() const
{
    const Ref<Engine::Camera> camera = VaraZirizev::CameraMain();
    const Vector3 world = GetIconPosition();
    if (!camera)
        return {world.x, world.y};
    const Vector3 screen = camera->WorldToScreenPoint(world);
    return {screen.x, screen.y};
}

bool Hotspot::UpdateIcon()
{
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    // This exit and the one for a missing camera leave `iconAlpha` as it was; the other exits that
    // return false clear it, so that a later fade starts from 0.
    if (!settings || !GetGameObject())
        return false;
    if (GetGameObject()->Layer() == SettingsLayer(&SettingsManager::deactivatedLayer))
    {
        iconAlpha = 0;
        return false;
    }
    const Ref<Engine::Camera> camera = VaraZirizev::CameraMain();
    if (!camera)
        return false;

    // A negative dot product puts the object behind the camera, where a projected point could
    // still land on the screen. The test takes the object's position and not the icon's.
    const Vector3 toHotspot = GetTransform()->Position() - camera->GetTransform()->Position();
    if (Math::Dot(camera->GetTransform()->Forward(), toHotspot) < 0)
    {
        iconAlpha = 0;
        return false;
    }
    // The ray is cast last in this condition, so 2D games and games without occlusion don't pay
    // for it.
    if (settings->cameraPerspective != CameraPerspective::TwoD && settings->occludeIcons && IsIconOccluded(*camera))
    {
        iconAlpha = 0;
        return false;
    }

    const Ref<StateHandler> stateHandler = VaraZirizev::GetStateHandler();
    if (!stateHandler || !stateHandler->IsInGameplay())
    {
        iconAlpha = 0;
        return false;
    }
    // Returns before the switch, which could otherwise set the alpha back to 1 under the menu. The
    // result is true because the icon may still be fading and has to be drawn meanwhile.
    if (const Ref<PlayerMenus> playerMenus = VaraZirizev::GetPlayerMenus();
        settings->hideIconUnderInteractionMenu && playerMenus && playerMenus->IsInteractionMenuOn())
    {
        iconAlpha = iconAlphaLerp.Update(iconAlpha, 0, 5);
        return true;
    }

    switch (settings->hotspotIconDisplay)
    {
    case HotspotIconDisplay::ViaScriptOnly:
    {
        const float target = manuallyShowIcon ? 1.0f : 0.0f;
        // A speed of 0 or less jumps straight to the target instead of fading.
        iconAlpha = manualShowIconSpeed <= 0 ? target : iconAlphaLerp.Update(iconAlpha, target, manualShowIconSpeed);
        break;
    }
    case HotspotIconDisplay::OnlyWhenHighlighting:
    case HotspotIconDisplay::OnlyWhenFlashing:
        if (!highlight)
        {
            OvixDebug::LogWarning("Cannot display correct Hotspot Icon alpha on " + Name() +
                                      " because it has no associated Highlight object.",
                                  GetGameObject());
            // Without a highlight the alpha keeps its last value and the method still returns
            // true.
            break;
        }
        iconAlpha = settings->hotspotIconDisplay == HotspotIconDisplay::OnlyWhenHighlighting
                        ? highlight->GetHighlightIntensity()
                        : highlight->GetFlashAlpha(iconAlpha);
        break;
    case HotspotIconDisplay::Always: iconAlpha = 1; break;
    case HotspotIconDisplay::Never: iconAlpha = 0; break;
    }
    return true;
}

// Needs the settings to exist, which UpdateIcon checks before calling. The mask lets the ray meet
// only objects on the hotspot layer, so scenery on other layers doesn't hide the icon, and neither
// does a hotspot that was moved to the distant layer. A ray that meets nothing, or meets this
// object first, leaves the icon visible.
bool Hotspot::IsIconOccluded(const Engine::Camera& camera) const
{
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    const int hotspotLayer = SettingsLayer(&SettingsManager::hotspotLayer);
    const Vector3 origin = camera.GetTransform()->Position();
    Engine::RaycastHit hit;
    return Engine::Physics::Raycast(origin, GetIconPosition() - origin, hit, settings->hotspotRaycastLength,
                                    Engine::LayerMask::Of(hotspotLayer)) &&
           hit.collider->GetGameObject() != GetGameObject();
}

void Hotspot::DrawHotspotIcon(bool inWorldSpace)
{
    if (iconAlpha <= 0)
    {
        // The sprite object is kept and made transparent, so that an icon that fades in and out
        // isn't created anew each time.
        if (iconRenderer)
            iconRenderer->color.a = iconAlpha;
        return;
    }
    const Ref<MainCamera> mainCamera = VaraZirizev::GetMainCamera();
    const Vector2 screenPosition = GetIconScreenPosition();
    if (!mainCamera || !mainCamera->GetPlayableScreenArea(false).Contains(screenPosition))
        return;
    if (inWorldSpace)
        DrawWorldIcon();
    else
        DrawScreenIcon(screenPosition);
}

void Hotspot::DrawScreenIcon(Vector2 centre)
{
    // Removes the sprite left from drawing in world space, or the icon would show twice after a
    // switch to the GUI.
    DestroyWorldIcon();
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    if (!settings)
        return;
    // The GUI colour is shared by whatever is drawn next, so each path that changes it puts this
    // value back. The icon's alpha replaces the previous alpha and isn't multiplied by it.
    const Color previous = Engine::Gui::GetColor();
    if (settings->hotspotIcon == HotspotIcon::UseIcon)
    {
        GetMainIcon();
        if (!mainIcon)
            return;
        Engine::Gui::SetColor({previous.r, previous.g, previous.b, iconAlpha});
        // Over an interaction menu the icon holds still.
        const Ref<PlayerMenus> playerMenus = VaraZirizev::GetPlayerMenus();
        mainIcon->Draw(centre, !(playerMenus && playerMenus->IsMouseOverInteractionMenu()));
        Engine::Gui::SetColor(previous);
        return;
    }
    const Ref<Engine::Texture> texture = settings->hotspotIconTexture;
    if (!texture)
        return;

    // The size is a fraction of the screen's width. At 1920 × 1080 a setting of 0.05 gives 96
    // pixels, and a centre of (960, 300) gives a box whose corner is at x = 960 − 48 = 912 and y =
    // 1080 − 300 − 48 = 732.
    const float size = settings->hotspotIconSize * static_cast<float>(OvixScreen::Width());
    // The GUI measures y down from the top.
    const Rect box{centre.x - size / 2, static_cast<float>(OvixScreen::Height()) - centre.y - size / 2, size, size};
    Engine::Gui::SetColor({previous.r, previous.g, previous.b, iconAlpha});
    Engine::Gui::DrawTexture(box, texture, Engine::ScaleMode::ScaleToFit);
    Engine::Gui::SetColor(previous);
}

void Hotspot::DrawWorldIcon()
{
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    const Ref<Engine::Camera> camera = VaraZirizev::CameraMain();
    if (!settings || !camera)
        return;

    // Name, scale and sorting are applied only on creation; a later change to those values shows
    // once the icon has been destroyed and made again.
    if (!iconRenderer)
    {
        const Ref<GameObject> icon = GameObject::Create(Name() + " - icon");
        const float scale = 25 * settings->hotspotIconSize;
        icon->GetTransform()->SetLocalScale({scale, scale, scale});
        iconRenderer = icon->AddComponent<Engine::SpriteRenderer>();
        if (!iconSortingLayer.empty())
            iconRenderer->sortingLayerName = iconSortingLayer;
        iconRenderer->sortingOrder = iconSortingOrder;
    }
    if (settings->hotspotIcon == HotspotIcon::UseIcon)
    {
        GetMainIcon();
        if (mainIcon)
            mainIconSprite = mainIcon->GetSprite();
        iconRenderer->sprite = mainIconSprite;
    }
    else
    {
        // The sprite is built from the texture once and then reused for later draws.
        if (!iconSprite && settings->hotspotIconTexture)
            iconSprite = Engine::Sprite::Create(settings->hotspotIconTexture);
        iconRenderer->sprite = iconSprite;
    }

    const Ref<Transform> iconTransform = iconRenderer->GetTransform();
    iconTransform->SetPosition(GetIconPosition());
    const Ref<Transform> cameraTransform = camera->GetTransform();
    // Taking the camera's own forward and up directions keeps the icon flat to the view, even when
    // the camera rolls.
    iconTransform->SetRotation(Math::LookRotation(cameraTransform->Forward(), cameraTransform->Up()));
    iconRenderer->color.a = iconAlpha;
}

void Hotspot::DestroyWorldIcon()
{
    if (!iconRenderer)
        return;
    Engine::Destroy(iconRenderer->GetGameObject());
    // Clearing the reference makes the next world draw create a new object instead of using the
    // destroyed one.
    iconRenderer = {};
}

float Hotspot::GetProximityHighlight(bool isGameplay, Vector2 pointer) const
{
    if (!isGameplay || !IsOn() || GetGameObject()->Layer() == SettingsLayer(&SettingsManager::deactivatedLayer))
        return 1;
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    const Rect safeArea = OvixScreen::SafeArea();
    const float diagonal = Math::Magnitude(Vector2{safeArea.width, safeArea.height});
    if (!settings || diagonal <= 0)
        return 1;
    const float distance = Math::Distance(GetIconScreenPosition(), pointer);
    // The boost falls in a straight line and ends at diagonal / factor. With a diagonal of 2000
    // and a factor of 4, a pointer 100 pixels away gives 1 + (1 − 0.2) = 1.8, and from 500 pixels
    // on the result is 1.
    return 1 + std::max(1 - distance / diagonal * settings->highlightProximityFactor, 0.0f);
}

void Hotspot::SetProximity(bool isGameplay)
{
    if (!highlight)
        return;
    // The player input's cursor, which a pad or a finger moves as well as the mouse.
    const Ref<PlayerInput> playerInput = VaraZirizev::GetPlayerInput();
    const Vector2 pointer = playerInput ? playerInput->GetMousePosition() : Engine::Input::MousePosition();
    // SetMinHighlight adds the 1 that the proximity includes.
    highlight->SetMinHighlight(GetProximityHighlight(isGameplay, pointer) - 1);
}

void Hotspot::UpdateProximity(Ref<DetectHotspots> detector)
{
    if (!detector)
        return;
    tooFarAway = !detector->IsHotspotInTrigger(Ref<Hotspot>(this));
    if (tooFarAway)
        PlaceOnDistantLayer();
    else
        PlaceOnHotspotLayer();
}

// Shows the hotspot as near only while it has an enabled use interaction for the selected cursor,
// and returns whether it does. Without a player cursor the ID looked up is −1.
bool Hotspot::UpdateUnhandledVisibility()
{
    const Ref<PlayerCursor> cursor = VaraZirizev::GetPlayerCursor();
    const int selectedIconID = cursor ? cursor->GetSelectedCursorID() : -1;
    if (HasEnabledUseInteraction(selectedIconID))
    {
        PlaceOnHotspotLayer();
        return true;
    }
    PlaceOnDistantLayer();
    return false;
}

// Moves the object only if it is on the distant layer, so a hotspot that was turned off stays on
// its deactivated layer. The check for a negative number keeps a missing layer from being
// assigned.
void Hotspot::PlaceOnHotspotLayer()
{
    const int distant = SettingsLayer(&SettingsManager::distantHotspotLayer);
    const int hotspot = SettingsLayer(&SettingsManager::hotspotLayer);
    if (hotspot >= 0 && GetGameObject()->Layer() == distant)
        GetGameObject()->SetLayer(hotspot);
}

void Hotspot::PlaceOnDistantLayer()
{
    const int distant = SettingsLayer(&SettingsManager::distantHotspotLayer);
    const int hotspot = SettingsLayer(&SettingsManager::hotspotLayer);
    if (distant >= 0 && GetGameObject()->Layer() == hotspot)
        GetGameObject()->SetLayer(distant);
}

// An enabled `useButton` with an icon comes first, then the look button, then the first use
// button. If `useButton` has icon −1 and the look button has icon 2, the result is 2 whatever
// `useButtons` holds. The pointer refers to this hotspot's own copy and must not be kept past
// ResetMainIcon.
const CursorIcon* Hotspot::GetMainIcon()
{
    if (mainIconChosen)
        return mainIcon ? &*mainIcon : nullptr;
    const auto namesIcon = [](const std::shared_ptr<Button>& button) {
        return IsEnabled(button) && button->iconID >= 0;
    };
    int iconID = -1;
    if (provideUseInteraction && namesIcon(useButton))
        iconID = useButton->iconID;
    else if (provideLookInteraction && namesIcon(lookButton))
        iconID = lookButton->iconID;
    else if (provideUseInteraction && GetFirstUseButton())
        iconID = GetFirstUseButton()->iconID;

    // Set before the lookup, so a lookup that finds nothing is remembered too and isn't repeated
    // until ResetMainIcon.
    mainIconChosen = true;
    const Ref<CursorManager> cursors = VaraZirizev::GetCursorManager();
    if (const CursorIcon* icon = cursors ? cursors->GetCursorIconFromID(iconID) : nullptr)
        mainIcon = *icon;
    return mainIcon ? &*mainIcon : nullptr;
}

void Hotspot::ResetMainIcon()
{
    mainIcon.reset();
    mainIconChosen = false;
    // DrawWorldIcon keeps the last sprite when there is no main icon, so the old one has to be
    // cleared here.
    mainIconSprite = {};
}

} // namespace Ovix
