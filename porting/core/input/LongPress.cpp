/*
 * Follows touch 0 from frame to frame and reports a still hold twice through InputEvents. Two
 * records start together when the touch begins: one is spent on Press as soon as the hold is long
 * enough, the other waits for the release and becomes Tap. A start time above 0 marks a record as
 * still pending, so clearing it cancels or consumes that record. Initialize must run first to load
 * the thresholds and give the records their types.
 */
#include "porting/core/input/LongPress.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "framework/core/SettingsManager.h"
#include "framework/core/VaraZirizev.h"
#include "framework/interface/PlayerMenus.h"
#include "porting/core/KSEngine.h"
#include "porting/core/KSSettings.h"
#include "porting/core/input/InputEvents.h"

namespace Kestrum::InputSystem
{

namespace
{

bool IsTouchScreen()
{
    const Ref<Ovix::SettingsManager> settings = Ovix::VaraZirizev::GetSettingsManager();
    return settings && settings->inputMethod == Ovix::InputMethod::TouchScreen;
}

// Without player menus or an event system, the touch counts as not over the UI.
bool IsOverUi(std::int64_t fingerId)
{
    const Ref<Ovix::PlayerMenus> menus = Ovix::VaraZirizev::GetPlayerMenus();
    if (!menus)
        return false;
    const Ref<Engine::EventSystem> eventSystem = menus->EventSystem();
    return eventSystem && eventSystem->IsPointerOverGameObject(fingerId);
}

// Zero is the idle mark, so a touch that begins at game time 0 is not tracked.
bool Pending(const LongPressEventData& data)
{
    return data.start.time > 0;
}

} // namespace

void LongPress::Initialize()
{
    const Ref<KSSettings> asset = KSEngine::Settings();
    const SettingsInternals::Input settings = asset ? asset->Input() : SettingsInternals::Input{};
    const Ref<Ovix::SettingsManager> framework = Ovix::VaraZirizev::GetSettingsManager();
    // The framework's own drag threshold wins while inventory dragging is on, so a touch that has
    // travelled far enough to drag an item cannot also be a long press.
    if (framework && framework->inventoryDragDrop && framework->dragDropThreshold > 0)
        _dragDropThreshold = framework->dragDropThreshold;
    else
        _dragDropThreshold = settings.GestureDetectorDragDropDefaultThreshold();
    _enabledOnMobile = settings.GestureDetectorEnabledOnMobile();
    _enabledOnOthers = settings.GestureDetectorEnabledOnOthers();
    _longPressMinTime = settings.GestureDetectorLongPressMinTime();
    _longPressData.type = LongPressEventType::Press;
    _longPressData.start.time = 0;
    _longTapData.type = LongPressEventType::Tap;
    _longTapData.start.time = 0;
}

void LongPress::Update()
{
    if (!_enabledOnMobile || !IsTouchScreen())
        return;
    if (Engine::Input::TouchCount() < 1)
        return;
    const Engine::Touch touch = Engine::Input::GetTouch(0);
    // Scaled time, so that a long press stands still while the game is paused.
    const float now = Engine::Time::Elapsed();
    const bool onUi = IsOverUi(touch.fingerId);

    if (touch.phase == Engine::TouchPhase::Began)
    {
        _longPressData.start = _longTapData.start = {touch.position, onUi, now};
        return;
    }
    // A cancelled touch stays cancelled, even if the finger returns to where it began, until the
    // next Began restarts both records.
    if (!Pending(_longPressData) && !Pending(_longTapData))
        return;
    if (touch.phase == Engine::TouchPhase::Canceled)
    {
        _longPressData.start.time = _longTapData.start.time = 0;
        return;
    }
    const float distance = Engine::Math::Distance(_longPressData.start.screenPosition, touch.position);
    if (touch.phase == Engine::TouchPhase::Moved || touch.phase == Engine::TouchPhase::Stationary)
    {
        // With a threshold of 16, a distance of exactly 16 pixels already cancels both records.
        if (distance >= _dragDropThreshold)
            _longPressData.start.time = _longTapData.start.time = 0;
        else if (Pending(_longPressData) && now - _longPressData.start.time >= _longPressMinTime)
            Emit(_longPressData, touch.position, onUi, now);
        return;
    }
    if (touch.phase == Engine::TouchPhase::Ended)
    {
        // With a minimum of 1 second and a touch begun at 5.0, a release at 5.5 raises nothing,
        // and one at 6.4 raises Tap with duration 1.4. If no held frame came after the minimum
        // passed, Press is raised here first, so it still precedes Tap.
        if (distance < _dragDropThreshold && now - _longTapData.start.time >= _longPressMinTime)
        {
            if (Pending(_longPressData))
                Emit(_longPressData, touch.position, onUi, now);
            if (Pending(_longTapData))
                Emit(_longTapData, touch.position, onUi, now);
        }
        _longTapData.start.time = 0;
        _longTapData.end.time = 0;
    }
}

void LongPress::Emit(LongPressEventData& data, Vector2 position, bool onUi, float now)
{
    data.end = {position, onUi, now};
    data.duration = data.end.time - data.start.time;
    InputEvents::Emit::OnLongPress(data);
    // Clearing the time stops a second event from the same hold; the start position stays, because
    // later distances are measured from it.
    data.start.time = 0;
}

} // namespace Kestrum::InputSystem
