/*
 * Splits CSV text into rows of string values. The constructors decode the whole input into memory,
 * and ReadRow then takes it line by line, with _currLine and _currPos as the cursor that the
 * column readers share. A quoted value may run past the end of its line, so one row can use up
 * several lines.
 */
#include "services/consent/csv_file_reader.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "platform/text/text_encoding.h"

namespace gulpo {
namespace {

std::string ReadText(std::istream& stream) {
    return engine::DecodeText(std::string(std::istreambuf_iterator<char>(stream), {}));
}

std::string ReadText(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        throw std::runtime_error("Cannot open " + file.string());
    }
    return ReadText(stream);
}

} // namespace

CsvFileReader::CsvFileReader(std::istream& stream, EmptyLineBehavior emptyLineBehavior)
    : _text(ReadText(stream)), _emptyLineBehavior(emptyLineBehavior) {}

CsvFileReader::CsvFileReader(const std::filesystem::path& file, EmptyLineBehavior emptyLineBehavior)
    : _text(ReadText(file)), _emptyLineBehavior(emptyLineBehavior) {}

bool CsvFileReader::ReadRow(Row& columns) {
    do {
        if (!ReadLine()) {
            return false;
        }
    } while (_currLine.empty() && _emptyLineBehavior == EmptyLineBehavior::Ignore);

    if (_currLine.empty() && _emptyLineBehavior == EmptyLineBehavior::EndOfFile) {
        return false;
    }
    columns.clear();
    if (_currLine.empty() && _emptyLineBehavior == EmptyLineBehavior::NoColumns) {
        return true;
    }
    // For "a," the second pass starts at position 2, equal to the size, and adds the empty last
    // column; a plain < would lose it.
    for (; _currPos <= _currLine.size(); ++_currPos) { // each step skips a delimiter, or the line's end
        columns.push_back(IsAtQuote() ? ReadQuotedColumn() : ReadUnquotedColumn());
    }
    return true;
}

bool CsvFileReader::ReadAll(std::vector<Row>& dataGrid) {
    for (Row row; ReadRow(row);) {
        dataGrid.push_back(row);
    }
    return true;
}

void CsvFileReader::Dispose() {
    _text = std::string();
}

bool CsvFileReader::ReadLine() {
    _currLine.clear();
    _currPos = 0;
    if (_nextLineStart >= _text.size()) {
        return false;
    }
    const std::size_t end = std::min(_text.find_first_of("\r\n", _nextLineStart), _text.size());
    _currLine.assign(_text, _nextLineStart, end - _nextLineStart);
    // "\r\n" has to count as one break, or an empty line would appear after each row that ends
    // with it.
    _nextLineStart = end + (_text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    return true;
}

bool CsvFileReader::IsAtQuote() const {
    return _currPos < _currLine.size() && _currLine[_currPos] == quote();
}

std::string CsvFileReader::ReadUnquotedColumn() {
    const std::size_t start = _currPos;
    _currPos = std::min(_currLine.find(delimiter(), start), _currLine.size());
    return _currLine.substr(start, _currPos - start);
}

std::string CsvFileReader::ReadQuotedColumn() {
    std::string value;
    ++_currPos;
    while (true) {
        if (_currPos == _currLine.size()) {
            // ReadLine replaces the line and resets _currPos, so the value goes on at the start of
            // the next line. A quote that is never closed ends with the input.
            if (!ReadLine()) {
                return value;
            }
            value += '\n';
            continue;
        }
        if (IsAtQuote()) {
            ++_currPos;
            // A doubled quote falls through and is added once below. After a closing quote, the
            // text up to the delimiter still joins the value: "a"b gives ab.
            if (!IsAtQuote()) {
                return value + ReadUnquotedColumn();
            }
        }
        value += _currLine[_currPos++];
    }
}

} // namespace gulpo
