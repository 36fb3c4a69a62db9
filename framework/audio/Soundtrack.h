#pragma once

#include "framework/audio/Sound.h"

namespace Ovix
{

/// A sound that plays tracks from a list, with queues and crossfades: the base of the music and ambience engines.
class Soundtrack : public Sound
{
public:
    static void Describe(TypeBuilder<Soundtrack>& type);
};

} // namespace Ovix
