#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace benchmark
{
class State;
}

namespace Engine
{
class Application;
class HeadlessPlatform;
} // namespace Engine

/// One run of the engine with no window, on content written to a temporary folder and a clock stepped by hand.
class BenchGame
{
public:
    static constexpr double frameTime = 1.0 / 60;

    /// The scenes are listed in game.json in this order; each is written before the run starts.
    explicit BenchGame(std::vector<std::string> sceneNames);
    BenchGame(const BenchGame&) = delete;
    ~BenchGame();

    /// `objects`: a comma-separated list of objects.
    void WriteScene(const std::string& name, std::string_view objects);
    /// Lays a folder of the repository ("sample") over the content.
    void CopyFolder(const std::string& folder) const;
    /// A file of the content, or "" when there is none.
    std::string Read(const std::string& path) const;
    /// Any other file of the content; `path` is relative to the content folder.
    void Write(const std::string& path, std::string_view bytes) const;
    /// Loads the first scene and runs one frame; false when the engine refused.
    bool Start();
    /// The same, marking the benchmark skipped when the engine refused.
    bool Start(benchmark::State& state);
    void RunFrame();
    /// Times a frame for each iteration of the benchmark, after `warmUpFrames` that let the engine's lists reach
    /// their size, and reports the allocations of a frame as the counter "allocationsPerFrame".
    void MeasureFrames(benchmark::State& state, int warmUpFrames = 3);
    /// The same with each frame drawn and read back, as a capture does.
    void MeasureDrawnFrames(benchmark::State& state, int warmUpFrames = 3);
    /// Loads a scene in single mode and runs the frame that opens it.
    bool Open(const std::string& name);
    /// For injecting the player's input; there once Start has run.
    Engine::HeadlessPlatform& Device() { return *device; }

private:
    std::string root;
    std::vector<std::string> sceneNames;
    std::unique_ptr<Engine::HeadlessPlatform> device;
    std::unique_ptr<Engine::Application> application;
};
