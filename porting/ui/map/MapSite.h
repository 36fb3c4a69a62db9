#pragma once

#include "engine/ui/EventHandlers.h"
#include "porting/core/Vocabulary.h"

#include <string>
#include <vector>

namespace Engine
{
class Image;
class Tween;
class TweenPlayer;
} // namespace Engine

namespace Ovix
{
class GVar;
}

namespace Kestrum
{

/// One place on the game map, on its button: it shows a pin once its scene is unlocked (the global boolean
/// "Map_Pin_" + the scene's name), marks the scene the player is in, animates when selected, and takes the player to
/// its scene when clicked.
class MapSite final : public Component, public Engine::SelectHandler, public Engine::DeselectHandler
{
public:
    static constexpr std::string_view VAR_PREFIX = "Map_Pin_";

    /// The scene this site leads to.
    std::string _sceneName;

    bool CheckPinVisibility() const;
    void SetPinVisibility();
    bool CheckCurrentScene() const;
    void PlayAnimations(const std::vector<std::string>& animationIDs, bool backwards, bool instant);
    void OnVariableChange(std::shared_ptr<Ovix::GVar> variable);
    void OnPointerEnter(Engine::BaseEventData* data);
    void OnSelect(Engine::BaseEventData& eventData) override;
    void OnDeselect(Engine::BaseEventData& eventData) override;
    /// The button's click.
    void LoadNewScene();

    Ref<Transform> PinRoot() const { return _pinRoot; }

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    static void Describe(TypeBuilder<MapSite>& type);

private:
    void FindParts();

    Ref<Engine::TweenPlayer> _animation;
    std::vector<Ref<Engine::Tween>> _tweens;
    Ref<Transform> _pinRoot;
    Ref<Engine::Image> _pin;
    bool partsLooked = false;
    Subscription variableChanges;
};

} // namespace Kestrum
