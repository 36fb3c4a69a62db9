#pragma once

#include "bench/BenchGame.h"

#include <string_view>

/// Brings a scene up through the framework, as every scene of the game comes up: the eight managers, the persistent
/// engine, and a scene of the game engine, a main camera and `objects` (JSON objects separated by commas).
/// `settingsFields` and `menuFields` are more fields of the settings and of the menu manager, as the inside of a JSON
/// object. False when it did not come up.
bool StartFramework(BenchGame& game, std::string_view objects = {}, std::string_view settingsFields = {},
                    std::string_view menuFields = {});
