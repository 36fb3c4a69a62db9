/*
 * Polls one player of the engine's input mapping and passes its buttons and axes to the handler
 * given to Initialize. Initialize starts a task that waits for the mapping; OnMapperReady then
 * moves the UI to the mapped input module, looks up the action ids and subscribes to the
 * controller events. UpdateInput does nothing until that has set _playerId and the module is
 * active. The controller callbacks go to the same handler as the polled values, but arrive when
 * the mapping raises them and not with the poll.
 */
#include "porting/core/input/InputModule_Mapper.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/InputManager.h"
#include "engine/input/InputMapping.h"
#include "engine/input/PlayerMouse.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/MappedInputModule.h"
#include "engine/ui/StandaloneInputModule.h"
#include "framework/core/VaraZirizev.h"
#include "framework/interface/PlayerInput.h"
#include "porting/core/KSEngine.h"
#include "porting/core/input/MapperSettings.h"
#include "porting/core/utils/KSInput.h"

#include <fmt/format.h>
#include <functional>
#include <typeinfo>

namespace Kestrum::InputSystem
{

namespace
{

using Engine::InputMapping;

// Counts the frames waited after a first look, so the standard module is searched for at most 11
// times.
constexpr int standardModuleSearchWaits = 10;
constexpr int dragThresholdPixels = 5;

/// A log line of the module: the frame count, then its tag.
std::string Tagged(std::string_view message)
{
    return fmt::format("{}[{}] {}", Engine::Time::FrameCount(), InputModule_Mapper::MODULE_NAME, message);
}

/// The engine's own module, not one of the kinds built on it, such as the framework's menus use.
Ref<Engine::StandaloneInputModule> FindStandardModule()
{
    // Comparing typeid demands the exact type, where a dynamic_cast would also accept a module
    // derived from it.
    for (const Ref<Engine::StandaloneInputModule>& module : Engine::FindObjectsOfType<Engine::StandaloneInputModule>())
        if (module && typeid(*module.Get()) == typeid(Engine::StandaloneInputModule))
            return module;
    return {};
}

// The callback is taken by value, so the coroutine holds its own copy over the frames it waits. It
// is called whether or not the search succeeds, with an empty reference after the last try, so the
// rest of the setup does not depend on finding the standard module.
Engine::Task WaitMapperReady(std::function<void(Ref<Engine::StandaloneInputModule>)> callback)
{
    while (!InputMapping::IsReady())
        co_await Engine::NextFrame();
    Ref<Engine::StandaloneInputModule> found = FindStandardModule();
    for (int waits = 0; !found && waits < standardModuleSearchWaits; ++waits)
    {
        co_await Engine::NextFrame();
        found = FindStandardModule();
    }
    callback(found);
}

const char* TrueOrFalse(bool value)
{
    return value ? "True" : "False";
}

} // namespace

bool InputModule_Mapper::Initialize(std::shared_ptr<IInputHandler> handler)
{
    _handler = std::move(handler);
    // The waiting task holds the module weakly, so it neither keeps it alive nor calls into it
    // once it is gone. This needs the module to be owned by a shared_ptr before Initialize;
    // otherwise the weak pointer is empty and OnMapperReady is never reached.
    std::weak_ptr<InputModule_Mapper> self = weak_from_this();
    KSEngine::Instance()->StartTask(WaitMapperReady([self](Ref<Engine::StandaloneInputModule> found) {
        if (const std::shared_ptr<InputModule_Mapper> module = self.lock())
            module->OnMapperReady(found);
    }));
    return true;
}

void InputModule_Mapper::Deinitialize()
{
    if (InputMapping::IsReady())
        _subscriptions.Clear();
}

void InputModule_Mapper::OnMapperReady(Ref<Engine::StandaloneInputModule> standardModule)
{
    const Engine::MappingPlayer* player = InputMapping::GetPlayer(DEFAULT_PLAYER_ID);
    // When the mapping lacks the player, -1 keeps UpdateInput idle; the event system and the
    // controller subscriptions below are set up all the same.
    _playerId = player ? player->Id() : -1;
    SetupEventSystem(standardModule);
    BuildActionMaps();
    // These callbacks capture a plain this, unlike the task in Initialize, so the subscriptions
    // must not outlive the module.
    _subscriptions += InputMapping::OnLastActiveControllerChanged.Subscribe(
        [this](const Engine::Controller& controller) { OnLastActiveControllerChanged(controller); });
    _subscriptions += InputMapping::OnControllerConnected.Subscribe(
        [this](const Engine::Controller& controller) { OnControllerConnected(controller); });
    _subscriptions += InputMapping::OnControllerDisconnected.Subscribe(
        [this](const Engine::Controller& controller) { OnControllerDisconnected(controller); });
    if (!player)
    {
        Engine::Log::Warning(Tagged(fmt::format("The input mapping has no player {}", DEFAULT_PLAYER_ID)));
        return;
    }
    Engine::Log::Info(Tagged(fmt::format("Initialized; Player: {}({})", player->Name(), player->Id())));
}

void InputModule_Mapper::SetupEventSystem(Ref<Engine::StandaloneInputModule> standardModule)
{
    // This check comes before the standard module is touched: without an input manager the method
    // leaves and the existing UI input stays in place.
    const Ref<Engine::InputManager> inputManager = Engine::FindObjectOfType<Engine::InputManager>();
    if (!inputManager)
    {
        Engine::Log::Error(Tagged("The input manager of the input mapping was not found"));
        return;
    }

    Ref<Engine::EventSystem> eventSystem;
    if (!standardModule)
        Engine::Log::Warning(Tagged("StandaloneInputModule not found"));
    else
    {
        Engine::Log::Info(
            Tagged(fmt::format("StandaloneInputModule found: {}, enabled: {}", standardModule->GetGameObject()->Name(),
                               TrueOrFalse(standardModule->Enabled()))));
        // Read before the module is destroyed, because its object leads to the event system
        // already in use. The mapped module is later added to that same object.
        eventSystem = standardModule->GetGameObject()->GetComponent<Engine::EventSystem>();
        standardModule->SetEnabled(false);
        Engine::Destroy(standardModule);
    }
    // Two fallbacks follow, first whichever event system the search finds, then a new one on the
    // input manager's object, so the code after them can rely on having one.
    if (!eventSystem)
        eventSystem = Engine::FindObjectOfType<Engine::EventSystem>();
    if (!eventSystem)
    {
        Engine::Log::Warning(Tagged("EventSystem not found"));
        eventSystem = inputManager->GetGameObject()->AddComponent<Engine::EventSystem>();
        Engine::Log::Info(Tagged("New EventSystem created"));
    }

    eventSystem->firstSelectedGameObject = {};
    eventSystem->sendNavigationEvents = true;
    eventSystem->pixelDragThreshold = dragThresholdPixels;

    const Ref<Engine::MappedInputModule> uiModule =
        eventSystem->GetGameObject()->AddComponent<Engine::MappedInputModule>();

    _mouse = Engine::FindObjectOfType<Engine::PlayerMouse>();
    if (!_mouse)
        Engine::Log::Warning(Tagged("PlayerMouse not found"));
    else
        uiModule->playerMice = {_mouse};

    // The settings component sits on the input manager's object. Without it these three fields
    // keep the values that the new module starts with.
    if (const Ref<MapperSettings> settings = inputManager->GetGameObject()->GetComponent<MapperSettings>())
    {
        uiModule->moveOneElementPerAxisPress = settings->MoveOneElementPerAxisPress();
        uiModule->repeatDelay = settings->RepeatDelay();
        uiModule->inputActionsPerSecond = settings->InputActionsPerSecond();
    }
    else
        Engine::Log::Warning(
            Tagged("MapperSettings not found on the input manager's template; default settings are used"));

    uiModule->inputManager = inputManager;
    uiModule->useSystemPlayer = true;
    // Goes with the four ids below, which are looked up by name here, once the mapping is ready.
    uiModule->setActionsById = true;
    uiModule->horizontalActionId = InputMapping::ActionId("UIHorizontal");
    uiModule->verticalActionId = InputMapping::ActionId("UIVertical");
    uiModule->submitActionId = InputMapping::ActionId("UISubmit");
    uiModule->cancelActionId = InputMapping::ActionId("UICancel");
    uiModule->mouseInputAllowed = true;
    uiModule->allowMouseInputIfTouchSupported = false;
    uiModule->touchInputAllowed = true;
    uiModule->deselectWhenClickingBackground = true;
    uiModule->playerIds = {DEFAULT_PLAYER_ID};

    // The setup runs once for an Initialize and is not repeated for a new scene, so the object
    // that carries the event system and the mapped module has to survive the change.
    Engine::KeepAcrossScenes(eventSystem->GetGameObject());
}

void InputModule_Mapper::BuildActionMaps()
{
    for (int b = 0; b < buttonActionCount; ++b)
    {
        const auto button = static_cast<ButtonAction>(b);
        // Button actions take the first values of Action, so b serves as the button, the action
        // and the array index alike.
        _buttonActionMap[b] = {button, InputMapping::ActionId(Utils::KSInput::NameOf(static_cast<Action>(b)))};
    }
    for (int i = 0; i < axisActionCount; ++i)
    {
        // Axis actions start at AXIS_ACTIONS_BASE. Entry 2 holds action AXIS_ACTIONS_BASE + 2, and
        // the handler subtracts the base again to store its value in axis[2].
        const auto axis = static_cast<AxisAction>(AXIS_ACTIONS_BASE + i);
        _axisActionMap[i] = {
            axis, InputMapping::ActionId(Utils::KSInput::NameOf(static_cast<Action>(AXIS_ACTIONS_BASE + i)))};
    }
}

void InputModule_Mapper::UpdateInput()
{
    if (!_active || _playerId < 0 || !_handler)
        return;
    // The player is looked up on each call by its id instead of being kept as a pointer, so one
    // that is no longer there just ends the update.
    const Engine::MappingPlayer* player = InputMapping::GetPlayer(_playerId);
    if (!player)
        return;
    if (_mouse)
        if (const Ref<Ovix::PlayerInput> playerInput = Ovix::VaraZirizev::GetPlayerInput())
            _mouse->screenPosition = playerInput->GetMousePosition();
    // Buttons that are up are reported too. One skipped after its first frame down would keep its
    // bit set in buttons and clear in preButtons, and would read as newly pressed on each later
    // frame.
    for (const ActionMapping<ButtonAction>& mapping : _buttonActionMap)
        _handler->SetButtonState(mapping.ksInputAction, player->GetButton(mapping.mapperActionId));
    for (const ActionMapping<AxisAction>& mapping : _axisActionMap)
        _handler->SetAxisState(mapping.ksInputAction, player->GetAxis(mapping.mapperActionId));
}

ControllerType InputModule_Mapper::ToKSInputControllerType(Engine::ControllerType type)
{
    switch (type)
    {
    case Engine::ControllerType::Keyboard: return ControllerType::Keyboard;
    case Engine::ControllerType::Mouse: return ControllerType::Mouse;
    case Engine::ControllerType::Joystick: return ControllerType::Joystick;
    // An engine type without a case of its own counts as Custom, so the handler still hears of the
    // change.
    default: return ControllerType::Custom;
    }
}

void InputModule_Mapper::OnControllerConnected(const Engine::Controller& controller)
{
    if (_handler)
        _handler->ControllerTypeChanged(ToKSInputControllerType(controller.type), true);
}

void InputModule_Mapper::OnControllerDisconnected(const Engine::Controller& controller)
{
    if (_handler)
        _handler->ControllerTypeChanged(ToKSInputControllerType(controller.type), false);
}

void InputModule_Mapper::OnLastActiveControllerChanged(const Engine::Controller& controller)
{
    // Turning to another device is reported like connecting it, with connected true, so a player
    // who picks up a pad that was plugged in all along still triggers a new choice of input
    // method.
    if (_handler)
        _handler->ControllerTypeChanged(ToKSInputControllerType(controller.type), true);
}

} // namespace Kestrum::InputSystem
