#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace gulpo {

using HtmlAttributes = std::map<std::string, std::string, std::less<>>;

struct HtmlTag {
    std::string Name;
    HtmlAttributes Attributes;
    bool TrailingSlash = false;
    bool Closing = false;

    /// In bytes: where its "<" is, and just past its ">".
    std::size_t startPos = 0;
    std::size_t endPos = 0;
};

/// Finds the tags in a text, one after the other. It accepts any text at all.
class HtmlParser {
public:
    static constexpr std::string_view ANY_TAG = "*";

    explicit HtmlParser(std::string html) : _html(std::move(html)) {}

    /// Back to the start, of another text or of the same one.
    void Reset(std::string html);
    void Reset() { _pos = 0; }

    /// The next tag of that name, in any case. Comments are skipped, and a tag that never ends is no tag.
    std::optional<HtmlTag> ParseNext(std::string_view name, bool closingTagsToo);

    std::size_t Pos() const { return _pos; }
    bool isAtEnd() const { return _pos >= _html.size(); }

    /// The zero character past the end.
    char Peek(std::size_t ahead = 0) const;

    /// Never past the end.
    void Move(std::size_t ahead = 1);

    /// Puts a cursor that is outside the text, as after a search that failed, at the end.
    void NormalizePosition();

private:
    bool Accept(std::string_view text);
    void SkipPast(std::string_view text);
    void SkipWhitespace();
    std::string ReadUntil(std::string_view delimiters);
    std::string ReadValue();
    bool ReadAttributes(HtmlTag& tag);

    std::string _html;
    std::size_t _pos = 0;
};

} // namespace gulpo
