/*
 * Answers text tokens from one constant table of groups, values and functions. Start hands the
 * group keys to the framework's runtime variables, and while the component is enabled its
 * subscription routes requests to the static lookup, which calls the matching function or gives
 * the token back in brackets. Keys and lookup share the table, so a group added there reaches
 * both.
 */
#include "porting/translation/TextEventTokens.h"

#include "engine/platform/SystemInfo.h"
#include "framework/core/EventManager.h"
#include "framework/core/RuntimeVariables.h"
#include "framework/core/VaraZirizev.h"

#include <fmt/format.h>

#include <array>
#include <string_view>

namespace Kestrum
{

namespace
{

using Replacement = std::string (*)(const std::string& tokenKey, const std::string& tokenValue);

struct Token
{
    std::string_view value;
    Replacement replacement;
};

struct Group
{
    std::string_view key;
    // Fill all three places: a shorter list would leave an empty value with a null function, which
    // an empty token value would match and call.
    std::array<Token, 3> tokens;
};

// The shortest text that reads back as the same float, with a "." in any locale; −1 is "-1".
std::string BatteryLevel(const std::string&, const std::string&)
{
    return fmt::format("{}", Engine::SystemInfo::BatteryLevel());
}

std::string DeviceModel(const std::string&, const std::string&)
{
    return Engine::SystemInfo::DeviceModel();
}

std::string OperatingSystem(const std::string&, const std::string&)
{
    return Engine::SystemInfo::OperatingSystem();
}

constexpr std::array<Group, 1> tokenTable{{
    {"systeminfo",
     {{{"batterylevel", &BatteryLevel}, {"devicemodel", &DeviceModel}, {"operatingsystem", &OperatingSystem}}}},
}};

} // namespace

std::string TextEventTokens::OnRequestTextTokenReplacement(const std::string& tokenKey, const std::string& tokenValue)
{
    for (const Group& group : tokenTable)
    {
        if (group.key != tokenKey)
            continue;
        for (const Token& token : group.tokens)
            if (token.value == tokenValue)
                return token.replacement(tokenKey, tokenValue);
    }
    // Reached for an unknown group or value; the comparison is case-sensitive, so "systeminfo"
    // with "DeviceModel" comes back as "[systeminfo:DeviceModel]".
    return "[" + tokenKey + ":" + tokenValue + "]";
}

void TextEventTokens::OnEnable()
{
    replacement = Ovix::EventManager::OnRequestTextTokenReplacement.Subscribe(&OnRequestTextTokenReplacement);
}

void TextEventTokens::OnDisable()
{
    replacement.End();
}

void TextEventTokens::Start()
{
    const Ref<Ovix::RuntimeVariables> variables = Ovix::VaraZirizev::GetRuntimeVariables();
    // Without runtime variables no keys are announced.
    if (!variables)
        return;
    std::vector<std::string> keys;
    keys.reserve(tokenTable.size());
    for (const Group& group : tokenTable)
        keys.emplace_back(group.key);
    variables->SetTextEventTokenKeys(std::move(keys));
}

void TextEventTokens::Describe(TypeBuilder<TextEventTokens>&) {}
ENGINE_REGISTER(TextEventTokens);

} // namespace Kestrum
