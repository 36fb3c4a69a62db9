#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Ovix
{

/// The two ways of writing a translation table: commas with quoted cells, or cells separated by "|".
enum class CSVFormat
{
    Standard = 0,
    Legacy = 1,
};

/// Splits and builds the tables that carry translations.
class CSVReader
{
public:
    /// Indexed by column, then row. Every column has the same number of rows.
    using Grid = std::vector<std::vector<std::string>>;

    /// The running game reads the "|" form.
    static constexpr CSVFormat csvFormat = CSVFormat::Legacy;

    static Grid SplitCsvGrid(std::string_view csvText, CSVFormat format = csvFormat);
    /// One line for each row. In the "|" form a row with a cell that holds "|" is left out, with a warning.
    static std::string CreateCSVGrid(const std::vector<std::vector<std::string>>& contents,
                                     CSVFormat format = csvFormat);
};

} // namespace Ovix
