#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace Reference
{

/// The `///` comment above each class and struct in the layers' headers, found by the class's name, so that the
/// reference can say what a type is for in its own developer's words.
class HeaderComments
{
public:
    struct Entry
    {
        /// Relative to the source root, with forward slashes.
        std::string header;
        /// The comment's lines without their `///`; empty for a class that has none.
        std::vector<std::string> lines;
    };

    /// Reads every header under the given folders of `root`.
    HeaderComments(const std::filesystem::path& root, const std::vector<std::string>& folders);

    /// The class declared in a header named after it, or the one declared under that name in `folder` or, failing
    /// that, anywhere; null when none is, or when several are and none of them stands out.
    const Entry* Find(const std::string& name, const std::string& enclosing, const std::string& folder) const;

private:
    void Read(const std::filesystem::path& file, const std::string& header);

    std::map<std::string, std::vector<Entry>, std::less<>> byName;
};

} // namespace Reference
