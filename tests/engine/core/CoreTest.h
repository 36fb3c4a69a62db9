#pragma once

#include "engine/core/Log.h"
#include "engine/core/RunLocal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace CoreTests
{

/// For the core runtime alone, with no engine running: takes the log, and ends the run after each test so that no state
/// passes to the next.
class CoreTest : public testing::Test
{
public:
    CoreTest()
    {
        logging = Engine::Log::OnMessage.Subscribe([this](Engine::Log::Level level, std::string_view text, auto) {
            (level == Engine::Log::Level::Error ? errors : warnings).emplace_back(text);
        });
    }

    ~CoreTest() override
    {
        EXPECT_TRUE(errors.empty()) << "unexpected error: " << errors.front();
        logging.End();
        Engine::ResetRunLocals();
    }

    std::vector<std::string> TakeErrors() { return std::exchange(errors, {}); }
    std::vector<std::string> TakeWarnings() { return std::exchange(warnings, {}); }

private:
    std::vector<std::string> errors;
    std::vector<std::string> warnings;
    Engine::Subscription logging;
};

/// An object whose destruction a test can bring forward.
class Probe : public Engine::Object
{
public:
    using Object::Retire;
};

} // namespace CoreTests
