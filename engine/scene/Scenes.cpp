/*
 * Queues scene loads and unloads and applies them when the frame loop calls ApplyRequests. A load
 * is first read into a sleeping scene that its request owns, then opened, which hands the scene to
 * the run's state, wakes its objects and raises the events. Each request is tried in turn and
 * stays queued until it is done, so one load can take several passes. All of this is kept in one
 * run-local SceneState, and UnloadAll empties it.
 */
#include "engine/scene/Scenes.h"

#include "engine/assets/Assets.h"
#include "engine/assets/SceneFile.h"
#include "engine/core/Files.h"
#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/core/RunLocal.h"
#include "engine/core/Time.h"
#include "engine/scene/Application.h"
#include "engine/scene/Construction.h"
#include "engine/scene/LifeCycle.h"

#include <fmt/format.h>

#include <deque>

namespace Engine
{

Event<Ref<Scene>> Scenes::OnActiveSceneChanged;
Event<Ref<Scene>, LoadSceneMode> Scenes::OnSceneLoaded;
Event<int> Scenes::OnSceneUnloaded;

namespace
{

constexpr const char* keepAliveName = "KeepAcrossScenes";

struct Request
{
    bool unload = false;
    int buildIndex = 0;
    LoadSceneMode mode = LoadSceneMode::Single;
    bool async = false;
    // Null for a plain Load, which therefore can be neither held nor watched.
    std::shared_ptr<SceneOperation> operation;
    /// A scene that was read but not yet opened, with its sleeping roots.
    std::unique_ptr<Scene> read;
    std::vector<Ref<GameObject>> roots;
    // The value of `passes` at the time of reading; an async load opens only in a later pass.
    std::uint64_t readInPass = 0;
    bool done = false;
};

struct SceneState
{
    // `owned` keeps the scenes alive, while `loaded` gives their order. Both change together in
    // Open and Close.
    std::vector<std::unique_ptr<Scene>> owned;
    std::vector<Ref<Scene>> loaded;
    Ref<Scene> active;
    std::unique_ptr<Scene> keepAlive;
    // A deque, because appending to it leaves references to its elements valid: Apply still holds
    // its Request& when a scene's Awake or an event handler asks for another load.
    std::deque<Request> requests;
    // Counts the calls of ApplyRequests that found something queued.
    std::uint64_t passes = 0;
};

RunLocal<SceneState> state;

std::string PathOf(int buildIndex)
{
    return fmt::format("scenes/{}.json", Scenes::NameInBuild(buildIndex));
}

/// Reports a request that cannot be met, at the time it is made.
bool CheckLoadable(int buildIndex)
{
    if (!HasIndex(Application::Settings().scenes, buildIndex))
    {
        Log::Error(fmt::format("game.json: there is no scene {} in the build, which has {}", buildIndex,
                               Scenes::CountInBuild()));
        return false;
    }
    const std::string path = PathOf(buildIndex);
    if (!Files::Exists(Assets::FullPath(path)))
    {
        Log::Error(fmt::format("{}: the scene's file is missing (game.json lists it as scene {})", path, buildIndex));
        return false;
    }
    return true;
}

/// Destroys what was read for a request that will not open.
void Discard(Request& request)
{
    if (request.read)
        LifeCycle::Current().DestroyObjectsOf(*request.read);
    request.roots.clear();
    request.read.reset();
}

/// Destroys a scene's objects, and the scene with them.
void Close(Ref<Scene> scene)
{
    SceneState& scenes = *state;
    LifeCycle::Current().DestroyObjectsOf(*scene);
    // Copied now, since the scene is gone by the time the event is raised.
    const int buildIndex = scene->BuildIndex();
    std::erase(scenes.loaded, scene);
    std::erase_if(scenes.owned, [&](const std::unique_ptr<Scene>& owned) { return scene == owned.get(); });
    Scenes::OnSceneUnloaded(buildIndex);
}

// Leaves the scene asleep in the request. On failure the half-read objects are destroyed again,
// and the loaded scenes are untouched.
bool Read(Request& request)
{
    const std::string path = PathOf(request.buildIndex);
    request.read = std::make_unique<Scene>(std::string(Scenes::NameInBuild(request.buildIndex)), request.buildIndex);
    request.readInPass = state->passes;
    if (SceneFile::Read(path, *request.read, request.roots))
    {
        if (request.operation)
            request.operation->progress = SceneOperation::readyProgress;
        return true;
    }
    Discard(request);
    return false;
}

// Needs a request whose read succeeded. The old scenes of a single load close only here, so a file
// that cannot be read costs the player nothing that is loaded.
void Open(Request& request)
{
    SceneState& scenes = *state;
    const Ref<Scene> scene = request.read.get();
    if (request.mode == LoadSceneMode::Single)
    {
        // Walks a copy, because Close erases from `loaded`.
        for (const Ref<Scene>& old : std::vector<Ref<Scene>>(scenes.loaded))
            Close(old);
        Time::MarkSceneLoad();
    }
    scenes.owned.push_back(std::move(request.read));
    scenes.loaded.push_back(scene);
    // An additive scene becomes active only when there is no active one.
    const bool activeChanged = request.mode == LoadSceneMode::Single || !scenes.active;
    if (activeChanged)
        scenes.active = scene;

    // The scene is already listed, and active if it is to be, when its objects wake, so their code
    // can find it through Scenes.
    Construction::Finish(request.roots);
    request.roots.clear();
    if (request.operation)
    {
        // Set before the events, so that their handlers see a finished operation.
        request.operation->progress = 1;
        request.operation->isDone = true;
    }
    if (activeChanged)
        Scenes::OnActiveSceneChanged(scene);
    Scenes::OnSceneLoaded(scene, request.mode);
}

void ApplyUnload(const Request& request)
{
    SceneState& scenes = *state;
    const Ref<Scene> scene = Scenes::FindLoaded(request.buildIndex);
    // The operation ends even when the unload is refused below, so that nobody waits on it
    // forever.
    if (request.operation)
    {
        request.operation->progress = 1;
        request.operation->isDone = true;
    }
    if (!scene)
    {
        Log::Warning(fmt::format("{}: cannot be unloaded, as it is not loaded", PathOf(request.buildIndex)));
        return;
    }
    if (scenes.loaded.size() == 1)
    {
        Log::Warning(fmt::format("{}: the last loaded scene stays", PathOf(request.buildIndex)));
        return;
    }
    const bool wasActive = scenes.active == scene;
    Close(scene);
    if (wasActive)
    {
        // The earliest loaded of those that remain: with A, B and C loaded and A active, unloading
        // A makes B active.
        scenes.active = scenes.loaded.front();
        Scenes::OnActiveSceneChanged(scenes.active);
    }
}

// Progress is left as it was, so a load that could not be read ends as done with progress 0.
void Fail(Request& request)
{
    if (request.operation)
        request.operation->isDone = true;
}

/// Whether the request is finished; `blocked` keeps later ones behind one that must wait for a frame.
bool Apply(Request& request, bool& blocked)
{
    if (request.unload)
    {
        if (blocked)
            return false;
        ApplyUnload(request);
        return true;
    }
    // Reading is not held back by `blocked`; only opening is. A load that waits behind another is
    // thus ready when its turn comes.
    if (!request.read)
    {
        if (!Read(request))
        {
            Fail(request);
            return true;
        }
    }
    const bool held = request.operation && !request.operation->allowActivation;
    if (held)
    {
        // Held and forgotten: nobody can ever let it open.
        if (request.operation.use_count() == 1)
        {
            Discard(request);
            return true;
        }
        // Returns without setting `blocked`, which is what lets later requests overtake a held
        // one.
        return false;
    }
    // Say an async load is followed by a plain one. In pass 4 both are read, but the first must
    // wait and blocks the second; in pass 5 they open one after the other. Without `blocked`, the
    // plain load would open first.
    if (blocked || (request.async && request.readInPass == state->passes))
    {
        blocked = true;
        return false;
    }
    Open(request);
    return true;
}

} // namespace

int Scenes::CountInBuild()
{
    return Count(Application::Settings().scenes);
}

std::string_view Scenes::NameInBuild(int buildIndex)
{
    const std::vector<std::string>& scenes = Application::Settings().scenes;
    return HasIndex(scenes, buildIndex) ? std::string_view(scenes[std::size_t(buildIndex)]) : std::string_view();
}

int Scenes::IndexInBuild(std::string_view name)
{
    return IndexOf(Application::Settings().scenes, name);
}

Ref<Scene> Scenes::Active()
{
    return state->active;
}

void Scenes::SetActive(Ref<Scene> scene)
{
    SceneState& scenes = *state;
    if (!scene || !Contains(scenes.loaded, scene))
    {
        Log::Warning("Scenes: only a loaded scene can be made the active one");
        return;
    }
    if (scenes.active == scene)
        return;
    scenes.active = scene;
    OnActiveSceneChanged(scene);
}

Ref<Scene> Scenes::KeepAlive()
{
    SceneState& scenes = *state;
    // Made on first use and never put in `loaded`, so single loads, unloads and FindLoaded pass it
    // by.
    if (!scenes.keepAlive)
        scenes.keepAlive = std::make_unique<Scene>(keepAliveName, -1);
    return scenes.keepAlive.get();
}

const std::vector<Ref<Scene>>& Scenes::Loaded()
{
    return state->loaded;
}

// If a scene was loaded twice additively, this is the earlier one, and so the one that Unload
// closes.
Ref<Scene> Scenes::FindLoaded(int buildIndex)
{
    for (const Ref<Scene>& scene : state->loaded)
        if (scene && scene->BuildIndex() == buildIndex)
            return scene;
    return {};
}

bool Scenes::Load(int buildIndex, LoadSceneMode mode)
{
    if (!CheckLoadable(buildIndex))
        return false;
    state->requests.push_back({.buildIndex = buildIndex, .mode = mode});
    return true;
}

std::shared_ptr<SceneOperation> Scenes::LoadAsync(int buildIndex, LoadSceneMode mode)
{
    if (!CheckLoadable(buildIndex))
        return nullptr;
    auto operation = std::make_shared<SceneOperation>();
    state->requests.push_back({.buildIndex = buildIndex, .mode = mode, .async = true, .operation = operation});
    return operation;
}

// Only the index is checked here. Whether the scene is loaded is decided when the request applies,
// since a load queued before it may open the scene first.
std::shared_ptr<SceneOperation> Scenes::Unload(int buildIndex)
{
    if (!HasIndex(Application::Settings().scenes, buildIndex))
    {
        Log::Error(fmt::format("game.json: there is no scene {} in the build to unload", buildIndex));
        return nullptr;
    }
    auto operation = std::make_shared<SceneOperation>();
    state->requests.push_back({.unload = true, .buildIndex = buildIndex, .async = true, .operation = operation});
    return operation;
}

std::uint64_t Scenes::HierarchyVersion()
{
    return LifeCycle::Current().Version();
}

void Scenes::ApplyRequests()
{
    SceneState& scenes = *state;
    if (scenes.requests.empty())
        return;
    ++scenes.passes;
    // Requests made while these apply (by a scene's Awake, say) wait for the next frame.
    const std::size_t count = scenes.requests.size();
    bool blocked = false;
    for (std::size_t i = 0; i < count && i < scenes.requests.size(); ++i)
        if (!scenes.requests[i].done && Apply(scenes.requests[i], blocked))
            scenes.requests[i].done = true;
    // Finished requests are removed after the loop, so that the indexes hold during it. Those that
    // remain keep their order.
    std::erase_if(scenes.requests, [](const Request& request) { return request.done; });
}

void Scenes::UnloadAll()
{
    SceneState& scenes = *state;
    // Requests still waiting end as done, though their scenes never open.
    for (Request& request : scenes.requests)
    {
        Discard(request);
        Fail(request);
    }
    scenes.requests.clear();
    for (const Ref<Scene>& scene : std::vector<Ref<Scene>>(scenes.loaded))
        Close(scene);
    scenes.active = {};
    // Goes after the loaded scenes, and without OnSceneUnloaded.
    if (scenes.keepAlive)
    {
        LifeCycle::Current().DestroyObjectsOf(*scenes.keepAlive);
        scenes.keepAlive.reset();
    }
}

} // namespace Engine
