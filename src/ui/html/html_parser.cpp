/*
 * Scans a text for tags with a single cursor that only moves forward between resets. ParseNext
 * jumps behind the next "<", reads a name and its attributes, and returns the tag if the name
 * matches; if not, it goes on from where that tag ended. The small readers share the cursor and
 * never leave it beyond the end of the text, so they can be chained without checks in between.
 */
#include "ui/html/html_parser.h"

#include <algorithm>
#include <cctype>

namespace gulpo {
namespace {

constexpr std::string_view WHITESPACE = " \t\n\v\f\r";
constexpr std::string_view AFTER_TAG_NAME = " \t\n\v\f\r>/";
constexpr std::string_view AFTER_ATTRIBUTE_NAME = " \t\n\v\f\r>=";
constexpr std::string_view AFTER_BARE_VALUE = " \t\n\v\f\r>";

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b,
                              [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

} // namespace

void HtmlParser::Reset(std::string html) {
    _html = std::move(html);
    Reset();
}

char HtmlParser::Peek(std::size_t ahead) const {
    // Comparing with what is left avoids an overflow in `_pos + ahead`, but the subtraction needs
    // a cursor that is not past the end.
    return ahead < _html.size() - _pos ? _html[_pos + ahead] : '\0';
}

void HtmlParser::Move(std::size_t ahead) {
    _pos += std::min(ahead, _html.size() - _pos);
}

void HtmlParser::NormalizePosition() {
    _pos = std::min(_pos, _html.size());
}

std::optional<HtmlTag> HtmlParser::ParseNext(std::string_view name, bool closingTagsToo) {
    // An empty name matches nothing and leaves the cursor where it is.
    while (!name.empty() && !isAtEnd()) {
        SkipPast("<");
        HtmlTag tag;
        // The cursor is just past the "<" here. If none was found it is at the end instead, but
        // then ReadAttributes returns false and this position is never handed out.
        tag.startPos = _pos - 1;
        tag.Closing = Accept("/");
        if (tag.Closing && !closingTagsToo) {
            SkipPast(">");
        } else if (Accept("!--")) {
            SkipPast("-->");
        } else {
            tag.Name = ReadUntil(AFTER_TAG_NAME);
            const bool isWhole = ReadAttributes(tag);
            if (isWhole && (name == ANY_TAG || EqualsIgnoringCase(name, tag.Name))) {
                tag.endPos = _pos;
                return tag;
            }
        }
    }
    return std::nullopt;
}

// False when the text ends before the tag does.
bool HtmlParser::ReadAttributes(HtmlTag& tag) {
    const bool isDoctype = EqualsIgnoringCase(tag.Name, "!DOCTYPE");
    for (SkipWhitespace(); !isAtEnd(); SkipWhitespace()) {
        if (Accept(">")) {
            return true;
        }
        if (Accept("/")) {
            tag.TrailingSlash = true;
            continue;
        }
        // The words of a doctype may be quoted, so they are read like values and stored as names:
        // "<!DOCTYPE html>" gets an attribute "html" with an empty value.
        const std::string attribute = isDoctype ? ReadValue() : ReadUntil(AFTER_ATTRIBUTE_NAME);
        SkipWhitespace();
        // When a name is repeated, the last value wins.
        tag.Attributes[attribute] = Accept("=") ? ReadValue() : "";
    }
    return false;
}

std::string HtmlParser::ReadValue() {
    SkipWhitespace();
    for (const std::string quote : {"\"", "'"}) {
        if (Accept(quote)) {
            // A line break also ends a quoted value, so a forgotten quote swallows no more than
            // the rest of its line. The Accept below then finds no quote and consumes nothing.
            std::string value = ReadUntil(quote + "\r\n");
            Accept(quote);
            return value;
        }
    }
    return ReadUntil(AFTER_BARE_VALUE);
}

std::string HtmlParser::ReadUntil(std::string_view delimiters) {
    const std::size_t start = _pos;
    _pos = _html.find_first_of(delimiters, start);
    NormalizePosition();
    return _html.substr(start, _pos - start);
}

bool HtmlParser::Accept(std::string_view text) {
    const bool isNext = _html.compare(_pos, text.size(), text) == 0;
    if (isNext) {
        Move(text.size());
    }
    return isNext;
}

void HtmlParser::SkipPast(std::string_view text) {
    _pos = _html.find(text, _pos);
    // A failed search gives npos, which has to become the end of the text before Move subtracts
    // the cursor from the size.
    NormalizePosition();
    Move(text.size());
}

void HtmlParser::SkipWhitespace() {
    _pos = _html.find_first_not_of(WHITESPACE, _pos);
    NormalizePosition();
}

} // namespace gulpo
