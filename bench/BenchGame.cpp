/*
 * Builds a small game on disk, runs the engine on it without a window and times its frames. The
 * constructor lays out a content and a data folder under one root, Start creates the platform and
 * then the application on them, and RunFrame steps the clock and the engine together. The
 * measuring methods and Open go through RunFrame, so they need a successful Start first. The
 * destructor takes down the engine and then deletes the folders.
 */
#include "bench/BenchGame.h"

#include "bench/AllocationCounter.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/render/Capture.h"
#include "engine/scene/Application.h"
#include "engine/scene/Scenes.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace fs = std::filesystem;

// The process ID keeps programs running side by side apart. Within one process the root is the
// same for each instance, and the constructor empties it, so two of them must not be alive
// together.
BenchGame::BenchGame(std::vector<std::string> names)
    : root((fs::temp_directory_path() / ("ovix-bench-" + std::to_string(getpid()))).string()),
      sceneNames(std::move(names))
{
    fs::remove_all(root);
    fs::create_directories(root + "/content/scenes");
    fs::create_directories(root + "/data");

    // Two scenes A and B give "scenes": ["A", "B"]; the comma goes before each name but the first.
    // Names are not escaped.
    std::string game = R"({"productName": "Bench", "scenes": [)";
    for (std::size_t i = 0; i < sceneNames.size(); ++i)
        game += (i ? ", \"" : "\"") + sceneNames[i] + "\"";
    Write("game.json", game + "]}");
    for (const std::string& name : sceneNames)
        WriteScene(name, "");
}

// The application was created on the device, so it has to go first. The error code keeps a failed
// removal from throwing out of the destructor.
BenchGame::~BenchGame()
{
    application.reset();
    device.reset();
    std::error_code error;
    fs::remove_all(root, error);
}

void BenchGame::WriteScene(const std::string& name, std::string_view objects)
{
    Write("scenes/" + name + ".json", "{\"objects\": [" + std::string(objects) + "]}");
}

bool BenchGame::Start()
{
    device = std::make_unique<Engine::HeadlessPlatform>(root + "/data");
    application = Engine::Application::Create(*device, root + "/content");
    if (!application || !application->LoadFirstScene())
        return false;
    // This frame is already over when Start returns, so it never falls into a measurement.
    RunFrame();
    return true;
}

bool BenchGame::Start(benchmark::State& state)
{
    if (Start())
        return true;
    state.SkipWithError("The engine did not start");
    return false;
}

// The clock moves by a fixed sixtieth of a second however long the frame really takes, so runs see
// the same game time.
void BenchGame::RunFrame()
{
    device->Advance(frameTime);
    application->RunFrame();
}

void BenchGame::MeasureFrames(benchmark::State& state, int warmUpFrames)
{
    for (int i = 0; i < warmUpFrames; ++i)
        RunFrame();
    // Read after the warm-up, so that growth in those first frames is not charged to the measured
    // ones.
    const std::uint64_t allocationsBefore = AllocationCounter::Count();
    for (auto _ : state)
        RunFrame();
    const auto allocations = static_cast<double>(AllocationCounter::Count() - allocationsBefore);
    state.counters["allocationsPerFrame"] = allocations / static_cast<double>(state.iterations());
}

void BenchGame::MeasureDrawnFrames(benchmark::State& state, int warmUpFrames)
{
    // One picture serves the warm-up and the measured frames alike, so storage it already holds
    // can be used again.
    Engine::CapturedImage picture;
    for (int i = 0; i < warmUpFrames; ++i)
    {
        RunFrame();
        Engine::Capture::Frame(picture);
    }
    const std::uint64_t allocationsBefore = AllocationCounter::Count();
    for (auto _ : state)
    {
        RunFrame();
        benchmark::DoNotOptimize(Engine::Capture::Frame(picture));
    }
    const auto allocations = static_cast<double>(AllocationCounter::Count() - allocationsBefore);
    state.counters["allocationsPerFrame"] = allocations / static_cast<double>(state.iterations());
}

bool BenchGame::Open(const std::string& name)
{
    // The position in sceneNames doubles as the scene's number because game.json lists the names
    // in that same order. An unknown name returns false without loading.
    const auto found = std::find(sceneNames.begin(), sceneNames.end(), name);
    if (found == sceneNames.end() || !Engine::Scenes::Load(static_cast<int>(found - sceneNames.begin())))
        return false;
    RunFrame();
    return true;
}

void BenchGame::CopyFolder(const std::string& folder) const
{
    // The build folder links to the source tree, as the tests' programs do.
    std::error_code error;
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    // Files already in the content are overwritten and others stay. A failed copy is not reported,
    // as the error is dropped.
    fs::copy(program.parent_path() / "source" / folder, fs::path(root) / "content",
             fs::copy_options::recursive | fs::copy_options::overwrite_existing, error);
}

std::string BenchGame::Read(const std::string& path) const
{
    std::ifstream in(fs::path(root) / "content" / path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void BenchGame::Write(const std::string& path, std::string_view bytes) const
{
    // Missing parent folders are made first, since opening a stream does not create them; an
    // existing file is replaced whole.
    const fs::path file = fs::path(root) / "content" / path;
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}
