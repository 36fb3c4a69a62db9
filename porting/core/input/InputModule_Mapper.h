#pragma once

#include "engine/input/ControllerType.h"
#include "porting/core/Vocabulary.h"
#include "porting/core/input/IInputModule.h"
#include "porting/core/input/InputHandler.h"

#include <array>
#include <string_view>

namespace Engine
{
class PlayerMouse;
class StandaloneInputModule;
} // namespace Engine

namespace Kestrum::InputSystem
{

/// The action and the input mapping's id for the action of the same name, -1 when the mapping has none.
template <class ActionEnum>
struct ActionMapping
{
    ActionEnum ksInputAction{};
    int mapperActionId = -1;
};

/// The input module over the engine's input mapping: it reports the actions of the mapping's first player every frame
/// and turns the mapping's controller events into controller-type changes. Once the mapping is ready it also sets up
/// the UI event system to run on the mapped UI input module.
class InputModule_Mapper final : public IInputModule, public std::enable_shared_from_this<InputModule_Mapper>
{
public:
    static constexpr std::string_view MODULE_NAME = "InputModule_Mapper";
    static constexpr int DEFAULT_PLAYER_ID = 0;

    bool Active() const override { return _active; }
    void SetActive(bool active) override { _active = active; }
    /// Starts waiting for the mapping and answers true at once; until it is ready nothing is reported.
    bool Initialize(std::shared_ptr<IInputHandler> handler) override;
    void Deinitialize() override;
    void UpdateInput() override;

    static ControllerType ToKSInputControllerType(Engine::ControllerType type);

    void OnControllerConnected(const Engine::Controller& controller);
    void OnControllerDisconnected(const Engine::Controller& controller);
    void OnLastActiveControllerChanged(const Engine::Controller& controller);

    /// Whether the mapping was found ready and the module set up.
    bool Ready() const { return _playerId >= 0; }
    const std::array<ActionMapping<ButtonAction>, buttonActionCount>& ButtonActionMap() const
    {
        return _buttonActionMap;
    }
    const std::array<ActionMapping<AxisAction>, axisActionCount>& AxisActionMap() const { return _axisActionMap; }

private:
    void OnMapperReady(Ref<Engine::StandaloneInputModule> standardModule);
    void SetupEventSystem(Ref<Engine::StandaloneInputModule> standardModule);
    void BuildActionMaps();

    bool _active = false;
    std::shared_ptr<IInputHandler> _handler;
    /// The mapping player's id once ready; -1 before.
    int _playerId = -1;
    Ref<Engine::PlayerMouse> _mouse;
    std::array<ActionMapping<ButtonAction>, buttonActionCount> _buttonActionMap{};
    std::array<ActionMapping<AxisAction>, axisActionCount> _axisActionMap{};
    Subscriptions _subscriptions;
};

} // namespace Kestrum::InputSystem
