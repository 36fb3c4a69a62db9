#pragma once

#include "framework/core/Vocabulary.h"

namespace Ovix
{

/// The one source of the screen's size and of the part of it that the game may use, for layout, drawing and clamping.
class OvixScreen
{
public:
    static int Width();
    static int Height();
    /// In pixels from the bottom left: the device's safe area when the settings rely on it, else the whole screen.
    static Rect SafeArea();
};

} // namespace Ovix
