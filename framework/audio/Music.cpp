#include "framework/audio/Music.h"

namespace Ovix
{

void Music::Describe(TypeBuilder<Music>& type)
{
    type.Base<Soundtrack>();
}
ENGINE_REGISTER(Music);

} // namespace Ovix
