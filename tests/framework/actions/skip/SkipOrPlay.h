#pragma once

#include "tests/support/GameTest.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

/// One cutscene whose end state must not depend on whether the player skips it.
struct SkipOrPlayCase
{
    /// Names the test: letters, digits and underscores.
    std::string name;
    /// The global variables, as the VariablesManager's "vars" list; empty for none.
    std::string variables;
    /// Scene objects (JSON objects separated by commas); one of them, named "Cutscene", holds the list that is played.
    /// SkipOrPlay::Cutscene writes it.
    std::string objects;
    /// The end state, as text to compare; by default the global variables' values.
    std::function<std::string(GameTest&)> state;
    /// Settings of the SettingsManager, as the inside of a JSON object; empty for none.
    std::string settings;
    /// Other managers' top-level fields, by manager type: {"InventoryManager", R"({"items": [...]})"}.
    std::vector<std::pair<std::string, std::string>> managers;
};

/// Plays a cutscene out, then plays it again from a fresh start and skips it at each of a spread of frames: every
/// run must end in the same state. A table of cases (INSTANTIATE_TEST_SUITE_P(Topic, SkipOrPlay, ...)) holds the
/// actions of each topic.
class SkipOrPlay : public GameTest, public testing::WithParamInterface<SkipOrPlayCase>
{
public:
    /// An object named "Cutscene" whose list holds `actions`, a JSON list.
    static std::string Cutscene(std::string_view actions, std::string_view name = "Cutscene");
    /// "id=value;" for each global variable, in ID order.
    static std::string GlobalValues(GameTest& game);
    static std::string Name(const testing::TestParamInfo<SkipOrPlayCase>& info) { return info.param.name; }

protected:
    /// Starts the game afresh and runs the cutscene up to its first wait.
    void StartCutscene();
    bool CutsceneRuns();
    /// Frames until the cutscene ends by itself; fails the test when it does not end.
    int PlayOut();
    /// The state once every list has ended.
    std::string EndState();
};

inline void PrintTo(const SkipOrPlayCase& row, std::ostream* out)
{
    *out << row.name;
}
