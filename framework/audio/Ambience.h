#pragma once

#include "framework/audio/Soundtrack.h"

namespace Ovix
{

/// The game's ambience engine, made by the state handler on an object of its own.
class Ambience final : public Soundtrack
{
public:
    static void Describe(TypeBuilder<Ambience>& type);
};

} // namespace Ovix
