/*
 * Builds the full set of pages in memory, then writes them one by one, stopping with status 1 at
 * the first failure.
 */
#include "tools/reference/ReferenceWriter.h"

#include <fmt/format.h>

#include <cstdio>
#include <fstream>

// Writes the reference pages into a folder: `ovix-reference <source root> <folder>`. scripts/reference runs it.
int main(int argumentCount, char** arguments)
{
    if (argumentCount != 3)
    {
        fmt::print(stderr, "usage: {} <source root> <folder to write the pages into>\n", arguments[0]);
        return 2;
    }
    const std::filesystem::path folder = arguments[2];
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // A folder that already exists sets no error, so repeated runs pass.
    if (error)
    {
        fmt::print(stderr, "error: cannot make {}: {}\n", folder.string(), error.message());
        return 1;
    }
    for (const auto& [name, text] : Reference::ReferenceWriter(arguments[1]).Pages())
    {
        std::ofstream page(folder / name, std::ios::binary);
        page << text;
        // Flushing here brings out buffered write errors, and a failed open also shows, since the
        // stream stays failed.
        if (!page.flush())
        {
            fmt::print(stderr, "error: cannot write {}\n", (folder / name).string());
            return 1;
        }
    }
    return 0;
}
