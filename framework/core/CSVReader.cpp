/*
 * Converts translation tables between text and cells in two formats. Reading cuts the text into
 * lines, then each line into cells, and finally turns the rows into a grid addressed by column
 * first. Writing takes its contents by row instead, so a grid that was read can't be passed back
 * without swapping its indexes. No state is kept between calls.
 */
#include "framework/core/CSVReader.h"

#include "framework/core/OvixDebug.h"

#include <fmt/format.h>

#include <algorithm>

namespace Ovix
{

namespace
{

constexpr char legacySeparator = '|';
constexpr char standardSeparator = ',';
constexpr char quote = '"';

// Accepts "\n", "\r" and "\r\n" as line ends. With keepEmptyLines, "a\n" gives two lines, "a" and
// an empty one, and an empty text gives one empty line.
std::vector<std::string> SplitLines(std::string_view csvText, bool keepEmptyLines)
{
    std::vector<std::string> lines;
    std::string line;
    for (std::size_t i = 0; i < csvText.size(); ++i)
    {
        const char c = csvText[i];
        if (c != '\r' && c != '\n')
        {
            line += c;
            continue;
        }
        if (c == '\r' && i + 1 < csvText.size() && csvText[i + 1] == '\n')
            ++i;
        if (keepEmptyLines || !line.empty())
            lines.push_back(std::move(line));
        // A moved-from string has no guaranteed content, so it is cleared before the next line is
        // gathered.
        line.clear();
    }
    if (keepEmptyLines || !line.empty())
        lines.push_back(std::move(line));
    return lines;
}

std::vector<std::string> SplitLegacyLine(std::string_view line)
{
    std::vector<std::string> cells;
    for (const std::string_view cell : Text::Split(line, legacySeparator))
        cells.emplace_back(cell);
    return cells;
}

// Strips the outer quotes and halves the doubled ones inside. The size test keeps a lone quote,
// which is both front and back, from being cut to a negative length.
std::string Unquote(std::string_view cell)
{
    if (cell.size() < 2 || cell.front() != quote || cell.back() != quote)
        return std::string(cell);
    return Text::ReplaceAll(cell.substr(1, cell.size() - 2), "\"\"", "\"");
}

/// Splits at each comma that an even number of quotes follows up to the line's end, which is one outside quotes.
std::vector<std::string> SplitStandardLine(std::string_view line)
{
    // In a,"b,c",d the commas are at 1, 4 and 7, followed by 2, 1 and 0 quotes, so the splits are
    // 7 and 1. They are found from the right and must be reversed before cells are cut from the
    // left.
    std::vector<std::size_t> splits;
    std::size_t quotesAfter = 0;
    for (std::size_t i = line.size(); i-- > 0;)
    {
        if (line[i] == quote)
            ++quotesAfter;
        else if (line[i] == standardSeparator && quotesAfter % 2 == 0)
            splits.push_back(i);
    }
    std::reverse(splits.begin(), splits.end());

    std::vector<std::string> cells;
    std::size_t start = 0;
    for (const std::size_t split : splits)
    {
        cells.push_back(Unquote(line.substr(start, split - start)));
        start = split + 1;
    }
    cells.push_back(Unquote(line.substr(start)));
    return cells;
}

/// One column and one row more than the text has, left empty, as readers of these tables have always expected.
CSVReader::Grid MakeGrid(const std::vector<std::vector<std::string>>& rows, std::size_t cellCount)
{
    // Two rows of three cells give 4 columns of 3 entries. Short rows leave their missing cells
    // empty, and cells past cellCount are dropped.
    CSVReader::Grid grid(cellCount + 1, std::vector<std::string>(rows.size() + 1));
    for (std::size_t row = 0; row < rows.size(); ++row)
        for (std::size_t column = 0; column < std::min(cellCount, rows[row].size()); ++column)
            grid[column][row] = rows[row][column];
    return grid;
}

std::string QuoteIfNeeded(const std::string& cell)
{
    if (cell.find_first_of(",\"") == std::string::npos)
        return cell;
    return "\"" + Text::ReplaceAll(cell, "\"", "\"\"") + "\"";
}

} // namespace

CSVReader::Grid CSVReader::SplitCsvGrid(std::string_view csvText, CSVFormat format)
{
    const bool legacy = format == CSVFormat::Legacy;
    std::vector<std::vector<std::string>> rows;
    for (const std::string& line : SplitLines(csvText, legacy))
        rows.push_back(legacy ? SplitLegacyLine(line) : SplitStandardLine(line));

    // The widest row sets the width in the legacy form, but the first row does in the standard
    // one, so there a longer later row loses its extra cells.
    std::size_t cellCount = 0;
    if (legacy)
        for (const std::vector<std::string>& row : rows)
            cellCount = std::max(cellCount, row.size());
    else if (!rows.empty())
        cellCount = rows.front().size();
    return MakeGrid(rows, cellCount);
}

std::string CSVReader::CreateCSVGrid(const std::vector<std::vector<std::string>>& contents, CSVFormat format)
{
    std::vector<std::string> lines;
    for (std::size_t row = 0; row < contents.size(); ++row)
    {
        std::vector<std::string> cells;
        bool skipRow = false;
        for (const std::string& cell : contents[row])
        {
            if (format == CSVFormat::Standard)
            {
                cells.push_back(QuoteIfNeeded(cell));
                continue;
            }
            if (cell.find(legacySeparator) != std::string::npos)
            {
                // The loop goes on after a hit, so each offending cell gets its own warning. The
                // row number counts from 0 in contents, not in the lines written.
                OvixDebug::LogWarning(fmt::format(
                    "Skipping CSV export of text '{}' on row #{} because it contains the character '|'.", cell, row));
                skipRow = true;
            }
            cells.push_back(cell);
        }
        if (!skipRow)
            lines.push_back(Text::Join(cells, format == CSVFormat::Standard ? "," : "|"));
    }
    return Text::Join(lines, "\n");
}

} // namespace Ovix
