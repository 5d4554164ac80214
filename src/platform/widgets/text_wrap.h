#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

using CharacterWidth = std::function<float(char32_t)>;

/// Breaks the text into as few lines as `maxWidth` allows, of about the same length. A line may end at a plain space,
/// and between Chinese or Japanese characters where their punctuation permits; a word longer than a line is cut.
std::string WrapText(std::string_view text, float maxWidth, const CharacterWidth& widthOf);

/// Puts the text on one line, which ends in an ellipsis if the rest does not fit.
std::string TruncateText(std::string_view text, float maxWidth, const CharacterWidth& widthOf);

} // namespace engine
