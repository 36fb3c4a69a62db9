#pragma once

#include "framework/core/Vocabulary.h"

namespace Ovix
{

class LocalVariables;
class MainCamera;
class MultiSceneChecker;
class SceneSettings;
class VaraZirizev;

/// Stands for a scene opened beside the main one: it parks that scene's game engine, camera and player, and holds the
/// scene's settings and local variables for the level storage and the action lists.
class SubScene final : public Component
{
public:
    /// The build index of the scene it stands for.
    int sceneIndex = 0;
    Ref<LocalVariables> localVariables;
    Ref<SceneSettings> sceneSettings;
    Ref<VaraZirizev> varaZirizev;
    /// That scene's own main camera, when it has one.
    Ref<MainCamera> mainCamera;
    /// A marker placed in the scene registers itself when it wakes.
    bool selfInitialise = false;

    int SceneIndex() const { return sceneIndex; }
    Ref<LocalVariables> GetLocalVariables() const { return localVariables; }
    Ref<SceneSettings> GetSceneSettings() const { return sceneSettings; }

    /// Binds the marker to the checker's scene, parks that scene's framework and registers.
    void Initialise(Ref<MultiSceneChecker> checker);
    /// Hands the scene's framework back once the engine has made its scene the active one; the marker then goes.
    void MakeMain();

    void Awake() override;
    void OnDestroy() override;

    static void Describe(TypeBuilder<SubScene>& type);
};

} // namespace Ovix
