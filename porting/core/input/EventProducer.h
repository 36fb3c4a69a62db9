#pragma once

namespace Kestrum::InputSystem
{

/// Something that turns the frame's input into events, once a frame.
class IEventProducer
{
public:
    virtual ~IEventProducer() = default;

    virtual void Initialize() = 0;
    virtual void Update() = 0;
};

class EventProducer : public IEventProducer
{
public:
    void Initialize() override {}
};

} // namespace Kestrum::InputSystem
