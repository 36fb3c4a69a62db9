/*
 * Turns the text of three lip-sync formats into mouth shapes. Each reader splits the text into
 * trimmed lines, picks out a time and a phoneme name, lets ShapeOf find the shape's index, and
 * returns the shapes through Sorted. Pamela and Papagayo count in frames and look up their rate
 * with FramesPerSecond first; SAPI counts in milliseconds and uses a fixed rate. Lines that don't
 * parse are passed over, so unusable text gives an empty list.
 */
#include "framework/interface/LipSyncFile.h"

#include "engine/core/Text.h"

#include <algorithm>

namespace Ovix
{

namespace Text = Engine::Text;

namespace
{

constexpr std::string_view rateKey = "framespersecond:";
constexpr float millisecondsPerSecond = 1000;

// The views point into `text`, which must outlive them. No line returned is empty, so callers may
// look at a line's first character.
std::vector<std::string_view> Lines(std::string_view text)
{
    std::vector<std::string_view> lines;
    for (std::string_view line : Text::Split(text, '\n'))
    {
        line = Text::Trim(line);
        if (!line.empty())
            lines.push_back(line);
    }
    return lines;
}

float FramesPerSecond(const std::vector<std::string_view>& lines)
{
    // The first positive rate wins. A rate that is zero, negative or unreadable doesn't end the
    // search, so a later line can still supply one.
    for (std::string_view line : lines)
        if (Text::ToLower(line.substr(0, std::min(line.size(), rateKey.size()))) == rateKey)
        {
            const float rate = Text::ParseFloat(line.substr(rateKey.size())).value_or(0.f);
            if (rate > 0)
                return rate;
        }
    return LipSyncFile::defaultFramesPerSecond;
}

// Splits at spaces and tabs, and drops the empty pieces that runs of them leave.
std::vector<std::string_view> Words(std::string_view line)
{
    std::vector<std::string_view> words;
    for (std::string_view word : Text::Split(line, ' '))
        for (std::string_view part : Text::Split(word, '\t'))
            if (!part.empty())
                words.push_back(part);
    return words;
}

std::vector<LipSyncShape> Sorted(std::vector<LipSyncShape> shapes)
{
    // A stable sort, so shapes with the same time keep the file's order.
    std::stable_sort(shapes.begin(), shapes.end(),
                     [](const LipSyncShape& a, const LipSyncShape& b) { return a.timeIndex < b.timeIndex; });
    return shapes;
}

} // namespace

int LipSyncFile::ShapeOf(std::string_view name, const std::vector<std::string>& phonemes)
{
    const std::string lower = Text::ToLower(name);
    // The first matching entry wins. With entries "rest", "B/M/P" and "AY/AH", the name "p" gives
    // 1 and "zz" gives 0.
    for (std::size_t i = 0; i < phonemes.size(); ++i)
        for (std::string_view group : Text::Split(phonemes[i], '/'))
            if (!group.empty() && Text::ToLower(Text::Trim(group)) == lower)
                return static_cast<int>(i);
    return 0;
}

std::vector<LipSyncShape> LipSyncFile::ReadPamela(std::string_view text, const std::vector<std::string>& phonemes)
{
    const std::vector<std::string_view> lines = Lines(text);
    const float rate = FramesPerSecond(lines);
    const bool hasSections = std::any_of(lines.begin(), lines.end(), [](std::string_view l) { return l[0] == '['; });
    // Without sections the whole file counts as speech; otherwise reading waits for the "[Speech]"
    // heading and stops at the next other one.
    bool inSpeech = !hasSections;
    std::vector<LipSyncShape> shapes;
    for (std::string_view line : lines)
    {
        if (line.front() == '[')
        {
            inSpeech = Text::EqualsIgnoringCase(line, "[Speech]");
            continue;
        }
        const std::size_t colon = line.find(':');
        if (!inSpeech || colon == std::string_view::npos)
            continue;
        const std::optional<int> frame = Text::ParseInt(line.substr(0, colon));
        std::string_view phoneme = Text::Trim(line.substr(colon + 1));
        if (!frame || phoneme.empty())
            continue;
        // "12:AA1" gives frame 12 and "AA". The size test keeps a phoneme that is a single digit
        // from becoming empty.
        if (phoneme.size() > 1 && phoneme.back() >= '0' && phoneme.back() <= '9')
            phoneme.remove_suffix(1);
        shapes.emplace_back(ShapeOf(phoneme, phonemes), static_cast<float>(*frame), 1.f, rate);
    }
    return Sorted(std::move(shapes));
}

std::vector<LipSyncShape> LipSyncFile::ReadSapi(std::string_view text, const std::vector<std::string>& phonemes)
{
    std::vector<LipSyncShape> shapes;
    for (std::string_view line : Lines(text))
    {
        const std::vector<std::string_view> words = Words(line);
        if (words.size() < 4 || !Text::EqualsIgnoringCase(words[0], "phoneme"))
            continue;
        const std::optional<float> start = Text::ParseFloat(words[1]);
        if (!start || *start < 0)
            continue;
        // "phoneme 120 80 ax" gives time 120 and name "ax"; the duration isn't used. Milliseconds
        // are treated as frames at 1000 a second.
        shapes.emplace_back(ShapeOf(words[3], phonemes), *start, 1.f, millisecondsPerSecond);
    }
    return Sorted(std::move(shapes));
}

std::vector<LipSyncShape> LipSyncFile::ReadPapagayo(std::string_view text, const std::vector<std::string>& phonemes)
{
    const std::vector<std::string_view> lines = Lines(text);
    const float rate = FramesPerSecond(lines);
    std::vector<LipSyncShape> shapes;
    for (std::string_view line : lines)
    {
        const std::vector<std::string_view> words = Words(line);
        // Exactly two words are needed. This drops a one-word heading, while a rate line with a
        // space after its colon fails at the number below.
        if (words.size() != 2)
            continue;
        const std::optional<int> frame = Text::ParseInt(words[0]);
        if (!frame || *frame < 0)
            continue;
        shapes.emplace_back(ShapeOf(words[1], phonemes), static_cast<float>(*frame), 1.f, rate);
    }
    return Sorted(std::move(shapes));
}

} // namespace Ovix
