#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

namespace gulpo {

/// What an empty line is: a row without columns, a row with one empty column, nothing, or the end.
enum class EmptyLineBehavior { NoColumns, EmptyColumn, Ignore, EndOfFile };

/// The special characters of a CSV file.
class CsvFileCommon {
public:
    char delimiter() const { return _delimiter; }
    void SetDelimiter(char delimiter) { _delimiter = delimiter; }

    char quote() const { return _quote; }
    void SetQuote(char quote) { _quote = quote; }

private:
    char _delimiter = ',';
    char _quote = '"';
};

/// Reads rows of values, untrimmed. A value that starts with a quote may hold delimiters, doubled quotes and line
/// breaks. The input is UTF-8 unless a byte-order mark says otherwise.
class CsvFileReader : public CsvFileCommon {
public:
    using Row = std::vector<std::string>;

    CsvFileReader(std::istream& stream, EmptyLineBehavior emptyLineBehavior);

    /// Throws `std::runtime_error` when the file cannot be opened.
    CsvFileReader(const std::filesystem::path& file, EmptyLineBehavior emptyLineBehavior);

    /// False at the end of the input, which leaves `columns` as it is.
    bool ReadRow(Row& columns);

    /// Appends every remaining row. Always true.
    bool ReadAll(std::vector<Row>& dataGrid);

    /// Lets go of the input; nothing more can be read.
    void Dispose();

private:
    bool ReadLine();
    bool IsAtQuote() const;
    std::string ReadUnquotedColumn();
    std::string ReadQuotedColumn();

    std::string _text;
    std::size_t _nextLineStart = 0;
    std::string _currLine;
    std::size_t _currPos = 0;
    EmptyLineBehavior _emptyLineBehavior;
};

} // namespace gulpo
