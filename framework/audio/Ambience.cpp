#include "framework/audio/Ambience.h"

namespace Ovix
{

void Ambience::Describe(TypeBuilder<Ambience>& type)
{
    type.Base<Soundtrack>();
}
ENGINE_REGISTER(Ambience);

} // namespace Ovix
