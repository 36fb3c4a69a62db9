#pragma once

#include "engine/core/Ref.h"

#include <memory>

namespace Engine
{
class Tween;
}

namespace Kestrum
{

/// Turns one property of one target into a tween. Made shared, since the tween it makes keeps it.
class IValueActuator : public std::enable_shared_from_this<IValueActuator>
{
public:
    virtual ~IValueActuator() = default;

    virtual Engine::Ref<Engine::Tween> CreateTween() = 0;
};

} // namespace Kestrum
