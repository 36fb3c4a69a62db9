#pragma once

#include <memory>

namespace Kestrum::InputSystem
{

class IInputHandler;

/// A source of the logical actions: it polls a device once a frame and reports every action into its handler.
class IInputModule
{
public:
    virtual ~IInputModule() = default;

    virtual bool Active() const = 0;
    virtual void SetActive(bool active) = 0;
    /// False when the module cannot work; it is then not registered.
    virtual bool Initialize(std::shared_ptr<IInputHandler> handler) = 0;
    virtual void Deinitialize() = 0;
    /// Polls the device and reports every action into the handler.
    virtual void UpdateInput() = 0;
};

} // namespace Kestrum::InputSystem
