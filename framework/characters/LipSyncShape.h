#pragma once

namespace Ovix
{

/// One mouth shape of a line's lip sync, and when it starts.
struct LipSyncShape
{
    /// The phoneme entry's index; 0 is the rest shape.
    int frame = 0;
    /// Seconds from the start of the line.
    float timeIndex = 0;

    LipSyncShape() = default;
    /// `position` counts frames at `framesPerSecond`, sped up by `speed`.
    LipSyncShape(int frame, float position, float speed, float framesPerSecond)
        : frame(frame), timeIndex(framesPerSecond > 0 && speed > 0 ? position / framesPerSecond / speed : 0)
    {}
};

} // namespace Ovix
