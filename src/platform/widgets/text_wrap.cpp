/*
 * Breaks or cuts text by the widths that the caller's function gives for single characters.
 * Wrapping takes each paragraph by itself, splits it into unbreakable words, fills lines greedily,
 * and then narrows the lines for as long as their number stays the same. Truncating works on one
 * line and drops characters from its end. Both decode UTF-8 first, so a cut never falls inside a
 * code point.
 */
#include "platform/widgets/text_wrap.h"

#include <algorithm>
#include <vector>

#include "platform/text/utf8.h"

namespace engine {
namespace {

constexpr std::u32string_view NEVER_FIRST =
    U"、。，．・：；！？）」』】》ー～…々ぁぃぅぇぉっゃゅょァィゥェォッャュョ!?,.:;)";
constexpr std::u32string_view NEVER_LAST = U"（「『【《(";
constexpr char32_t ELLIPSIS = U'…';

/// The share of its width by which a paragraph is narrowed at each try to even out its lines.
constexpr float BALANCING_STEP = 0.02f;

/// What stays together on one line.
struct Word {
    std::u32string text{};
    float width = 0;
    float gap = 0; // of the space before it, which a line break replaces
};

/// Chinese and Japanese, with their punctuation. Korean has spaces.
bool IsWrittenWithoutSpaces(char32_t c) {
    return (c >= 0x3000 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x9FFF) || (c >= 0xFF00 && c <= 0xFF9F);
}

// One side without spaces is enough, so a break may also fall between a Latin letter and a Chinese
// character.
bool MayBreakBetween(char32_t before, char32_t after) {
    return (IsWrittenWithoutSpaces(before) || IsWrittenWithoutSpaces(after)) &&
           NEVER_LAST.find(before) == NEVER_LAST.npos && NEVER_FIRST.find(after) == NEVER_FIRST.npos;
}

std::vector<Word> SplitIntoWords(std::u32string_view paragraph, float maxWidth, const CharacterWidth& widthOf) {
    std::vector<Word> words;
    bool afterSpace = false;
    for (const char32_t c : paragraph) {
        if (c != U' ') {
            const float width = widthOf(c);
            // The last test cuts a word that would outgrow a line, so only a single character can
            // be wider than `maxWidth`. A new word gets its first character right below, which is
            // why `text.back()` is valid here.
            if (words.empty() || afterSpace || MayBreakBetween(words.back().text.back(), c) ||
                words.back().width + width > maxWidth) {
                // Several spaces in a row count as one gap, and those at the end of the paragraph
                // vanish.
                words.push_back({.gap = afterSpace ? widthOf(U' ') : 0});
            }
            words.back().text += c;
            words.back().width += width;
        }
        afterSpace = c == U' ';
    }
    return words;
}

std::u32string FillLines(const std::vector<Word>& words, float maxWidth) {
    std::u32string lines;
    float lineWidth = 0;
    for (const Word& word : words) {
        // The first word is placed whatever its width and loses its gap, so no line starts with a
        // space or is left empty.
        if (!lines.empty() && lineWidth + word.gap + word.width > maxWidth) {
            lines += U'\n';
            lineWidth = 0;
        } else if (!lines.empty() && word.gap > 0) {
            lines += U' ';
            lineWidth += word.gap;
        }
        lines += word.text;
        lineWidth += word.width;
    }
    return lines;
}

std::u32string WrapParagraph(std::u32string_view paragraph, float maxWidth, const CharacterWidth& widthOf) {
    const std::vector<Word> words = SplitIntoWords(paragraph, maxWidth, widthOf);
    std::u32string best = FillLines(words, maxWidth);
    const auto breaks = std::ranges::count(best, U'\n');
    // Lines of 85 and 20 in a width of 100, made of words of 40, 40 and 20 with gaps of 5, become
    // 40 and 65. The last width tried without a third line is 66. A paragraph that fits on one
    // line is left alone.
    for (float width = maxWidth; breaks > 0 && width > maxWidth / 2;) {
        width -= maxWidth * BALANCING_STEP;
        std::u32string narrower = FillLines(words, width);
        if (std::ranges::count(narrower, U'\n') > breaks) {
            break;
        }
        best = std::move(narrower);
    }
    return best;
}

} // namespace

std::string WrapText(std::string_view text, float maxWidth, const CharacterWidth& widthOf) {
    const std::u32string codePoints = DecodeUtf8(text);
    std::u32string wrapped;
    for (std::u32string_view rest = codePoints;;) {
        // Line breaks in the text are kept, and an empty paragraph yields an empty line.
        const std::size_t end = rest.find(U'\n');
        wrapped += WrapParagraph(rest.substr(0, end), maxWidth, widthOf);
        if (end == rest.npos) {
            return EncodeUtf8(wrapped);
        }
        wrapped += U'\n';
        rest.remove_prefix(end + 1);
    }
}

std::string TruncateText(std::string_view text, float maxWidth, const CharacterWidth& widthOf) {
    std::u32string line = DecodeUtf8(text);
    std::ranges::replace(line, U'\n', U' ');
    float width = 0;
    for (const char32_t c : line) {
        width += widthOf(c);
    }
    if (width > maxWidth) {
        // Room for the ellipsis is made first. Ten letters of 10 in a width of 75, with an
        // ellipsis of 10, start at 110 and lose four, which leaves six and the ellipsis at 70. If
        // nothing fits, the ellipsis stands alone.
        for (width += widthOf(ELLIPSIS); width > maxWidth && !line.empty(); line.pop_back()) {
            width -= widthOf(line.back());
        }
        line += ELLIPSIS;
    }
    return EncodeUtf8(line);
}

} // namespace engine
