#pragma once

#include "porting/core/Vocabulary.h"

#include <string>
#include <vector>

namespace Engine
{
class AudioClip;
class AudioSource;
class Tween;
class TweenPlayer;
} // namespace Engine

namespace Kestrum
{

/// How game screens and popups play their show tweens (forwards to show, backwards to hide) and their open and close
/// sounds.
namespace ScreenAnimation
{

/// Instant: completes, or rewinds, every tween of each ID at once, found whether playing or not; `scratch` is reused
/// for them. Otherwise the tween player plays the tweens of each ID, and nothing is done without one.
void Play(const Ref<Engine::TweenPlayer>& animation, const std::vector<std::string>& animationIDs,
          std::vector<Ref<Engine::Tween>>& scratch, bool backwards, bool instant);
/// Once, at full volume; nothing for a negative index, one outside the list or an empty slot.
void PlaySound(const Ref<Engine::AudioSource>& source, const std::vector<Ref<Engine::AudioClip>>& sounds,
               int soundIndex);

} // namespace ScreenAnimation

} // namespace Kestrum
