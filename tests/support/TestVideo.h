#pragma once

#include "engine/core/Color.h"

#include <string>
#include <vector>

/// An Ogg Theora video made for a test: one frame of solid colour for each colour given, at `fps` frames a second.
std::string TestVideo(const std::vector<Engine::Color>& frames, int fps, int width = 32, int height = 16);
