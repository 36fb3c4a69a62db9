#pragma once

#include "porting/core/Vocabulary.h"
#include "porting/core/input/LongPress.h"
#include "porting/ui/zoom/IZoomZoneCamera.h"

#include <array>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Engine
{
class Camera;
}

namespace Ovix
{
class Hotspot;
class Menu;
class SaveFile;
} // namespace Ovix

namespace Kestrum
{

class ZoomZone;

/// Turns the porting layer's gameplay buttons into menu and gameplay steps, once a frame and in a fixed order: flashing
/// the visible hotspots, resuming from pause, backing out of the game's screens, closing a zoom zone, pausing,
/// toggling the map and the objectives, and cycling through hotspots and the inventory. It lives on the porting
/// layer's persistent object.
class PlayerInputInteraction final : public Component
{
public:
    using MenuPtr = std::shared_ptr<Ovix::Menu>;
    using MenuList = std::vector<MenuPtr>;

    /// The item that must be carried for the map shortcut, and the one for the objectives shortcut.
    static constexpr int MapItemInventoryID = 3;
    static constexpr int NotebookItemInventoryID = 4;

    static void FlashHotspots();
    static void UnflashHotspots();
    /// Strictly inside the camera's view, edges excluded.
    static bool IsVisible(const Ref<Engine::Camera>& camera, const Ref<Transform>& objectTransform);
    static const std::vector<Ref<Ovix::Hotspot>>& FlashedHotspots();

    bool IsGlobalBlockingMenuActive();
    bool IsPauseBlockingMenuActive();
    bool IsGameMapBlockingMenuActive();
    bool IsObjectivesBlockingMenuActive();
    bool IsFlashHotspotsBlockingMenuActive();
    /// Some menu of the list exists and is not off.
    static bool IsAnyMenuInListActive(const MenuList& list);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    static void Describe(TypeBuilder<PlayerInputInteraction>& type);

private:
    enum class Cached
    {
        Global,
        Pause,
        GameMap,
        Objectives,
        FlashHotspots,
        Count,
    };

    void ShortcutStep();
    bool BackOutOfScreens();
    /// Turns a shown screen off, or an off one on when its item is carried, outside the scenes that ignore it.
    bool ToggleScreen(const MenuPtr& screen, int itemID, bool needsGameplay,
                      const std::set<std::string, std::less<>>& ignoredScenes);
    bool ToggleGameMap();
    bool ToggleObjectives();
    void NavigateGameplay();
    bool CachedTest(Cached which, const MenuList& own);

    void OnMenusGenerated();
    void OnBeforeChangeScene();
    void OnBeforeLoading(std::shared_ptr<Ovix::SaveFile> saveFile);
    void OnStartScene();
    void OnFinishLoading();
    void OnZoomZoneStateChanged(Ref<ZoomZone> zoom, ZoomZoneState state);
    void OnLongPress(InputSystem::LongPressEventData eventData);

    MenuList _globalBlockingMenus;
    MenuList _pauseBlockingMenus;
    MenuList _gameMapBlockingMenus;
    MenuList _objectivesBlockingMenus;
    MenuList _flashHotspotsBlockingMenus;
    /// -1 not yet tested in this frame, 0 false, 1 true.
    std::array<int, std::size_t(Cached::Count)> _blockingStates{-1, -1, -1, -1, -1};
    std::set<std::string, std::less<>> _pauseIgnoredScenes{"Splash", "MainMenu", "Intro"};
    std::set<std::string, std::less<>> _gameMapIgnoredScenes{"Splash", "MainMenu", "Intro"};
    std::set<std::string, std::less<>> _objectivesIgnoredScenes{"Splash", "MainMenu", "Intro"};
    Subscriptions subscriptions;
};

} // namespace Kestrum
