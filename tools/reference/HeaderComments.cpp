/*
 * Scans headers line by line, with no real parsing, and indexes the comment above each class by
 * the class's bare name. The constructor lists and sorts the headers, then Read adds their classes
 * to byName, where one name can hold several entries. Find only looks things up and picks among
 * those entries by header name and folder. The pointers it returns point into byName, so they last
 * no longer than this object.
 */
#include "tools/reference/HeaderComments.h"

#include <algorithm>
#include <fstream>

namespace Reference
{

namespace
{

std::string_view Trim(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

bool StartsWith(std::string_view text, std::string_view start)
{
    return text.substr(0, start.size()) == start;
}

bool IsNameCharacter(char character)
{
    // The cast matters: isalnum is undefined for negative values, which a plain char can hold for
    // non-ASCII bytes.
    return std::isalnum(static_cast<unsigned char>(character)) || character == '_';
}

/// The name that a line declaring a class with a body gives it, or nothing.
std::string_view DeclaredClass(std::string_view line)
{
    for (const std::string_view keyword : {"class ", "struct "})
    {
        if (!StartsWith(line, keyword))
            continue;
        std::string_view rest = Trim(line.substr(keyword.size()));
        // An attribute may stand before the name: "class [[nodiscard]] Foo" leaves "Foo".
        if (StartsWith(rest, "[["))
        {
            const auto end = rest.find("]]");
            if (end == std::string_view::npos)
                return {};
            rest = Trim(rest.substr(end + 2));
        }
        std::size_t length = 0;
        while (length < rest.size() && IsNameCharacter(rest[length]))
            ++length;
        // "class Foo;" is rejected, while "struct Foo {};" also ends in a semicolon but has a
        // brace, so it counts.
        const bool forwardDeclaration = line.back() == ';' && line.find('{') == std::string_view::npos;
        if (length == 0 || forwardDeclaration)
            return {};
        return rest.substr(0, length);
    }
    return {};
}

} // namespace

HeaderComments::HeaderComments(const std::filesystem::path& root, const std::vector<std::string>& folders)
{
    std::vector<std::filesystem::path> headers;
    for (const std::string& folder : folders)
    {
        std::error_code error;
        // With the error code, a folder that cannot be opened ends the loop instead of throwing.
        for (std::filesystem::recursive_directory_iterator entry(root / folder, error), end; !error && entry != end;
             entry.increment(error))
            if (entry->is_regular_file() && entry->path().extension() == ".h")
                headers.push_back(entry->path());
    }
    // Directory order differs between machines; the reference must not.
    std::sort(headers.begin(), headers.end());
    for (const std::filesystem::path& header : headers)
        Read(header, header.lexically_relative(root).generic_string());
}

void HeaderComments::Read(const std::filesystem::path& file, const std::string& header)
{
    std::ifstream stream(file);
    std::vector<std::string> comment;
    for (std::string line; std::getline(stream, line);)
    {
        const std::string_view text = Trim(line);
        if (StartsWith(text, "///"))
        {
            std::string_view said = text.substr(3);
            if (StartsWith(said, "<"))
                continue; // a comment on the member before it
            // Only one space goes, so deeper indentation survives and marks an example for the
            // writer.
            comment.emplace_back(StartsWith(said, " ") ? said.substr(1) : said);
            continue;
        }
        // The pending comment is kept, so that it reaches the class below the template line.
        if (StartsWith(text, "template <") || StartsWith(text, "template<"))
            continue;
        if (const std::string_view name = DeclaredClass(text); !name.empty())
            byName[std::string(name)].push_back({header, comment});
        // Any other line, even a blank one, drops the comment, so only a block directly above a
        // class counts.
        comment.clear();
    }
}

const HeaderComments::Entry* HeaderComments::Find(const std::string& name, const std::string& enclosing,
                                                  const std::string& folder) const
{
    const auto found = byName.find(name);
    if (found == byName.end())
        return nullptr;
    const std::vector<Entry>& entries = found->second;
    const auto stemIs = [](const Entry& entry, const std::string& stem) {
        return !stem.empty() && std::filesystem::path(entry.header).stem() == stem;
    };
    // The class's own name goes first; a nested class is then sought in the header named after its
    // enclosing class.
    for (const std::string& stem : {name, enclosing})
    {
        for (const Entry& entry : entries)
            if (stemIs(entry, stem) && StartsWith(entry.header, folder + "/"))
                return &entry;
        for (const Entry& entry : entries)
            if (stemIs(entry, stem))
                return &entry;
    }
    const Entry* inFolder = nullptr;
    int countInFolder = 0;
    for (const Entry& entry : entries)
        if (StartsWith(entry.header, folder + "/"))
        {
            inFolder = &entry;
            ++countInFolder;
        }
    if (countInFolder == 1)
        return inFolder;
    // Two matches in the folder end here as null, since entries then holds at least two.
    return entries.size() == 1 ? &entries.front() : nullptr;
}

} // namespace Reference
