#pragma once

#include "engine/core/Event.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{

class Platform;
struct DeviceEvent;

/// What `game.json` says of the game as a whole.
struct GameSettings
{
    std::string productName = "Ovix";
    std::string version = "1.0";
    /// In build order; each is the file scenes/<name>.json.
    std::vector<std::string> scenes;
    std::vector<std::string> layers;
    /// Back to front.
    std::vector<std::string> sortingLayers = {"Default"};
    int windowWidth = 1280;
    int windowHeight = 720;

    static void Describe(TypeBuilder<GameSettings>& type);
};

/// One run of the game: start-up, the frame loop, and shutdown in the destructor. Only one exists at a time.
class Application
{
public:
    /// Reads `game.json` and opens the platform; null, after an error that says why, when that fails.
    static std::unique_ptr<Application> Create(Platform& platform, const std::string& contentFolder);
    Application(const Application&) = delete;
    ~Application();

    /// Runs the load-time hooks round the loading of scene 0, which starts in the first frame.
    bool LoadFirstScene();
    void RunFrame();

    static Platform& GetPlatform();
    static const GameSettings& Settings();
    /// Where the player's files go. It ends in the product's name and "data".
    static const std::string& DataPath();
    /// The data path that a game of that product name has on this device, for reading another game's files. Any
    /// name gives a folder beside this game's.
    static std::string DataPathOf(std::string_view productName);
    static bool HasFocus();

    /// Asks the owner of the loop to stop after this frame.
    static void Quit();
    static bool IsQuitting();

    /// Everything that the platform reports, announced at the start of the frame, before Phase::Input.
    static Event<const DeviceEvent&> OnDeviceEvent;

private:
    Application(Platform& platform, std::string contentFolder, GameSettings settings);

    void PollDevice();
    void Announce(const DeviceEvent& event);
    void RunFixedSteps();

    Platform& platform;
    std::string contentFolder;
    GameSettings settings;
    std::string dataPath;
    std::vector<DeviceEvent> events;
    bool hasFocus = true;
    bool quitting = false;
};

} // namespace Engine
