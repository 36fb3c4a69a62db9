/*
 * Carries one run of the game from reading its settings to tearing everything down. Create reads
 * the settings, opens the platform with them and then opens the assets; the constructor publishes
 * the run through `current`, which the static accessors read. LoadFirstScene must succeed before
 * there is a scene to step. After that RunFrame fixes the order in which device events, component
 * passes, phase hooks and tasks take their turn. The destructor tells the components first and
 * clears `current` last.
 */
#include "engine/scene/Application.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Json.h"
#include "engine/assets/Records.h"
#include "engine/core/Files.h"
#include "engine/core/Guarded.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/RunLocal.h"
#include "engine/core/Task.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/LifeCycle.h"
#include "engine/scene/Phase.h"
#include "engine/scene/Scenes.h"

#include <fmt/format.h>

#include <filesystem>

namespace Engine
{

Event<const DeviceEvent&> Application::OnDeviceEvent;

namespace
{

// Set first in the constructor and cleared last in the destructor, so the static accessors still
// answer during start-up hooks, OnApplicationQuit and shutdown hooks.
Application* current = nullptr;

constexpr const char* settingsFile = "game.json";

/// A third of a second of fixed steps: after a longer stall the simulation falls behind rather than spiral.
constexpr int maxFixedStepsPerFrame = 17;

/// The longest name of one folder that the file systems of the devices take, in bytes.
constexpr std::size_t maxFolderName = 255;

/// The product's name as one folder name: no separators, nothing that a file system refuses, no leading dot.
std::string FolderName(std::string_view productName)
{
    std::string folder;
    // Bytes from 0x80 up pass unchanged, which keeps UTF-8 letters whole. The unsigned cast
    // matters because std::isalnum is undefined for negative values. "Ovix: Two" becomes "Ovix_
    // Two".
    for (const char character : productName)
    {
        const auto byte = static_cast<unsigned char>(character);
        const bool safe = byte >= 0x80 || std::isalnum(byte) || character == ' ' || character == '-' ||
                          character == '_' || character == '.';
        folder += safe ? character : '_';
    }
    // Trimming dots as well as spaces means that no name can point to a parent folder: "../x"
    // becomes ".._x" above and "_x" here, while ".." has nothing left and falls back to "Game".
    const std::size_t first = folder.find_first_not_of(" .");
    const std::size_t last = folder.find_last_not_of(" .");
    if (first == std::string::npos)
        return "Game";
    folder = folder.substr(first, last - first + 1);
    // A file system names a folder in so many bytes at most: a longer name is cut, between two code points.
    if (folder.size() > maxFolderName)
    {
        // `folder[end]` is the first byte to be dropped. While it is a UTF-8 continuation byte
        // (10xxxxxx), the cut moves back to the lead byte. A three-byte character at 254 to 256 is
        // thus dropped whole and 254 bytes remain.
        std::size_t end = maxFolderName;
        while (end > 0 && (static_cast<unsigned char>(folder[end]) & 0xC0) == 0x80)
            --end;
        folder.resize(end);
    }
    return folder;
}

std::optional<GameSettings> ReadSettings(const std::string& contentFolder)
{
    GameSettings settings;
    const std::optional<std::string> text = Files::Read(contentFolder + "/" + settingsFile);
    if (!text)
    {
        Log::Error(fmt::format("{}: missing from the content folder {}", settingsFile, contentFolder));
        return std::nullopt;
    }
    std::string error;
    const std::optional<DataNode> data = Json::Parse(*text, error);
    if (!data)
    {
        Log::Error(fmt::format("{}: {}", settingsFile, error));
        return std::nullopt;
    }
    if (data->kind != DataNode::Kind::Record)
    {
        Log::Error(fmt::format("{}: expected an object", settingsFile));
        return std::nullopt;
    }
    if (!Records::FromData(settings, *data, error))
    {
        Log::Error(fmt::format("{}: {}", settingsFile, error));
        return std::nullopt;
    }
    if (settings.productName.size() > maxFolderName)
        Log::Warning(fmt::format("{}: productName: {} bytes are too many for the name of the data folder, which "
                                 "takes the first {}",
                                 settingsFile, settings.productName.size(), maxFolderName));
    return settings;
}

// Each component gets a Guarded call of its own, rather than one around the whole walk.
void Tell(const std::function<void(Component&)>& call)
{
    LifeCycle::Current().ForEachLiveComponent(
        [&](Component& component) { Guarded(&component, [&] { call(component); }); });
}

} // namespace

void GameSettings::Describe(TypeBuilder<GameSettings>& type)
{
    type.Field("productName", &GameSettings::productName)
        .Field("version", &GameSettings::version)
        .Field("scenes", &GameSettings::scenes)
        .Field("layers", &GameSettings::layers)
        .Field("sortingLayers", &GameSettings::sortingLayers)
        .Field("windowWidth", &GameSettings::windowWidth)
        .Field("windowHeight", &GameSettings::windowHeight);
}

std::unique_ptr<Application> Application::Create(Platform& platform, const std::string& contentFolder)
{
    if (current)
    {
        Log::Error("Application: a run is under way already");
        return nullptr;
    }
    // Without a content folder the run may still start, so that LoadFirstScene can say what is missing.
    GameSettings settings;
    // With an error code, is_directory returns false for an unreadable path instead of throwing. A
    // missing folder leaves the default settings, but a folder whose settings cannot be read ends
    // the attempt.
    std::error_code error;
    const bool hasContent = std::filesystem::is_directory(contentFolder, error);
    if (hasContent)
    {
        std::optional<GameSettings> read = ReadSettings(contentFolder);
        if (!read)
            return nullptr;
        settings = std::move(*read);
    }
    if (!platform.Open(settings))
        return nullptr;
    // No Application exists yet at this point, so its destructor cannot undo a failed opening; the
    // cleanup is done by hand.
    if (hasContent && !Assets::Open(contentFolder))
    {
        // Nothing of this run may linger into the next one.
        Assets::Close();
        ResetRunLocals();
        return nullptr;
    }
    // std::make_unique cannot reach the private constructor, hence the plain new.
    return std::unique_ptr<Application>(new Application(platform, contentFolder, std::move(settings)));
}

Application::Application(Platform& platform, std::string contentFolder, GameSettings settings)
    : platform(platform), contentFolder(std::move(contentFolder)), settings(std::move(settings))
{
    // This has to come before DataPathOf, which returns an empty string while there is no current
    // run; the preferences would then be opened at "/preferences.json".
    current = this;
    // The parameter `settings` hides the member and has been moved from, so the member is named
    // through `this`.
    Layers::SetGameLayers(this->settings.layers);
    Random::Seed(platform.RandomSeed());
    dataPath = DataPathOf(this->settings.productName);
    Preferences::Open(dataPath + "/preferences.json");
    PhaseHook::Run(Phase::Startup);
}

Application::~Application()
{
    // Components hear of the quit while all objects, assets and preferences are still there.
    // Preferences close only after the shutdown hooks, which can therefore still write to them.
    Tell([](Component& component) { component.OnApplicationQuit(); });
    LifeCycle::Current().DestroyEverything();
    // Before the engine's parts shut down, so that an asset can still let go of what it holds in them.
    Assets::Close();
    PhaseHook::Run(Phase::Shutdown);
    Preferences::Close();
    ResetRunLocals();
    current = nullptr;
}

bool Application::LoadFirstScene()
{
    std::error_code error;
    if (!std::filesystem::is_directory(contentFolder, error))
    {
        Log::Error(fmt::format("{}: there is no content folder here", contentFolder));
        return false;
    }
    if (settings.scenes.empty())
    {
        Log::Error(fmt::format("{}: \"scenes\" lists no scene to start with", settingsFile));
        return false;
    }
    PhaseHook::Run(Phase::BeforeFirstScene);
    if (!Scenes::Load(0))
        return false;
    // Load only has its request carried out here, so success is judged by whether a scene is
    // active afterwards. The AfterFirstScene hooks run only in that case.
    Scenes::ApplyRequests();
    if (!Scenes::Active())
        return false;
    PhaseHook::Run(Phase::AfterFirstScene);
    return true;
}

void Application::RunFrame()
{
    LifeCycle& lifeCycle = LifeCycle::Current();
    Time::BeginFrame(platform.Now());
    // Scene changes come before the device is polled, so this frame's events reach the components
    // of the new scene.
    Scenes::ApplyRequests();
    PollDevice();
    PhaseHook::Run(Phase::Input);
    PhaseHook::Run(Phase::InputMapping);

    // Comes ahead of the fixed steps as well as Update, because FixedUpdate too must not precede
    // Start.
    lifeCycle.RunStarts();
    RunFixedSteps();
    PhaseHook::Run(Phase::UiEvents);
    lifeCycle.RunPass<&Component::Update>(Component::Pass::Update);
    Tasks::ResumeAfterUpdate();
    for (const Phase phase : {Phase::Tweens, Phase::Navigation, Phase::Timelines, Phase::Animation, Phase::Skeletons})
        PhaseHook::Run(phase);

    // Runs after the animation phases and before cameras, layout and drawing, so changes made here
    // to an animated pose still show in the same frame.
    lifeCycle.RunPass<&Component::LateUpdate>(Component::Pass::LateUpdate);
    for (const Phase phase : {Phase::VirtualCameras, Phase::UiLayout, Phase::Media, Phase::Audio, Phase::Draw})
        PhaseHook::Run(phase);

    lifeCycle.RunPass<&Component::OnGUI>(Component::Pass::Gui);
    PhaseHook::Run(Phase::AfterGui);
    Tasks::ResumeAtEndOfFrame();
    // The drawing hooks show the frame, when they drew one.
    PhaseHook::Run(Phase::Present);
    lifeCycle.EndFrame();
    // A slider dragged over many frames changes the preferences each frame; they reach the disk once a frame at most.
    Preferences::Save();
}

void Application::PollDevice()
{
    // The vector is a member so that its storage is reused from frame to frame.
    events.clear();
    platform.PollEvents(events);
    for (const DeviceEvent& event : events)
        Announce(event);
}

void Application::Announce(const DeviceEvent& event)
{
    // Subscribers get every event, including the repeated focus reports that are filtered out
    // below.
    OnDeviceEvent(event);
    switch (event.kind)
    {
    case DeviceEvent::Kind::FocusGained:
    case DeviceEvent::Kind::FocusLost:
    {
        const bool focus = event.kind == DeviceEvent::Kind::FocusGained;
        // `hasFocus` starts as true, so a FocusGained at start-up reaches no component. It is
        // updated before the call, so HasFocus agrees with the argument inside OnApplicationFocus.
        if (focus == hasFocus)
            return;
        hasFocus = focus;
        Tell([focus](Component& component) { component.OnApplicationFocus(focus); });
        // The player may not come back: what they chose must already be on disk.
        if (!focus)
            Preferences::Save();
        return;
    }
    case DeviceEvent::Kind::Paused:
    case DeviceEvent::Kind::Resumed:
    {
        const bool paused = event.kind == DeviceEvent::Kind::Paused;
        Tell([paused](Component& component) { component.OnApplicationPause(paused); });
        return;
    }
    case DeviceEvent::Kind::Quit:
        // Only raises a flag: the frame under way still runs to its end, and the owner of the loop
        // finds out through IsQuitting.
        quitting = true;
        Preferences::Save();
        return;
    default: return;
    }
}

void Application::RunFixedSteps()
{
    LifeCycle& lifeCycle = LifeCycle::Current();
    // The count is tested first, so after 17 steps BeginFixedStep is not called again and no step
    // is begun without its EndFixedStep.
    for (int step = 0; step < maxFixedStepsPerFrame && Time::BeginFixedStep(); ++step)
    {
        lifeCycle.RunPass<&Component::FixedUpdate>(Component::Pass::FixedUpdate);
        // Physics follows FixedUpdate, so it works with what the components set in this same step;
        // tasks waiting for the step then see its result.
        PhaseHook::Run(Phase::Physics);
        Tasks::ResumeAfterFixedStep();
        Time::EndFixedStep();
    }
}

Platform& Application::GetPlatform()
{
    // A reference has no empty value to fall back on, unlike the results of the other accessors.
    if (!current)
        Detail::ThrowAbsentRef();
    return current->platform;
}

const GameSettings& Application::Settings()
{
    // Static, so that the returned reference stays valid when there is no run.
    static const GameSettings defaults;
    return current ? current->settings : defaults;
}

const std::string& Application::DataPath()
{
    static const std::string none;
    return current ? current->dataPath : none;
}

std::string Application::DataPathOf(std::string_view productName)
{
    if (!current)
        return {};
    return current->platform.DataHome() + "/" + FolderName(productName) + "/data";
}

bool Application::HasFocus()
{
    return current ? current->hasFocus : false;
}

void Application::Quit()
{
    if (current)
        current->quitting = true;
}

bool Application::IsQuitting()
{
    return current && current->quitting;
}

} // namespace Engine
