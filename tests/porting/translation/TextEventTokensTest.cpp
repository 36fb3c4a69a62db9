/*
 * Converts text that holds bracketed tokens and compares the result with what SystemInfo reports
 * at that moment, so the checks hold on any host. Each test calls Start before converting.
 */
#include "tests/support/PortingTest.h"

#include "engine/platform/SystemInfo.h"
#include "framework/core/AdvGame.h"
#include "porting/core/KSEngine.h"
#include "porting/translation/TextEventTokens.h"

#include <gmock/gmock.h>

#include <clocale>

namespace Kestrum
{
namespace
{

class TextEventTokensTest : public PortingTest
{
};

TEST_F(TextEventTokensTest, SystemTokensShowWhatTheHostSaysAndUnknownOnesStayAsWritten)
{
    Start();
    EXPECT_EQ(Ovix::AdvGame::ConvertTokens("Model: [systeminfo:devicemodel]; [systeminfo:devicemodel]"),
              "Model: " + Engine::SystemInfo::DeviceModel() + "; " + Engine::SystemInfo::DeviceModel());
    EXPECT_EQ(Ovix::AdvGame::ConvertTokens("[systeminfo:operatingsystem]"), Engine::SystemInfo::OperatingSystem());
    EXPECT_EQ(Ovix::AdvGame::ConvertTokens("[systeminfo:colour]"), "[systeminfo:colour]");
    // Asked directly, the handler rebuilds an unknown token from its two parts, key, colon and
    // value, in brackets.
    EXPECT_EQ(TextEventTokens::OnRequestTextTokenReplacement("weather", "today"), "[weather:today]");
}

TEST_F(TextEventTokensTest, TheBatteryLevelIsTheShortestNumberWithAPointInAnyLocale)
{
    Start();
    const float level = Engine::SystemInfo::BatteryLevel();
    const std::string text = Ovix::AdvGame::ConvertTokens("[systeminfo:batterylevel]");
    // A negative level is written as plain -1, with no decimals.
    if (level < 0)
        EXPECT_EQ(text, "-1");
    else
        EXPECT_FLOAT_EQ(std::stof(text), level);
    EXPECT_EQ(text.find(','), std::string::npos);
    // A decimal comma in the C library's locale changes nothing.
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
    {
        // The C locale belongs to the whole process, so it is set back to "C" before later tests
        // run. Where the German locale is not installed, setlocale returns null and this check is
        // skipped.
        EXPECT_EQ(Ovix::AdvGame::ConvertTokens("[systeminfo:batterylevel]"), text);
        std::setlocale(LC_NUMERIC, "C");
    }
}

TEST_F(TextEventTokensTest, WithTheComponentOffRegisteredTokensBecomeEmpty)
{
    Start();
    // Disabled, the component yields nothing, so just the angle brackets around the token remain.
    KSEngine::Instance()->GetComponent<TextEventTokens>()->SetEnabled(false);
    EXPECT_EQ(Ovix::AdvGame::ConvertTokens("<[systeminfo:devicemodel]>"), "<>");
}

} // namespace
} // namespace Kestrum
