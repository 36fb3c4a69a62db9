#pragma once

#include "engine/assets/Asset.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Engine
{

/// An Ogg Theora video of the content (".ogv"). Nothing is read until a player prepares it, or somebody asks for its
/// facts; each player decodes it with a cursor of its own.
class VideoClip : public Asset
{
public:
    /// The file's bytes; none, after one warning that names the file, when it cannot be read.
    std::optional<std::string> ReadBytes() const;

    /// The facts read once from the file; zeros for a file that is no video.
    int Width() const;
    int Height() const;
    double FrameRate() const;
    std::int64_t FrameCount() const;
    /// Seconds.
    double Length() const;

    static void Describe(TypeBuilder<VideoClip>& type);

private:
    struct Facts
    {
        int width = 0;
        int height = 0;
        double frameRate = 0;
        std::int64_t frameCount = 0;
    };

    static std::unique_ptr<Object> Import(const std::string& path);
    const Facts& Read() const;

    mutable std::optional<Facts> facts;
};

} // namespace Engine
