/*
 * Follows an address through UrlOpener::Open on a headless run: unfit ones are refused with a
 * warning, and the rest go to the handler if one is set, or else to the platform, which records
 * them.
 */
#include "tests/support/EngineTest.h"

#include "engine/platform/HeadlessPlatform.h"
#include "engine/platform/UrlOpener.h"

#include <gmock/gmock.h>

namespace Engine
{
namespace
{

using testing::ElementsAre;
using testing::IsEmpty;

class UrlOpening : public EngineTest
{
};

TEST_F(UrlOpening, AHeadlessRunOnlyRecordsTheAddress)
{
    Start();
    // The shell's special characters must arrive unchanged.
    EXPECT_TRUE(UrlOpener::Open("https://example.org/game?id=1&x=$(reboot)"));
    EXPECT_THAT(Device().OpenedUrls(), ElementsAre("https://example.org/game?id=1&x=$(reboot)"));
}

TEST_F(UrlOpening, WhatAProgramWouldReadAsAnOptionOrNothingIsRefused)
{
    Start();
    // Nothing at all, a leading dash and a line break: one warning each makes the three below.
    for (const char* bad : {"", "--help", "https://example.org/\nsecond"})
        EXPECT_FALSE(UrlOpener::Open(bad)) << bad;
    EXPECT_THAT(Device().OpenedUrls(), IsEmpty());
    EXPECT_EQ(TakeWarnings().size(), 3u);
}

TEST_F(UrlOpening, AReplacedHandlerTakesThePlatformsPlaceForTheRun)
{
    Start();
    std::vector<std::string> seen;
    UrlOpener::SetHandler([&seen](const std::string& url) {
        seen.push_back(url);
        // False differs from the platform's answer, which shows that Open hands on the handler's
        // own.
        return false;
    });
    EXPECT_FALSE(UrlOpener::Open("https://example.org/store"));
    EXPECT_THAT(seen, ElementsAre("https://example.org/store"));
    EXPECT_THAT(Device().OpenedUrls(), IsEmpty());

    // A restart drops the handler, so `seen` stays at one entry.
    Restart();
    EXPECT_TRUE(UrlOpener::Open("https://example.org/store"));
    EXPECT_THAT(seen, ElementsAre("https://example.org/store"));
}

} // namespace
} // namespace Engine
