#pragma once

#include "framework/core/Vocabulary.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Engine
{
class Texture;
}

namespace Ovix
{

/// The decoded screenshots of the save slots. The slots are gathered on every save, so each picture is decoded on
/// first use and kept until what it was decoded from changes; a picture that does not decode is remembered as none.
class ScreenshotCache
{
public:
    /// What tells one version of a picture's source from the next.
    struct Stamp
    {
        std::int64_t a = 0;
        std::int64_t b = 0;
        std::uint64_t c = 0;

        bool operator==(const Stamp&) const = default;
    };

    /// The picture kept for the key when its stamp still matches; else it decodes what `read` gives (none when that
    /// is empty or no image) and keeps that.
    static Ref<Engine::Texture> Get(const std::string& key, Stamp stamp, const std::function<std::string()>& read);
    /// Forgets the key's picture and lets it go.
    static void Forget(const std::string& key);
    /// How many pictures have been decoded in this run.
    static int DecodeCount();
};

} // namespace Ovix
