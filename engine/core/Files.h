#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// Whole files, read and written without exceptions.
namespace Engine::Files
{

/// Nothing when the path is no readable regular file.
std::optional<std::string> Read(const std::string& path);

/// The one way to write what the player owns: temporary file, flush, rename. It makes missing folders. On failure the
/// old file is untouched and the reason is returned.
[[nodiscard]] std::optional<std::string> WriteSafely(const std::string& path, std::string_view bytes);

/// Renames a damaged file to a free name beside it, so that it is not overwritten; answers that name.
std::optional<std::string> SetAside(const std::string& path);

bool Exists(const std::string& path);
/// One version of a file: it differs after every write, a write aside and rename included.
struct FileVersion
{
    std::int64_t modifiedNanoseconds = 0;
    std::int64_t size = 0;
    std::uint64_t node = 0;

    bool operator==(const FileVersion&) const = default;
};

/// None when the file does not exist.
std::optional<FileVersion> Version(const std::string& path);

/// When the file was last written, in seconds since the epoch in universal time; none when it does not exist.
std::optional<std::int64_t> LastWriteTime(const std::string& path);
bool Remove(const std::string& path);

/// Whether a relative path from content or a save stays inside the folder it is joined to.
bool StaysInside(std::string_view relativePath);

} // namespace Engine::Files
