/*
 * Steps through a list of splash images and then asks for the next scene. Start switches off parts
 * of the framework and hooks each image's chosen tween; the first Update shows the first image.
 * From then on a key press or a completed tween leads to NextSplash, which stops the current
 * image, plays its finish tweens and starts the next one. Completing tweens can call back into
 * NextSplash in the middle of a switch, so two flags keep a step from being taken twice. The
 * framework is switched on again before the scene change or, failing that, in OnDestroy.
 */
#include "porting/presentation/SplashScreen.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "framework/core/AdvGame.h"
#include "framework/core/StateHandler.h"
#include "framework/core/VaraZirizev.h"
#include "framework/interface/PlayerMenus.h"
#include "framework/save/SceneChanger.h"

namespace Kestrum
{

using Engine::Tween;
using Engine::TweenFilter;
namespace Tweens = Engine::Tweens;

namespace
{

/// The framework's cursor, menus and saving, off while the splash runs.
void SetFrameworkOff(bool off)
{
    // Each part is switched only if it exists, so a scene without a state handler or player menus
    // is no obstacle.
    if (const Ref<Ovix::StateHandler> stateHandler = Ovix::VaraZirizev::GetStateHandler())
    {
        stateHandler->cursorIsOff = off;
        stateHandler->menuIsOff = off;
    }
    if (const Ref<Ovix::PlayerMenus> playerMenus = Ovix::VaraZirizev::GetPlayerMenus())
        playerMenus->SetManualSaveLock(off);
}

// A tween may target the object itself or a component on it, such as its Transform; both count.
// Tweens on child objects do not, and a null target matches nothing.
bool MovesObject(const Tween& tween, const GameObject& object)
{
    Engine::Object* target = tween.Target().Get();
    if (target == &object)
        return true;
    const auto* component = dynamic_cast<const Component*>(target);
    return component && component->GetGameObject().Get() == &object;
}

} // namespace

void SplashScreen::SplashImage::Describe(TypeBuilder<SplashImage>& type)
{
    type.Field("Object", &SplashImage::Object)
        .Field("Skippable", &SplashImage::Skippable)
        .Field("DeactivateObjectAtFinish", &SplashImage::DeactivateObjectAtFinish)
        .Field("WhenAnimationCompleted", &SplashImage::WhenAnimationCompleted)
        .Field("StartAnimations", &SplashImage::StartAnimations)
        .Field("FinishAnimations", &SplashImage::FinishAnimations);
}

void SplashScreen::Start()
{
    SetFrameworkOff(true);
    // Remembers that the switch-off is still in force, so OnDestroy switches on only what this
    // splash has not yet given back.
    frameworkIsOff = true;
    for (int index = 0; index < static_cast<int>(_splashImages.size()); ++index)
        HookCompletion(index);
}

void SplashScreen::Update()
{
    // Index -1 means nothing has been shown yet. Returning here keeps a key pressed in this same
    // frame from skipping the first image at once.
    if (_currentSplashImageIndex < 0)
    {
        NextSplash();
        return;
    }
    // After the last image the index equals the count, so the range test must come before the list
    // is read.
    if (Engine::Input::AnyKeyDown() && IsWithinList(_currentSplashImageIndex) &&
        _splashImages[_currentSplashImageIndex].Skippable)
        NextSplash();
}

void SplashScreen::OnDestroy()
{
    if (frameworkIsOff)
        SetFrameworkOff(false);
    frameworkIsOff = false;
}

void SplashScreen::NextSplash()
{
    // With three images, a call at index 1 moves to index 2, and a call at index 2 goes on to the
    // scene. An empty list goes straight to the scene.
    if (IsWithinList(_currentSplashImageIndex + 1))
        SwitchToNextSplashImage();
    else
        SwitchToNextScene();
}

void SplashScreen::HookCompletion(int imageIndex)
{
    const SplashImage& image = _splashImages[imageIndex];
    if (image.WhenAnimationCompleted.empty())
        return;

    // An image that was only deactivated keeps its tween running, so a hook moves on only while its own image shows.
    const Ref<SplashScreen> self = this;
    auto advance = [self, imageIndex] {
        if (self && self->_currentSplashImageIndex == imageIndex)
            self->NextSplash();
    };

    std::vector<Ref<Tween>> tweens;
    if (!image.Object)
    {
        Tweens::Collect(TweenFilter::WithId(image.WhenAnimationCompleted), tweens);
    }
    else
    {
        // Its tween components make their tweens as they wake.
        const Ref<GameObject> object = image.Object->GetGameObject();
        // An inactive object is woken just long enough to collect its tweens, then put back, so
        // that it does not show before its turn.
        const bool wasInactive = !object->ActiveSelf();
        if (wasInactive)
            object->SetActive(true);
        CollectTweensOf(image.Object, tweens);
        if (wasInactive)
            object->SetActive(false);
    }
    // CollectTweensOf gives all tweens of the object, so the ID still has to be compared here.
    for (const Ref<Tween>& tween : tweens)
        if (tween && tween->Id() == image.WhenAnimationCompleted)
            tween->OnComplete(advance);
}

void SplashScreen::SwitchToNextSplashImage()
{
    // Freezing the start tweens completes them, and a hooked one calls NextSplash while the index
    // is still the old one. Without this return, image 0 would be followed by image 2.
    if (_switchingToNextSplashImage)
        return;
    _switchingToNextSplashImage = true;
    if (IsWithinList(_currentSplashImageIndex))
    {
        // Stopping comes before the finish tweens: freezing pauses every tween of the object and
        // would halt finish tweens that were already restarted.
        StopStartAnimations(_splashImages[_currentSplashImageIndex]);
        PlayFinishAnimations(_splashImages[_currentSplashImageIndex]);
    }
    ++_currentSplashImageIndex;
    if (IsWithinList(_currentSplashImageIndex))
        PlayStartAnimations(_splashImages[_currentSplashImageIndex]);
    _switchingToNextSplashImage = false;
}

void SplashScreen::SwitchToNextScene()
{
    // Freezing the last image completes its tweens, whose hooks would ask for the scene a second time.
    if (sceneChangeRequested)
        return;
    // Set before the switch below, since that is where the hooks can call back.
    sceneChangeRequested = true;
    // Past the last image this only stops it, plays its finish tweens and moves the index to the
    // count, where key presses and hooks no longer match an image.
    SwitchToNextSplashImage();
    SetFrameworkOff(false);
    frameworkIsOff = false;

    const Ref<Ovix::SceneChanger> sceneChanger = Ovix::VaraZirizev::GetSceneChanger();
    if (!sceneChanger)
    {
        Engine::Log::Warning("SplashScreen: no scene changer, so the splash cannot move on", this);
        return;
    }
    const int sceneIndex = sceneChanger->NameToIndex(Ovix::AdvGame::ConvertTokens(_nextSceneName));
    sceneChanger->ChangeScene(sceneIndex, false, false, false);
}

void SplashScreen::PlayStartAnimations(const SplashImage& image)
{
    // Without an object only the listed IDs are played, so an empty list plays nothing. With an
    // object, an empty list means all of its tweens.
    if (!image.Object)
    {
        for (const std::string& id : image.StartAnimations)
            Tweens::Play(TweenFilter::WithId(id));
        return;
    }
    // Activated before collecting, because tween components create their tweens on waking.
    image.Object->GetGameObject()->SetActive(true);
    std::vector<Ref<Tween>> tweens;
    CollectTweensOf(image.Object, tweens);
    for (const Ref<Tween>& tween : tweens)
    {
        if (!tween)
            continue;
        const bool chosen = image.StartAnimations.empty() ||
                            std::find(image.StartAnimations.begin(), image.StartAnimations.end(), tween->Id()) !=
                                image.StartAnimations.end();
        if (chosen)
            tween->Play();
    }
}

void SplashScreen::StopStartAnimations(const SplashImage& image)
{
    // Hiding the object is enough here; its tweens are neither paused nor completed.
    if (image.DeactivateObjectAtFinish && image.Object)
    {
        image.Object->GetGameObject()->SetActive(false);
        return;
    }
    std::vector<Ref<Tween>> tweens;
    if (image.Object)
    {
        // Takes every tween on the object, including those not listed in StartAnimations.
        CollectTweensOf(image.Object, tweens);
    }
    else
    {
        std::vector<Ref<Tween>> withId;
        for (const std::string& id : image.StartAnimations)
        {
            Tweens::Collect(TweenFilter::WithId(id), withId);
            tweens.insert(tweens.end(), withId.begin(), withId.end());
        }
    }
    for (const Ref<Tween>& tween : tweens)
        if (tween)
            Freeze(*tween);
}

void SplashScreen::PlayFinishAnimations(const SplashImage& image)
{
    if (!image.Object)
    {
        for (const std::string& id : image.FinishAnimations)
            Tweens::Restart(TweenFilter::WithId(id));
        return;
    }
    // Unlike the start list, an empty finish list plays nothing.
    if (image.FinishAnimations.empty())
        return;
    std::vector<Ref<Tween>> tweens;
    CollectTweensOf(image.Object, tweens);
    for (const std::string& id : image.FinishAnimations)
        for (const Ref<Tween>& tween : tweens)
            if (tween && tween->Id() == id)
                tween->Restart();
}

void SplashScreen::Freeze(Tween& tween)
{
    // Read before Complete, which moves the tween to its end. A two-second tween at 0.5 jumps to
    // 2, runs its completion callbacks, then is sought back to 0.5 and paused.
    const float position = tween.Elapsed(true);
    // Completing would kill the tween at its end state, with nothing left to seek back.
    const bool autoKill = tween.AutoKill();
    tween.SetAutoKill(false);
    tween.Complete();
    tween.Goto(position, false);
    tween.Pause();
    // The tween's own setting returns only once completion is over.
    tween.SetAutoKill(autoKill);
}

// The object must not be null; the callers test image.Object first. Null entries are dropped along
// with the tweens of other objects.
void SplashScreen::CollectTweensOf(const Ref<Transform>& object, std::vector<Ref<Tween>>& into)
{
    Tweens::Collect(TweenFilter::All(), into);
    const GameObject& owner = *object->GetGameObject();
    std::erase_if(into, [&](const Ref<Tween>& tween) { return !tween || !MovesObject(*tween, owner); });
}

// False both for -1, before the first image, and for the count, after the last.
bool SplashScreen::IsWithinList(int index) const
{
    return index >= 0 && index < static_cast<int>(_splashImages.size());
}

void SplashScreen::TweenAnimationRestart(const std::string& animationId)
{
    Tweens::Restart(TweenFilter::WithId(animationId));
}

void SplashScreen::TweenAnimationPlayForward(const std::string& animationId)
{
    Tweens::PlayForward(TweenFilter::WithId(animationId));
}

void SplashScreen::TweenAnimationPlayBackward(const std::string& animationId)
{
    Tweens::PlayBackwards(TweenFilter::WithId(animationId));
}

void SplashScreen::TweenAnimationRewind(const std::string& animationId)
{
    Tweens::Rewind(TweenFilter::WithId(animationId));
}

void SplashScreen::TweenAnimationPause(const std::string& animationId)
{
    Tweens::Pause(TweenFilter::WithId(animationId));
}

void SplashScreen::TweenAnimationStop(const std::string& animationId)
{
    std::vector<Ref<Tween>> tweens;
    Tweens::Collect(TweenFilter::WithId(animationId), tweens);
    for (const Ref<Tween>& tween : tweens)
    {
        if (!tween)
            continue;
        // A negative loop count means endless, with no end to complete to, so -1 rewinds while 3
        // completes. Completing the tween hooked for the current image also moves the splash on.
        if (tween->Loops() < 0)
            tween->Rewind();
        else
            tween->Complete();
    }
}

void SplashScreen::Describe(TypeBuilder<SplashScreen>& type)
{
    type.Field("_splashImages", &SplashScreen::_splashImages).Field("_nextSceneName", &SplashScreen::_nextSceneName);
}
ENGINE_REGISTER(SplashScreen);

} // namespace Kestrum
