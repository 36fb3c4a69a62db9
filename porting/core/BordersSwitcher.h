#pragma once

#include "porting/core/Vocabulary.h"

#include <set>
#include <string>

namespace Ovix
{
enum class LoadingGame;
}

namespace Kestrum
{

/// Frames every scene with one of two overlays that live across scenes: the movie border in the scenes that the
/// settings list as movie scenes, the scene border elsewhere, and neither in the forbidden scenes. The choice is made
/// again whenever a scene is entered or a save has loaded.
class BordersSwitcher final : public Component
{
public:
    /// A copy of the template under its own name, kept across scenes; absent without a template.
    static Ref<GameObject> LoadPrefab(Ref<GameObject> original);
    /// Shows the overlay that the active scene takes, and hides the other.
    void UpdateBorders();

    void Awake() override;
    void OnDestroy() override;

    static void Describe(TypeBuilder<BordersSwitcher>& type);

private:
    void OnFinishLoading();
    void OnAfterChangeScene(Ovix::LoadingGame loadingGame);

    Ref<GameObject> _movieBorders;
    Ref<GameObject> _sceneBorders;
    std::set<std::string, std::less<>> _forbiddenScenes;
    std::set<std::string, std::less<>> _movieScenes;
    Subscriptions framework;
};

} // namespace Kestrum
