/*
 * Ties two engine phase hooks to whichever porting fixture is alive, so that the porting layer
 * starts round the first scene of each run. The hooks serve the whole program and go through the
 * `active` pointer, doing nothing while it is null. The constructor sets that pointer, and the
 * destructor stops the run before clearing it.
 */
#include "tests/support/PortingTest.h"

#include "engine/platform/HeadlessPlatform.h"
#include "engine/scene/Phase.h"
#include "porting/core/KSEngine.h"
#include "porting/ui/zoom/ZoomZoneManager.h"

#include <filesystem>

namespace
{

constexpr std::string_view settingsPath = "resources/KSSettings.json";

PortingTest* active = nullptr;

void RunBeforeFirstScene()
{
    if (active)
        active->BeforeFirstScene();
}

void RunAfterFirstScene()
{
    if (active)
        active->AfterFirstScene();
}

// Built before main and kept until the program ends, so they cannot belong to one fixture and call
// free functions instead.
const Engine::PhaseHook beforeFirstScene(Engine::Phase::BeforeFirstScene, &RunBeforeFirstScene);
const Engine::PhaseHook afterFirstScene(Engine::Phase::AfterFirstScene, &RunAfterFirstScene);

} // namespace

PortingTest::PortingTest()
{
    WriteContent(std::string(settingsPath), R"({"type": "KSSettings"})");
    active = this;
}

PortingTest::~PortingTest()
{
    // The run ends while the fixture is still the active one, so that its shutdown sees the porting layer it started.
    Stop();
    active = nullptr;
}

PortingTest* PortingTest::Active()
{
    return active;
}

void PortingTest::PatchSettings(std::string_view fields)
{
    PatchContent(std::string(settingsPath), fields);
}

void PortingTest::RemoveSettings()
{
    std::error_code error;
    // The error code is ignored, so removing settings that are already gone does no harm.
    std::filesystem::remove(ContentFolder() + "/" + std::string(settingsPath), error);
}

void PortingTest::SetSystemLanguage(std::string language)
{
    systemLanguage = std::move(language);
}

void PortingTest::BeforeFirstScene()
{
    // Stop replaces the device, so the language has to be set again in each run, and before the
    // porting layer starts.
    Device().SetSystemLanguage(systemLanguage);
    Kestrum::KSEngine::OnRuntimeMethodLoad();
    Kestrum::ZoomZoneManager::OnRuntimeMethodLoad();
}

void PortingTest::AfterFirstScene()
{
    Kestrum::KSEngine::OnRuntimeMethodLoadAfterScene();
    Kestrum::ZoomZoneManager::OnRuntimeMethodLoadAfterScene();
}
