#pragma once

#include "porting/core/Vocabulary.h"

namespace Kestrum::InputSystem
{

/// The UI repeat settings that the input-mapping module hands to the mapped UI input module; the designer puts it on
/// the input manager's object.
class MapperSettings final : public Component
{
public:
    bool _moveOneElementPerAxisPress = false;
    /// Seconds.
    float _repeatDelay = 0.67f;
    float _inputActionsPerSecond = 6;

    bool MoveOneElementPerAxisPress() const { return _moveOneElementPerAxisPress; }
    float RepeatDelay() const { return _repeatDelay; }
    float InputActionsPerSecond() const { return _inputActionsPerSecond; }

    static void Describe(TypeBuilder<MapperSettings>& type);
};

} // namespace Kestrum::InputSystem
