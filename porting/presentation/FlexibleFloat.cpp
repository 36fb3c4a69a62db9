/*
 * Draws from the float range with the engine's random generator and registers the shared base's
 * fields.
 */
#include "porting/presentation/FlexibleFloat.h"

namespace Kestrum
{

float FlexibleFloat::RandomInRange() const
{
    return Engine::Random::Range(_valueMin, _valueMax);
}

void FlexibleFloat::Describe(Engine::TypeBuilder<FlexibleFloat>& type)
{
    DescribeFields(type);
}

} // namespace Kestrum
