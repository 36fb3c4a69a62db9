#include "porting/ui/ScreenAnimation.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/tween/TweenPlayer.h"
#include "engine/tween/Tweens.h"

namespace Kestrum::ScreenAnimation
{

void Play(const Ref<Engine::TweenPlayer>& animation, const std::vector<std::string>& animationIDs,
          std::vector<Ref<Engine::Tween>>& scratch, bool backwards, bool instant)
{
    // By index, and each ID by copy: a callback may change the list or the animation component, which the caller owns.
    for (std::size_t index = 0; index < animationIDs.size(); ++index)
    {
        const std::string id = animationIDs[index]; // NOLINT(performance-unnecessary-copy-initialization)
        if (id.empty())
            continue;
        if (!instant)
        {
            if (!animation)
                return;
            if (backwards)
                animation->PlayBackwardsById(id);
            else
                animation->RestartById(id);
            continue;
        }
        // A callback may show or hide again within this loop, so the scratch list is out of reach while it runs.
        std::vector<Ref<Engine::Tween>> tweens = std::move(scratch);
        Engine::Tweens::Collect(Engine::TweenFilter::WithId(id), tweens);
        for (const Ref<Engine::Tween>& tween : tweens)
        {
            // A callback of an earlier tween may have killed this one.
            if (!tween)
                continue;
            if (backwards)
                tween->Rewind(true);
            else
                tween->Complete(true);
        }
        tweens.clear();
        scratch = std::move(tweens);
    }
}

void PlaySound(const Ref<Engine::AudioSource>& source, const std::vector<Ref<Engine::AudioClip>>& sounds,
               int soundIndex)
{
    if (!source || soundIndex < 0)
        return;
    if (soundIndex >= static_cast<int>(sounds.size()) || !sounds[soundIndex])
        return;
    source->PlayOneShot(sounds[soundIndex], 1);
}

std::string SoundSlotName(int index)
{
    switch (index)
    {
    case static_cast<int>(SoundType::Open): return "Open";
    case static_cast<int>(SoundType::Close): return "Close";
    default: return "<Unknown>";
    }
}

void ListenForEnds(const Ref<Engine::TweenPlayer>& animation, const std::vector<std::string>& animationIDs,
                   Component* owner, std::function<void()> shown, std::function<void()> hidden)
{
    if (!animation || animationIDs.empty())
        return;
    animation->hasOnComplete = true;
    animation->hasOnRewind = true;
    animation->onComplete.RemoveAllListeners();
    animation->onRewind.RemoveAllListeners();
    animation->onComplete.AddListener(owner, std::move(shown));
    animation->onRewind.AddListener(owner, std::move(hidden));
}

} // namespace Kestrum::ScreenAnimation
