#pragma once

#include "tests/support/GameTest.h"

/// Runs the framework with the porting layer started round the first scene, as the game does: its bootstrap runs
/// before the first scene loads and again once it has loaded. The content begins as GameTest's, with an empty
/// "resources/KSSettings.json"; a test patches it with PatchSettings before Start, or leaves it out.
class PortingTest : public GameTest
{
public:
    PortingTest();
    ~PortingTest() override;

    /// The running porting test; null while none runs, so that other tests of the program start no porting layer.
    static PortingTest* Active();

    /// Sets top-level fields of the settings asset.
    void PatchSettings(std::string_view fields);
    void RemoveSettings();
    /// The device's language for every run from now on: "German".
    void SetSystemLanguage(std::string language);

    /// The bootstrap's hooks call these.
    void BeforeFirstScene();
    void AfterFirstScene();

private:
    std::string systemLanguage = "English";
};
