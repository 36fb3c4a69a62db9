/*
 * Registers four of the fixture classes for lookup by name.
 */
#include "tests/engine/core/Fixtures.h"

namespace CoreTests
{

ENGINE_REGISTER(Beat);
ENGINE_REGISTER(Chime);
ENGINE_REGISTER(SayLine);
ENGINE_REGISTER(Kitchen);

} // namespace CoreTests
