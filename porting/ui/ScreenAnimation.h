#pragma once

#include "porting/core/Vocabulary.h"

#include <functional>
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

/// The slots of the sound list.
enum class SoundType
{
    Open = 0,
    Close = 1,
};

/// Instant: completes, or rewinds, every tween of each ID at once, found whether playing or not; `scratch` is reused
/// for them. Otherwise the tween player plays the tweens of each ID, and nothing is done without one.
void Play(const Ref<Engine::TweenPlayer>& animation, const std::vector<std::string>& animationIDs,
          std::vector<Ref<Engine::Tween>>& scratch, bool backwards, bool instant);
/// Once, at full volume; nothing for a negative index, one outside the list or an empty slot.
void PlaySound(const Ref<Engine::AudioSource>& source, const std::vector<Ref<Engine::AudioClip>>& sounds,
               int soundIndex);

/// The name of a slot of the sound list, or "<Unknown>".
std::string SoundSlotName(int index);
/// Has the tween player call `shown` when the show completes and `hidden` when it is back at its start, in place of
/// the listeners that code gave it before; the calls end with `owner`. Nothing without a player or tweens.
void ListenForEnds(const Ref<Engine::TweenPlayer>& animation, const std::vector<std::string>& animationIDs,
                   Component* owner, std::function<void()> shown, std::function<void()> hidden);

} // namespace ScreenAnimation

} // namespace Kestrum
