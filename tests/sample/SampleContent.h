#pragma once

#include "tests/support/EngineTest.h"

/// The sample's content with the harbour as its first scene, so that a test begins on the quay rather than on the
/// splash and the main menu. The other scenes keep their numbers, the lighthouse's among them, by which the harbour
/// knows where the sailor came from.
inline void CopySampleFromTheHarbour(EngineTest& test)
{
    test.CopyContent("sample");
    test.PatchContent("game.json", R"({"scenes": ["Harbour", "MainMenu", "Splash", "Lighthouse"]})");
}
