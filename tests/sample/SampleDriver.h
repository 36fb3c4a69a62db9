/*
 * Gives seeded test rounds what they share: a round count, a seed, a way to damage a file's bytes
 * in place, and a text of the game's state that can be compared before and after. The generator is
 * passed by reference, so each draw moves the sequence on for the next. Adding, dropping or
 * reordering a draw therefore changes the damage that a known seed leads to from there on.
 */
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scenes.h"
#include "framework/characters/Player.h"
#include "framework/core/GVar.h"
#include "framework/core/RuntimeVariables.h"
#include "framework/core/VaraZirizev.h"
#include "framework/gameplay/RuntimeInventory.h"

#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <string_view>

/// The drivers that try to break the sample run a few seeded rounds in CI; OVIX_DRIVER_ROUNDS runs more by hand and
/// OVIX_DRIVER_SEED another sequence:
///     OVIX_DRIVER_ROUNDS=100000 build/sanitize/ovix-porting-tests --gtest_filter='SampleDamagedFiles.*'
namespace SampleDriver
{

inline int Rounds(int bounded)
{
    const char* asked = std::getenv("OVIX_DRIVER_ROUNDS");
    const int rounds = asked ? std::atoi(asked) : 0;
    // std::atoi gives 0 for text that is no number, so "abc", "0" and "-5" all fall back to the
    // bounded count, while "500" runs 500 rounds.
    return rounds > 0 ? rounds : bounded;
}

inline std::uint32_t Seed()
{
    const char* asked = std::getenv("OVIX_DRIVER_SEED");
    // The fixed default makes runs repeatable when no seed is asked for. Text that is no number
    // reads as 0, a seed like the others.
    return asked ? static_cast<std::uint32_t>(std::strtoul(asked, nullptr, 10)) : 20261229u;
}

inline int Between(std::mt19937& random, int least, int most)
{
    // Both ends can be drawn, and least must not exceed most. The standard leaves the algorithm to
    // the library, so a seed is sure to repeat its draws only with the same standard library.
    return std::uniform_int_distribution<int>(least, most)(random);
}

/// Damages a file's bytes as disks, editors and hostile hands do; answers what it did, for the failure message.
inline std::string Damage(std::string& bytes, std::mt19937& random)
{
    // The index of an existing byte, or 0 when there is none; 0 is then also the end, where
    // insert, erase and replace still work.
    const auto somewhere = [&] { return bytes.empty() ? 0 : Between(random, 0, int(bytes.size()) - 1); };
    const auto digitRun = [&]() -> std::pair<std::size_t, std::size_t> {
        for (int attempt = 0; attempt < 16; ++attempt)
        {
            // The search may start inside a number: in "12345", a start at 2 finds "345" and
            // leaves "12" in front. A start beyond the last digit finds nothing, hence the further
            // attempts.
            std::size_t start = bytes.find_first_of("0123456789", std::size_t(somewhere()));
            if (start == std::string::npos)
                continue;
            std::size_t end = bytes.find_first_not_of("0123456789", start);
            return {start, (end == std::string::npos ? bytes.size() : end) - start};
        }
        // An empty run at the end makes the caller append its number rather than replace one.
        return {bytes.size(), 0};
    };
    switch (Between(random, 0, 7))
    {
    case 0:
    {
        // Keeps at most size - 1 bytes, so a file that isn't empty loses at least one.
        const int keep = somewhere();
        bytes.resize(std::size_t(keep));
        return "cut short at " + std::to_string(keep);
    }
    case 1:
    {
        const int flips = Between(random, 1, 8);
        for (int i = 0; i < flips && !bytes.empty(); ++i)
            bytes[std::size_t(somewhere())] ^= char(1 << Between(random, 0, 7));
        return std::to_string(flips) + " bits flipped";
    }
    case 2:
    {
        static constexpr std::string_view huge[] = {
            "99999999999999999999999999", "-2147483649", "4294967295", "1e308", "-1e999", "2147483647",
            "18446744073709551615"};
        const auto [start, length] = digitRun();
        const std::string_view number = huge[std::size_t(Between(random, 0, std::size(huge) - 1))];
        bytes.replace(std::min(start, bytes.size()), length, number);
        return "a number made " + std::string(number) + " at " + std::to_string(start);
    }
    case 3:
    {
        // A length or count field read as huge: every byte of a run set high.
        const int at = somewhere();
        const int run = Between(random, 1, 8);
        // The run stops with the file: from byte 8 of 10, a run of 5 sets only bytes 8 and 9.
        for (int i = 0; i < run && at + i < int(bytes.size()); ++i)
            bytes[std::size_t(at) + std::size_t(i)] = char(0xFF);
        return std::to_string(run) + " bytes set to 0xFF at " + std::to_string(at);
    }
    case 4:
    {
        static constexpr std::string_view openers[] = {"[", "{\"a\":", "<a>"};
        const std::string_view opener = openers[std::size_t(Between(random, 0, 2))];
        // Nothing closes what is opened. The longest opener has five characters, so 200000 of them
        // make 1000000 bytes, reserved once and inserted in one go.
        const int depth = Between(random, 1000, 200000);
        std::string nest;
        nest.reserve(opener.size() * std::size_t(depth));
        for (int i = 0; i < depth; ++i)
            nest += opener;
        bytes.insert(std::size_t(somewhere()), nest);
        return "nested " + std::to_string(depth) + " deep with " + std::string(opener);
    }
    case 5:
    {
        // The zero byte needs its length given, since a view made from the literal alone would end
        // before it.
        static constexpr std::string_view invalid[] = {
            "\xC3\x28", "\xFF\xFE", "\xED\xA0\x80", "\xF8\x88\x80\x80\x80", "\xC0\xAF", std::string_view("\0", 1)};
        const std::string_view bad = invalid[std::size_t(Between(random, 0, std::size(invalid) - 1))];
        const int at = somewhere();
        bytes.insert(std::size_t(at), bad);
        return "invalid UTF-8 at " + std::to_string(at);
    }
    case 6:
    {
        // A long run of text, as a string or name grown without end.
        const int at = somewhere();
        const int length = Between(random, 10000, 2000000);
        bytes.insert(std::size_t(at), std::string(std::size_t(length), 'x'));
        return std::to_string(length) + " bytes of text at " + std::to_string(at);
    }
    default:
    {
        const int at = somewhere();
        const int length = Between(random, 1, 64);
        bytes.erase(std::size_t(at), std::size_t(length));
        return std::to_string(length) + " bytes taken out at " + std::to_string(at);
    }
    }
}

/// What a player would see change: where the game is, what the sailor holds and every global variable.
inline std::string Fingerprint()
{
    // A part whose object is missing is left out, so losing the player changes the text just as
    // moving him does.
    std::string print;
    if (const Engine::Ref<Engine::Scene> scene = Engine::Scenes::Active())
        print += scene->Name();
    if (const Engine::Ref<Ovix::Player> player = Ovix::VaraZirizev::GetPlayer())
    {
        const Engine::Vector3 at = player->GetTransform()->Position();
        // Whole hundredths hide tiny drift: 1.2345 and 1.2312 both print as 123.
        print +=
            " at " + std::to_string(int(std::round(at.x * 100))) + "," + std::to_string(int(std::round(at.y * 100)));
    }
    if (const Engine::Ref<Ovix::RuntimeInventory> inventory = Ovix::VaraZirizev::GetRuntimeInventory())
        for (int item = 1; item <= 8; ++item)
            print += " i" + std::to_string(inventory->GetCount(item));
    if (const Engine::Ref<Ovix::RuntimeVariables> variables = Ovix::VaraZirizev::GetRuntimeVariables())
        for (const std::shared_ptr<Ovix::GVar>& variable : variables->globalVars)
            if (variable)
                print += " v" + std::to_string(variable->id) + "=" + std::to_string(variable->val) + "/" +
                         std::to_string(variable->floatVal) + "/" + variable->textVal;
    return print;
}

} // namespace SampleDriver
