#pragma once

#include "framework/core/Vocabulary.h"

#include <string_view>

namespace Engine
{
class AudioClip;
}

namespace Ovix
{

class Char;

/// The bridge to an outside facial-animation package, which this build does not contain: speech that asks for it
/// runs on without it, with a warning.
class FaceAnimIntegration
{
public:
    static bool IsDefinePresent() { return false; }
    static void Play(Ref<Char> speaker, std::string_view name, Ref<Engine::AudioClip> audioClip);
    static void Stop(Ref<Char> speaker);
};

} // namespace Ovix
