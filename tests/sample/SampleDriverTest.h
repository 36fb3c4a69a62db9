#pragma once

#include "tests/support/PortingTest.h"

#include <optional>
#include <string>

/// The sample as the drivers that try to break it play it: from the quay, with its porting layer, saving and loading
/// through the save system and waiting for the outcome.
class SampleDriverTest : public PortingTest
{
public:
    /// Up to play on the quay, after the dusk cutscene.
    void StartAtNightfall();
    static bool AtPlay();
    static std::string SlotPath(int saveID);

    /// True once the save or the load has finished, false once it has failed; none when it did neither in time.
    std::optional<bool> Save(int saveID);
    std::optional<bool> Load(int saveID);
};
