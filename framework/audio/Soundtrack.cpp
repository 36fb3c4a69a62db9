#include "framework/audio/Soundtrack.h"

namespace Ovix
{

void Soundtrack::Describe(TypeBuilder<Soundtrack>& type)
{
    type.Base<Sound>();
}
ENGINE_REGISTER(Soundtrack);

} // namespace Ovix
