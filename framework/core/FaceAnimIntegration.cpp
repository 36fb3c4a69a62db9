/*
 * Play and Stop both log the one shared warning, passing the speaker along with it. The name and
 * the clip go unused, so a caller gets no result to check.
 */
#include "framework/core/FaceAnimIntegration.h"

#include "framework/core/OvixDebug.h"

namespace Ovix
{

namespace
{
constexpr std::string_view absent = "The facial-animation integration's presence symbol is not declared, so the "
                                    "speaker's face does not animate.";
} // namespace

void FaceAnimIntegration::Play(Ref<Char> speaker, std::string_view /*name*/, Ref<Engine::AudioClip> /*audioClip*/)
{
    OvixDebug::LogWarning(absent, speaker);
}

void FaceAnimIntegration::Stop(Ref<Char> speaker)
{
    OvixDebug::LogWarning(absent, speaker);
}

} // namespace Ovix
