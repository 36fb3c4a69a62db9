#pragma once

#include "framework/characters/LipSyncShape.h"

#include <string>
#include <string_view>
#include <vector>

namespace Ovix
{

/// Reads a line's lip-sync data file into mouth shapes, matching each phoneme against the speech manager's phoneme
/// entries ("/"-separated letter groups, compared lower-cased; a phoneme that matches none is the rest shape 0). A
/// line "framespersecond:" followed by a number sets the frame rate of the frame-based forms (24 when absent). Blank
/// and unreadable lines are skipped. Shapes come back sorted by time.
///
/// - Pamela: "frame:phoneme" lines of its "[Speech]" section (or of the whole file when it has no sections); a
///   phoneme's trailing stress digit is ignored ("AA1" is "AA").
/// - SAPI: "phoneme start duration name" lines, with times in milliseconds; other event lines are skipped.
/// - Papagayo (switch form): "frame phoneme" lines, such as "12 MBP"; the "MohoSwitch1" heading is skipped.
class LipSyncFile
{
public:
    static std::vector<LipSyncShape> ReadPamela(std::string_view text, const std::vector<std::string>& phonemes);
    static std::vector<LipSyncShape> ReadSapi(std::string_view text, const std::vector<std::string>& phonemes);
    static std::vector<LipSyncShape> ReadPapagayo(std::string_view text, const std::vector<std::string>& phonemes);

    /// The index of the phoneme entry that has the name among its letter groups, or 0.
    static int ShapeOf(std::string_view name, const std::vector<std::string>& phonemes);

    static constexpr float defaultFramesPerSecond = 24;
};

} // namespace Ovix
