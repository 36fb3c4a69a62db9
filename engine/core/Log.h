#pragma once

#include "engine/core/Event.h"
#include "engine/core/Object.h"

#include <string_view>

/// The engine's log. Messages go to the standard error stream unless somebody listens to OnMessage.
namespace Engine::Log
{

enum class Level
{
    Info = 0,
    Warning = 1,
    Error = 2,
};

extern Event<Level, std::string_view, Ref<Object>> OnMessage;

void Write(Level level, std::string_view message, Ref<Object> context = {});
void Info(std::string_view message, Ref<Object> context = {});
void Warning(std::string_view message, Ref<Object> context = {});
void Error(std::string_view message, Ref<Object> context = {});

/// For faults met every frame: each distinct message is written once in a run.
void WarningOnce(std::string_view message, Ref<Object> context = {});

} // namespace Engine::Log
