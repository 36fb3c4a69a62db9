/*
 * Runs the engine inside a test program: the fixture writes content into a temporary folder,
 * creates an Application on a headless device, steps it frame by frame and collects the logged
 * messages by level. The content functions work on the disk, while the running game is
 * `application`, which is null when nothing runs. RunFrame, AddObject and AddJson start the game
 * on demand, so whatever the first scene needs has to be written before the first of these calls.
 * The destructor ends the run and then fails the test for each error still in the lists.
 */
#include "tests/support/EngineTest.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Json.h"
#include "engine/core/Files.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/scene/Application.h"
#include "engine/scene/Scenes.h"

#include <atomic>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace
{

/// Innermost last: a test may make a fixture of its own to watch it fail.
std::vector<EngineTest*> fixtures;

/// The test programs live in the build folder, beside a link to the sources.
fs::path ProgramFolder()
{
    // Linux keeps this link to the running program, so the folder does not depend on where the
    // test was started from. The working directory stands in only when the link cannot be read.
    std::error_code error;
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::current_path() : program.parent_path();
}

/// Each test gets a folder of its own, also when CTest runs several programs at once.
std::string MakeRoot()
{
    static std::atomic<int> count = 0;
    // The process ID keeps parallel programs apart and the counter keeps the fixtures of one
    // program apart: in process 812 they get "run-812-0", then "run-812-1".
    const fs::path root =
        ProgramFolder() / "Testing" / "Temporary" / ("run-" + std::to_string(getpid()) + "-" + std::to_string(count++));
    std::error_code error;
    // Process IDs come round again, so a folder left by a program that died may bear this name.
    // Clearing it keeps old files out of the new run.
    fs::remove_all(root, error);
    fs::create_directories(root / "content");
    fs::create_directories(root / "data");
    return root.string();
}

// Records a failure without ending the test, and returns an empty record so that the callers can
// go on editing its children.
Engine::DataNode ParseOrFail(std::string_view text, std::string_view what)
{
    std::string error;
    std::optional<Engine::DataNode> node = Engine::Json::Parse(text, error);
    if (!node || node->kind != Engine::DataNode::Kind::Record)
    {
        ADD_FAILURE() << what << " is no JSON object: " << error;
        return {.kind = Engine::DataNode::Kind::Record};
    }
    return std::move(*node);
}

void StartIfIdle(EngineTest& test)
{
    if (!test.IsRunning())
        test.Start();
}

// A text without a slash is compared with the name alone. One with a slash may also be the tail of
// the path, but only from a whole segment on: "Room/Door" matches "House/Room/Door" and not
// "House/BathRoom/Door", where the character before the tail is "h". The size check comes first so
// that the index of that character cannot fall below zero.
bool Matches(const Engine::GameObject& object, std::string_view nameOrPath)
{
    if (object.Name() == nameOrPath)
        return true;
    if (nameOrPath.find('/') == std::string_view::npos)
        return false;
    const std::string path = object.Path();
    return path == nameOrPath || (path.size() > nameOrPath.size() && path.ends_with(nameOrPath) &&
                                  path[path.size() - nameOrPath.size() - 1] == '/');
}

// Indexed by Log::Level, like `messages`, so the order has to follow the values of that
// enumeration.
constexpr const char* levelNames[] = {"info", "warning", "error"};

} // namespace

EngineTest::EngineTest() : root(MakeRoot()), contentFolder(root + "/content")
{
    fixtures.push_back(this);
    // Subscribed before the device is made, so that messages from then on are kept. The handler
    // holds `this`, so the subscription must not outlive the fixture.
    logging = Engine::Log::OnMessage.Subscribe(
        [this](Engine::Log::Level level, std::string_view message, const Engine::Ref<Engine::Object>&) {
            const auto index = static_cast<std::size_t>(level);
            if (index < std::size(messages))
                messages[index].emplace_back(message);
        });
    device = std::make_unique<Engine::HeadlessPlatform>(root + "/data");
    // This has to exist before WriteScene, which reads it back to add the scene's name to the
    // list.
    WriteContent("game.json", R"({"productName": "Test", "scenes": []})");
    WriteScene("Main", "");
}

EngineTest::~EngineTest()
{
    // Shutdown may report errors too, so it comes before the check.
    Stop();
    // Warnings and errors are printed to help explain a failure, but only errors cause one.
    for (std::size_t level = 0; level < std::size(messages); ++level)
        if (level != static_cast<std::size_t>(Engine::Log::Level::Info))
            for (const std::string& message : messages[level])
                std::cerr << "[" << levelNames[level] << "] " << message << "\n";
    for (const std::string& error : messages[static_cast<std::size_t>(Engine::Log::Level::Error)])
        ADD_FAILURE() << "The engine logged an error that the test did not take: " << error;
    logging.End();
    // Removed by value and not popped, so fixtures need not end in the reverse order of their
    // making.
    std::erase(fixtures, this);

    std::error_code error;
    // The error code keeps a folder that cannot be deleted from throwing out of a destructor,
    // which would end the program.
    fs::remove_all(root, error);
}

EngineTest& EngineTest::Current()
{
    if (fixtures.empty())
        throw std::logic_error("No EngineTest is running");
    return *fixtures.back();
}

void EngineTest::WriteContent(const std::string& path, std::string_view bytes)
{
    const fs::path file = fs::path(contentFolder) / path;
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out)
        ADD_FAILURE() << "Could not write " << file;
}

void EngineTest::CopyContent(const std::string& folder, const std::string& into)
{
    const fs::path from = ProgramFolder() / "source" / folder;
    const fs::path to = fs::path(contentFolder) / into;
    std::error_code error;
    fs::create_directories(to, error);
    // Files of the same name are replaced and others stay. A copied "game.json" thus takes the
    // place of the fixture's own, with its list of scenes.
    fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing, error);
    if (error)
        ADD_FAILURE() << "Could not copy " << from << ": " << error.message();
}

void EngineTest::WriteScene(const std::string& name, std::string_view objects)
{
    WriteContent("scenes/" + name + ".json", "{\"objects\": [" + std::string(objects) + "]}");

    const std::optional<std::string> settings = Engine::Files::Read(contentFolder + "/game.json");
    Engine::DataNode game = ParseOrFail(settings.value_or(""), "game.json");
    Engine::DataNode* scenes = nullptr;
    for (Engine::DataNode& child : game.children)
        if (child.key == "scenes")
            scenes = &child;
    if (!scenes)
        scenes = &game.children.emplace_back(Engine::DataNode{.kind = Engine::DataNode::Kind::List, .key = "scenes"});

    // A listed name keeps its place, so writing "Main" again replaces the scene's file and leaves
    // game.json alone.
    for (const Engine::DataNode& scene : scenes->children)
        if (scene.text == name)
            return;
    scenes->children.push_back({.kind = Engine::DataNode::Kind::String, .text = name});
    WriteContent("game.json", Engine::Json::Write(game));
}

void EngineTest::PatchContent(const std::string& path, std::string_view fields)
{
    const std::optional<std::string> text = Engine::Files::Read(contentFolder + "/" + path);
    // A file that could not be read counts as an empty object, so a patch can also create one.
    Engine::DataNode file = ParseOrFail(text.value_or("{}"), path);
    Engine::DataNode patch = ParseOrFail(fields, "The patch of " + path);
    // The merge goes one level deep: {"a": {"y": 2}} over {"a": {"x": 1}} leaves {"a": {"y": 2}},
    // without the x.
    for (Engine::DataNode& field : patch.children)
    {
        auto same = std::find_if(file.children.begin(), file.children.end(),
                                 [&](const Engine::DataNode& child) { return child.key == field.key; });
        if (same != file.children.end())
            *same = std::move(field);
        else
            file.children.push_back(std::move(field));
    }
    WriteContent(path, Engine::Json::Write(file));
}

void EngineTest::Start()
{
    if (IsRunning())
        Stop();
    if (!TryLoad())
    {
        ADD_FAILURE() << "The game did not start";
        // Going on would not end: RunFrame starts an idle fixture, which would lead straight back
        // here after a failed load.
        return;
    }
    RunFrame();
}

bool EngineTest::TryLoad()
{
    if (IsRunning())
        Stop();
    application = Engine::Application::Create(*device, contentFolder);
    if (!application)
        return false;
    if (application->LoadFirstScene())
        return true;
    // Drops the half-started application, so that IsRunning is false after a refusal.
    Stop();
    return false;
}

void EngineTest::Stop()
{
    // The application was created on the device, so it goes before the device is replaced.
    // References from Device() do not survive this call.
    application.reset();
    device = std::make_unique<Engine::HeadlessPlatform>(root + "/data");
}

void EngineTest::Restart()
{
    Stop();
    Start();
}

// The clock moves before the frame, so the frame sees the new time. On an idle fixture Start runs
// a frame of its own first, so one call then counts two.
void EngineTest::RunFrame(float seconds)
{
    StartIfIdle(*this);
    if (!application)
        return;
    device->Advance(seconds);
    application->RunFrame();
    ++framesRun;
}

void EngineTest::RunFrames(int count)
{
    for (int i = 0; i < count; ++i)
        RunFrame();
}

// Rounds up to whole frames of the default length: 0.5 s gives 30 frames, and 0.51 s, which is
// 30.6, gives 31.
void EngineTest::RunFor(float seconds)
{
    // The small margin keeps a rounding error from adding a frame.
    RunFrames(static_cast<int>(std::ceil(seconds / frameTime - 1e-3f)));
}

// Checks before the first frame and again after the last: a limit of 1 s means up to 61 checks
// with 60 frames between them. A condition that already holds runs no frame.
bool EngineTest::RunUntil(const std::function<bool()>& condition, float limit)
{
    const int frames = static_cast<int>(std::ceil(limit / frameTime));
    for (int frame = 0; frame <= frames; ++frame)
    {
        if (condition())
            return true;
        if (frame == frames)
            break;
        RunFrame();
        // Still null after RunFrame means that the start failed, and waiting longer would only
        // repeat the attempt.
        if (!application)
            break;
    }
    ADD_FAILURE() << "The condition did not come true within " << limit << " s";
    return false;
}

Engine::Ref<Engine::GameObject> EngineTest::AddObject(std::string name, Engine::Vector3 position)
{
    StartIfIdle(*this);
    const Engine::Ref<Engine::GameObject> object = Engine::GameObject::Create(std::move(name));
    if (object)
        object->GetTransform()->SetPosition(position);
    return object;
}

Engine::Ref<Engine::GameObject> EngineTest::AddJson(std::string_view json)
{
    StartIfIdle(*this);
    // Each template gets a file of its own, since a file is read once in a run.
    const std::string path = "templates/Test" + std::to_string(++templatesWritten) + ".json";
    WriteContent(path, json);
    // The loaded object serves as the template, and the test gets an instance of it.
    const Engine::Ref<Engine::GameObject> original = Engine::Assets::Load<Engine::GameObject>(path);
    if (!original)
    {
        ADD_FAILURE() << "No object could be made of " << json;
        return {};
    }
    return Engine::Instantiate(original);
}

Engine::Ref<Engine::GameObject> EngineTest::Find(std::string_view nameOrPath)
{
    Engine::Ref<Engine::GameObject> found;
    auto search = [&](const Engine::Ref<Engine::Scene>& scene) {
        // The walk cannot be cut short from here, so `found` makes it pass over what follows. The
        // first match stands, and loaded scenes go before the keep-alive one.
        if (scene && !found)
            scene->ForEachObject(true, [&](Engine::GameObject& object) {
                if (!found && Matches(object, nameOrPath))
                    found = &object;
            });
    };
    if (IsRunning())
    {
        for (const Engine::Ref<Engine::Scene>& scene : Engine::Scenes::Loaded())
            search(scene);
        search(Engine::Scenes::KeepAlive());
    }
    if (!found)
        ADD_FAILURE() << "No object named \"" << nameOrPath << "\"";
    return found;
}

std::vector<std::string> EngineTest::TakeErrors()
{
    // Leaves the list empty, so the destructor no longer counts these errors against the test.
    return std::exchange(messages[static_cast<std::size_t>(Engine::Log::Level::Error)], {});
}

std::vector<std::string> EngineTest::TakeWarnings()
{
    return std::exchange(messages[static_cast<std::size_t>(Engine::Log::Level::Warning)], {});
}

std::vector<std::string> EngineTest::TakeInfos()
{
    return std::exchange(messages[static_cast<std::size_t>(Engine::Log::Level::Info)], {});
}

namespace glm
{

// GoogleTest finds PrintTo through the namespace of its argument, so these overloads have to stand
// in glm.
void PrintTo(const vec2& value, std::ostream* out)
{
    *out << "(" << value.x << ", " << value.y << ")";
}

void PrintTo(const vec3& value, std::ostream* out)
{
    *out << "(" << value.x << ", " << value.y << ", " << value.z << ")";
}

} // namespace glm
