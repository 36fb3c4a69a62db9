#pragma once

#include "porting/core/Vocabulary.h"

#include <string>
#include <vector>

namespace Engine
{
class Tween;
}

namespace Kestrum
{

/// Runs the opening scene: shows logos and notices one after another, each with its own start and finish tweens,
/// moves on when an image's chosen tween completes or the player presses on a skippable image, and then changes to
/// the next scene. The cursor, the menus and saving stay off while it runs.
class SplashScreen final : public Component
{
public:
    /// One image of the splash, with the tweens (by ID) that start and end it.
    struct SplashImage
    {
        Ref<Transform> Object;
        bool Skippable = true;
        /// Otherwise the start tweens are frozen where they stand and the image stays on screen.
        bool DeactivateObjectAtFinish = true;
        /// The tween whose completion moves on; empty: only a press (or a caller) moves on.
        std::string WhenAnimationCompleted;
        std::vector<std::string> StartAnimations;
        std::vector<std::string> FinishAnimations;

        static void Describe(TypeBuilder<SplashImage>& type);
    };

    std::vector<SplashImage> _splashImages;
    /// May hold text tokens.
    std::string _nextSceneName = "MainMenu";

    /// Moves to the next image or, after the last, to the next scene.
    void NextSplash();

    // Hooks for designer events; each acts on every tween with the ID.
    void TweenAnimationRestart(const std::string& animationId);
    void TweenAnimationPlayForward(const std::string& animationId);
    void TweenAnimationPlayBackward(const std::string& animationId);
    void TweenAnimationRewind(const std::string& animationId);
    void TweenAnimationPause(const std::string& animationId);
    /// Rewinds a tween that loops for ever, completes any other.
    void TweenAnimationStop(const std::string& animationId);

    /// −1 before the first image, the count after the last.
    int CurrentSplashImageIndex() const { return _currentSplashImageIndex; }

    void Start() override;
    void Update() override;
    /// A scene changed to by anyone else ends the splash too, and must not leave the framework switched off.
    void OnDestroy() override;

    static void Describe(TypeBuilder<SplashScreen>& type);

private:
    void SwitchToNextSplashImage();
    void SwitchToNextScene();
    void HookCompletion(int imageIndex);
    void PlayStartAnimations(const SplashImage& image);
    void StopStartAnimations(const SplashImage& image);
    void PlayFinishAnimations(const SplashImage& image);
    bool IsWithinList(int index) const;
    /// Clears `into` and fills it with the tweens that move the image's object or anything on it.
    static void CollectTweensOf(const Ref<Transform>& object, std::vector<Ref<Engine::Tween>>& into);
    /// Leaves the tween where it stands, paused, after its completion callbacks have run.
    static void Freeze(Engine::Tween& tween);

    int _currentSplashImageIndex = -1;
    bool _switchingToNextSplashImage = false;
    bool sceneChangeRequested = false;
    bool frameworkIsOff = false;
};

} // namespace Kestrum
