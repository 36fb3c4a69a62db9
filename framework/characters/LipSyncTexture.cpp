#include "framework/characters/LipSyncTexture.h"

namespace Ovix
{

void LipSyncTexture::Describe(TypeBuilder<LipSyncTexture>&) {}
ENGINE_REGISTER(LipSyncTexture);

} // namespace Ovix
