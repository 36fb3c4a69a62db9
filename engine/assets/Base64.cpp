/*
 * Turns each three bytes into four characters and back, with "=" filling up a short last group.
 * Encode indexes the alphabet and Decode a reverse table built from it at compile time, so the two
 * cannot drift apart. Both size their result exactly beforehand and fill it through a moving
 * pointer, so size formula and loop must agree.
 */
#include "engine/assets/Base64.h"

#include <array>
#include <cstdint>

namespace Engine::Base64
{

namespace
{

constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::uint8_t notInAlphabet = 0xFF;

constexpr std::array<std::uint8_t, 256> MakeValues()
{
    std::array<std::uint8_t, 256> values{};
    // Marks every byte first, so whatever the loop does not overwrite is refused by Decode, line
    // breaks included.
    values.fill(notInAlphabet);
    for (std::size_t i = 0; i < alphabet.size(); ++i)
        values[static_cast<unsigned char>(alphabet[i])] = static_cast<std::uint8_t>(i);
    return values;
}

constexpr std::array<std::uint8_t, 256> values = MakeValues();

} // namespace

std::string Encode(std::string_view bytes)
{
    // Written in place into text of its final size: a save's scenes run to megabytes.
    std::string text((bytes.size() + 2) / 3 * 4, '=');
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
    char* out = text.data();
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3, out += 4)
    {
        // Three bytes make 24 bits, read off as four six-bit indexes from the top: "Man" is
        // 0x4D616E, giving 19, 22, 5, 46, or "TWFu".
        const std::uint32_t group = std::uint32_t(in[i]) << 16 | std::uint32_t(in[i + 1]) << 8 | in[i + 2];
        out[0] = alphabet[group >> 18 & 0x3F];
        out[1] = alphabet[group >> 12 & 0x3F];
        out[2] = alphabet[group >> 6 & 0x3F];
        out[3] = alphabet[group & 0x3F];
    }
    const std::size_t rest = bytes.size() - i;
    if (rest == 0)
        return text;
    // One or two bytes remain, with zero bits below them. "M" gives 19 and 16, so "TQ", and the
    // "=" signs the text was filled with stay behind it.
    std::uint32_t group = std::uint32_t(in[i]) << 16;
    if (rest == 2)
        group |= std::uint32_t(in[i + 1]) << 8;
    out[0] = alphabet[group >> 18 & 0x3F];
    out[1] = alphabet[group >> 12 & 0x3F];
    if (rest == 2)
        out[2] = alphabet[group >> 6 & 0x3F];
    return text;
}

std::optional<std::string> Decode(std::string_view text)
{
    if (text.size() % 4 != 0)
        return std::nullopt;
    // "TQ==" has padding 2 and yields 3 - 2 = 1 byte; "TWE=" has padding 1 and yields 2.
    std::size_t padding = 0;
    if (!text.empty() && text.back() == '=')
        padding = text.size() >= 2 && text[text.size() - 2] == '=' ? 2 : 1;
    std::string bytes(text.size() / 4 * 3 - padding, '\0');
    char* out = bytes.data();
    for (std::size_t i = 0; i < text.size(); i += 4)
    {
        const bool last = i + 4 == text.size();
        std::uint32_t group = 0;
        for (std::size_t j = 0; j < 4; ++j)
        {
            const char c = text[i + j];
            // A "=" leaves this at 0, so the group still fills to 24 bits.
            std::uint8_t value = 0;
            if (c == '=')
            {
                // Padding only closes the last group.
                if (!last || j < 4 - padding)
                    return std::nullopt;
            }
            else if ((value = values[static_cast<unsigned char>(c)]) == notInAlphabet)
                return std::nullopt;
            group = group << 6 | value;
        }
        *out++ = static_cast<char>(group >> 16);
        // The last group drops as many bytes as it has padding; this must match the size taken
        // above, or the pointer would run past the end.
        if (!last || padding < 2)
            *out++ = static_cast<char>(group >> 8 & 0xFF);
        if (!last || padding < 1)
            *out++ = static_cast<char>(group & 0xFF);
    }
    return bytes;
}

} // namespace Engine::Base64
