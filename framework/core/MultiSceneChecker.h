#pragma once

#include "framework/core/Vocabulary.h"

namespace Engine
{
class Scene;
}

namespace Ovix
{

/// Sits beside the hub on each scene's game-engine object. When the scene wakes as the main scene it checks the
/// designer data and brings the framework up; when it starts it runs the scene's entry; an additively opened scene
/// becomes a sub-scene instead.
class MultiSceneChecker final : public Component
{
public:
    /// Set when this scene's wake brought the framework up; cleared by the start.
    bool runStart = false;

    /// The first checker whose object lies in the scene, or absent.
    static Ref<MultiSceneChecker> GetSceneInstance(Ref<Engine::Scene> scene);
    /// Whether the References asset is there with all eight managers; says what is missing when not.
    static bool ManagersArePresent();

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    static void Describe(TypeBuilder<MultiSceneChecker>& type);

private:
    bool IsInMainScene() const;
};

} // namespace Ovix
