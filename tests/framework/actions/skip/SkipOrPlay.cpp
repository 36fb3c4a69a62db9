#include "tests/framework/actions/skip/SkipOrPlay.h"

#include "framework/actionlists/ActionListManager.h"
#include "framework/actionlists/Cutscene.h"
#include "framework/core/GVar.h"
#include "framework/core/GlobalVariables.h"
#include "framework/core/VaraZirizev.h"

#include <algorithm>

namespace
{

/// A cutscene that has not ended after this long is taken to hang.
constexpr float longestCutscene = 60;
/// The skips tried are spread over the frames played, at most this many.
constexpr int skipTrials = 24;

} // namespace

std::string SkipOrPlay::Cutscene(std::string_view actions, std::string_view name)
{
    return R"({"name": ")" + std::string(name) + R"(", "components": [{"type": "Cutscene", "actions": )" +
           std::string(actions) + "}]}";
}

std::string SkipOrPlay::GlobalValues(GameTest&)
{
    std::vector<std::shared_ptr<Ovix::GVar>> variables = Ovix::GlobalVariables::GetAllVars();
    std::sort(variables.begin(), variables.end(), [](const auto& a, const auto& b) { return a->id < b->id; });
    std::string text;
    for (const std::shared_ptr<Ovix::GVar>& variable : variables)
        text += std::to_string(variable->id) + "=" + variable->GetValue() + ";";
    return text;
}

void SkipOrPlay::StartCutscene()
{
    if (IsRunning())
        Stop();
    Start();
    TakeWarnings(); // the game may have no player
    const Engine::Ref<Ovix::Cutscene> cutscene = Find<Ovix::Cutscene>("Cutscene");
    ASSERT_TRUE(cutscene) << "the case has no object named \"Cutscene\"";
    cutscene->Interact();
}

bool SkipOrPlay::CutsceneRuns()
{
    const Engine::Ref<Ovix::ActionListManager> manager = Ovix::VaraZirizev::GetActionListManager();
    return manager && manager->IsGameplayBlocked();
}

int SkipOrPlay::PlayOut()
{
    int frames = 0;
    const bool ended = RunUntil(
        [&] {
            ++frames;
            return !CutsceneRuns();
        },
        longestCutscene);
    EXPECT_TRUE(ended) << "the cutscene does not end";
    return frames;
}

std::string SkipOrPlay::EndState()
{
    PlayOut();
    RunFrames(2);
    const SkipOrPlayCase& row = GetParam();
    return row.state ? row.state(*this) : GlobalValues(*this);
}

TEST_P(SkipOrPlay, EndsInTheSameStateWhetherPlayedOrSkipped)
{
    const SkipOrPlayCase& row = GetParam();
    if (!row.variables.empty())
        PatchManager("VariablesManager", R"({"vars": )" + row.variables + "}");
    if (!row.settings.empty())
        PatchManager("SettingsManager", "{" + row.settings + "}");
    for (const auto& [type, fields] : row.managers)
        PatchManager(type, fields);
    WriteGameScene("Main", row.objects);

    StartCutscene();
    const int frames = PlayOut();
    const std::string played = EndState();

    const int stride = std::max(1, frames / skipTrials);
    for (int frame = 0; frame <= frames; frame += stride)
    {
        StartCutscene();
        RunFrames(frame);
        Ovix::VaraZirizev::GetActionListManager()->EndCutscene();
        EXPECT_EQ(EndState(), played) << "skipped after " << frame << " frames";
    }
}
