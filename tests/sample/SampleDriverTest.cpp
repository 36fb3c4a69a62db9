/*
 * Brings the sample to the point of play and turns the save system's events into a plain answer.
 * Saving and loading each subscribe to both outcomes, make the request, then run the game until
 * one of them fires or the limit is reached.
 */
#include "tests/sample/SampleDriverTest.h"

#include "framework/core/EventManager.h"
#include "framework/core/StateHandler.h"
#include "framework/core/VaraZirizev.h"
#include "framework/save/SaveFileHandler_SystemFile.h"
#include "framework/save/SaveSystem.h"
#include "tests/sample/SampleContent.h"

void SampleDriverTest::StartAtNightfall()
{
    CopySampleFromTheHarbour(*this);
    Start();
    // A fatal failure here returns from this helper only; the test that called it goes on.
    ASSERT_TRUE(RunUntil(&AtPlay)) << "the dusk cutscene ends";
    RunFor(0.5f);
}

bool SampleDriverTest::AtPlay()
{
    const Engine::Ref<Ovix::StateHandler> state = Ovix::VaraZirizev::GetStateHandler();
    // False while there is no state handler, so this can be polled during startup.
    return state && state->GetGameState() == Ovix::GameState::Normal;
}

std::string SampleDriverTest::SlotPath(int saveID)
{
    return *Ovix::SaveFileHandler_SystemFile::GetSaveDirectory() + "/" +
           Ovix::SaveFileHandler_SystemFile::GetSaveFilename(saveID);
}

std::optional<bool> SampleDriverTest::Save(int saveID)
{
    std::optional<bool> outcome;
    // Subscribed before the request, so an outcome reported during the call isn't missed. The
    // handlers write to a local and must not outlast this function.
    const Engine::Subscription finished = Ovix::EventManager::OnFinishSaving.Subscribe([&](auto) { outcome = true; });
    const Engine::Subscription failed = Ovix::EventManager::OnFailSaving.Subscribe([&](int) { outcome = false; });
    Ovix::SaveSystem::SaveGame(saveID);
    RunUntil([&] { return outcome.has_value(); }, 5);
    return outcome;
}

std::optional<bool> SampleDriverTest::Load(int saveID)
{
    std::optional<bool> outcome;
    const Engine::Subscription finished = Ovix::EventManager::OnFinishLoading.Subscribe([&] { outcome = true; });
    const Engine::Subscription failed = Ovix::EventManager::OnFailLoading.Subscribe([&](int) { outcome = false; });
    Ovix::SaveSystem::LoadGame(saveID);
    RunUntil([&] { return outcome.has_value(); }, 10);
    return outcome;
}
