#pragma once

#include <vector>

#include "platform/math/geometry.h"

namespace engine {

/// Adjustments to a label's font, in points.
struct TextParams {
    float lineHeightOffset = 0;
    float kerningOffset = 0;
};

struct LetterQuad {
    Rect rect;
    Rect uv;
};

struct LetterLine {
    /// The line's letters are `count` entries of `TextLayout::letters` from `first` on.
    std::size_t first = 0;
    std::size_t count = 0;
    Rect bounds;
};

/// The letters of a text in any one space, before a label aligns its lines to its anchor.
struct TextLayout {
    std::vector<LetterQuad> letters;
    std::vector<LetterLine> lines;
};

} // namespace engine
