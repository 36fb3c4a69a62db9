#pragma once

#include "engine/scene/Scene.h"

namespace Engine
{

enum class LoadSceneMode
{
    Single = 0,
    Additive = 1,
};

/// A requested load or unload.
struct SceneOperation
{
    /// Where progress rests while the activation is held.
    static constexpr float readyProgress = 0.9f;

    float progress = 0;
    bool isDone = false;
    /// While false, the scene is read but not opened. Later requests go ahead of it.
    bool allowActivation = true;
};

/// The build's scenes and the loaded ones. Loads and unloads apply between frames, in the order they were asked for.
namespace Scenes
{

/// Raised once the scene's objects are awake and enabled, before they start; for a single load, in this order.
extern Event<Ref<Scene>> OnActiveSceneChanged;
extern Event<Ref<Scene>, LoadSceneMode> OnSceneLoaded;
/// Raised with the build index once the scene's objects are destroyed.
extern Event<int> OnSceneUnloaded;

int CountInBuild();
/// Empty for a bad index.
std::string_view NameInBuild(int buildIndex);
/// -1 for an unknown name.
int IndexInBuild(std::string_view name);

/// Absent only before the first scene loads.
Ref<Scene> Active();
void SetActive(Ref<Scene> scene);
Ref<Scene> KeepAlive();
/// In load order, without the keep-alive scene.
const std::vector<Ref<Scene>>& Loaded();
Ref<Scene> FindLoaded(int buildIndex);

/// False, after an error that names the fault, when the index or the scene's file is bad; nothing is unloaded then.
bool Load(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
/// Null in those cases. The operation is ready after a frame, and opens the scene a frame later at the earliest. One
/// that is held and that nobody keeps is dropped.
std::shared_ptr<SceneOperation> LoadAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
/// The last loaded scene is never unloaded. Unloading the active scene makes another active.
std::shared_ptr<SceneOperation> Unload(int buildIndex);

/// Changes whenever an object or component is made, destroyed, re-parented, reordered, switched on or off.
std::uint64_t HierarchyVersion();

/// For the frame loop.
void ApplyRequests();
void UnloadAll();

} // namespace Scenes

} // namespace Engine
