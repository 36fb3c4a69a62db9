#pragma once

#include "tests/support/GameTest.h"

#include "framework/gameplay/Hotspot.h"

#include <string>

/// A game whose settings name a distant-hotspot layer, with an engine camera at z = −10 looking at the origin.
class HotspotGame : public GameTest
{
protected:
    void SetUp() override
    {
        PatchContent("game.json", R"({"layers": ["DistantHotspot"]})");
        PatchManager("SettingsManager", R"({"movementMethod": "None"})");
    }

    /// Starts the game with the given objects after the camera, and takes the warning about the missing player.
    void StartWith(std::string_view objects = {})
    {
        std::string all = R"({"name": "View", "tag": "MainCamera", "position": [0, 0, -10],
                              "components": [{"type": "Camera"}]})";
        if (!objects.empty())
            all += std::string(",") + std::string(objects);
        WriteGameScene("Main", all);
        Start();
        TakeWarnings();
    }

    static constexpr std::string_view door = R"({"name": "Door", "components": [
        {"type": "BoxCollider2D", "size": [1, 1]}, {"type": "Hotspot"}]})";
};
