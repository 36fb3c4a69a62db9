#pragma once

#include "framework/audio/Soundtrack.h"

namespace Ovix
{

/// The game's music engine, made by the state handler on an object of its own.
class Music final : public Soundtrack
{
public:
    static void Describe(TypeBuilder<Music>& type);
};

} // namespace Ovix
