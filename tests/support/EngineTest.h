#pragma once

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Engine
{
class Application;
class HeadlessPlatform;
} // namespace Engine

/// Runs the real engine with no window, on temporary content and data folders. An error that the test did not take with
/// TakeErrors fails it.
///
/// A test that needs content of its own writes it and then calls Start. The content begins as one empty scene, "Main".
class EngineTest : public testing::Test
{
public:
    static constexpr float frameTime = 1.f / 60;

    EngineTest();
    ~EngineTest() override;

    /// The running test, for helpers that are free functions.
    static EngineTest& Current();

    /// `path` is relative to the content folder.
    void WriteContent(const std::string& path, std::string_view bytes);
    /// Lays a folder of the repository ("sample") over the content, or over a folder of it ("input").
    void CopyContent(const std::string& folder, const std::string& into = {});
    /// Writes scenes/<name>.json round a comma-separated list of objects, and adds the scene to the build if it is new.
    void WriteScene(const std::string& name, std::string_view objects);
    /// Sets top-level fields of a JSON file of the content, from a JSON object.
    void PatchContent(const std::string& path, std::string_view fields);

    /// Loads the first scene and runs one frame.
    void Start();
    /// The same without the frame; false when the game refuses to start.
    bool TryLoad();
    /// Ends the run. The data folder stays, so Start then is the player coming back.
    void Stop();
    void Restart();
    bool IsRunning() const { return application != nullptr; }

    void RunFrame(float seconds = frameTime);
    void RunFrames(int count);
    void RunFor(float seconds);
    /// Frames run by this test so far, across restarts.
    long long FramesRun() const { return framesRun; }
    /// Fails the test when the condition does not come true within `limit` seconds of the stepped clock.
    bool RunUntil(const std::function<bool()>& condition, float limit = 30);

    /// A new object in the active scene, with a T on it.
    template <class T>
    Engine::Ref<T> Add(std::string name = "Object", Engine::Vector3 position = {})
    {
        return AddObject(std::move(name), position)->AddComponent<T>();
    }
    Engine::Ref<Engine::GameObject> AddObject(std::string name = "Object", Engine::Vector3 position = {});
    /// A new object in the active scene, from the JSON of a template. Its references stay within itself or lead to
    /// assets.
    Engine::Ref<Engine::GameObject> AddJson(std::string_view json);
    /// By name or path, active or not. Fails the test when there is none.
    Engine::Ref<Engine::GameObject> Find(std::string_view nameOrPath);
    template <class T>
    Engine::Ref<T> Find(std::string_view nameOrPath)
    {
        return Find(nameOrPath)->GetComponent<T>();
    }

    /// The messages of that level since they were last taken.
    std::vector<std::string> TakeErrors();
    std::vector<std::string> TakeWarnings();
    std::vector<std::string> TakeInfos();

    /// Made anew by Stop.
    Engine::HeadlessPlatform& Device() { return *device; }
    const std::string& ContentFolder() const { return contentFolder; }

private:
    std::string root;
    std::string contentFolder;
    std::unique_ptr<Engine::HeadlessPlatform> device;
    std::unique_ptr<Engine::Application> application;
    std::vector<std::string> messages[3];
    Engine::Subscription logging;
    int templatesWritten = 0;
    long long framesRun = 0;
};

/// For Vector2 and Vector3: EXPECT_THAT(position, IsNear(Vector3(1, 2, 0))).
MATCHER_P2(IsWithin, tolerance, expected, "")
{
    return Engine::Math::Distance(arg, expected) <= tolerance;
}

template <class Vector>
auto IsNear(Vector expected, float tolerance = 1e-3f)
{
    return IsWithin(tolerance, expected);
}

namespace glm
{
void PrintTo(const vec2& value, std::ostream* out);
void PrintTo(const vec3& value, std::ostream* out);
} // namespace glm

namespace Engine
{
template <class T>
void PrintTo(const Ref<T>& ref, std::ostream* out)
{
    const Ref<Object> object = ref;
    *out << (object ? object->Name() : "(absent)");
}
} // namespace Engine
