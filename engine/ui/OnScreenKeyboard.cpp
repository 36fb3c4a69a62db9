/*
 * Gives fixed answers whatever the arguments: no support, and a null keyboard that a caller must
 * test for before using it.
 */
#include "engine/ui/OnScreenKeyboard.h"

namespace Engine
{

bool OnScreenKeyboard::IsSupported()
{
    return false;
}

std::unique_ptr<OnScreenKeyboard> OnScreenKeyboard::Open(const std::string& /*text*/, Layout /*layout*/,
                                                         bool /*autocorrection*/, bool /*multiline*/, bool /*secure*/,
                                                         int /*characterLimit*/)
{
    return nullptr;
}

} // namespace Engine
