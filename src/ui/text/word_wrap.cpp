#include "ui/text/word_wrap.h"

#include <algorithm>
#include <utility>

namespace gulpo {
namespace {

/// Gives the room that each character of a paragraph takes, when asked for them in order.
class Ruler {
public:
    Ruler(const WrapRules& rules, const CharacterWidths& characterWidth)
        : _hasTags(rules.hasTags), _characterWidth(characterWidth) {}

    float Measure(char32_t character) {
        _inTag = _hasTags && (_inTag || character == U'<') && character != U'>';
        return _inTag ? 0 : _characterWidth(character);
    }

private:
    bool _hasTags;
    const CharacterWidths& _characterWidth;
    bool _inTag = false;
};

/// Collects a word at a time, with the space before it, and writes it to the line that has room for it.
class LineFiller {
public:
    explicit LineFiller(const WrapRules& rules) : _rules(rules) {}

    bool HasRoomInWord(float width) const { return _wordWidth + width < _rules.width; }

    void AddToWord(char32_t character, float width) {
        _word += character;
        _wordWidth += width;
    }

    /// False when the word needs a new line and may not have one.
    bool CommitWord() {
        _lineWidth += _wordWidth;
        if (_lineWidth >= _rules.width) {
            if (_rules.maxBreaks != -1 && _breaks >= _rules.maxBreaks) {
                return false;
            }
            StartLineWithWord();
        }
        WriteWord();
        return true;
    }

    /// Writes what there is of a word that fills a whole line.
    void CutWord() {
        if (_rules.maxBreaks != 0) {
            if (!_result.empty() && _word.starts_with(U' ')) {
                StartLineWithWord();
            }
            _word += U'\n';
        }
        ++_breaks;
        _lineWidth = _wordWidth;
        WriteWord();
    }

    std::u32string TakeResult() { return std::move(_result); }

private:
    void StartLineWithWord() {
        std::ranges::replace(_word, U' ', U'\n');
        ++_breaks;
        _lineWidth = _wordWidth;
    }

    void WriteWord() {
        _result += _word;
        _word.clear();
        _wordWidth = 0;
    }

    WrapRules _rules;
    std::u32string _result;
    std::u32string _word;
    float _lineWidth = 0;
    float _wordWidth = 0;
    int _breaks = 0;
};

} // namespace

std::u32string WrapWords(std::u32string_view paragraph, const WrapRules& rules, const CharacterWidths& characterWidth) {
    if (rules.width == 0 || paragraph.empty()) {
        return std::u32string(paragraph);
    }
    LineFiller lines(rules);
    Ruler ruler(rules, characterWidth);
    for (const char32_t character : paragraph.substr(0, paragraph.size() - 1)) {
        if (character == U' ' && !lines.CommitWord()) {
            return lines.TakeResult();
        }
        const float width = ruler.Measure(character);
        if (!lines.HasRoomInWord(width)) {
            lines.CutWord();
        }
        lines.AddToWord(character, width);
    }
    // The last character is never cut off by itself, which keeps a full stop with its sentence.
    lines.AddToWord(paragraph.back(), characterWidth(paragraph.back()));
    lines.CommitWord();
    return lines.TakeResult();
}

std::u32string_view TruncateWords(std::u32string_view paragraph, const WrapRules& rules,
                                  const CharacterWidths& characterWidth) {
    if (rules.width == 0) {
        return paragraph;
    }
    Ruler ruler(rules, characterWidth);
    float lineWidth = 0;
    for (std::size_t length = 0; length < paragraph.size(); ++length) {
        lineWidth += ruler.Measure(paragraph[length]);
        if (lineWidth >= rules.width) {
            const std::size_t space = paragraph.rfind(U' ', length);
            const bool isFirstWord = space == 0 || space == std::u32string_view::npos;
            return paragraph.substr(0, isFirstWord ? length : space);
        }
    }
    return paragraph;
}

} // namespace gulpo
