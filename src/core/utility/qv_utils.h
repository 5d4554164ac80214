#pragma once

#include <string>
#include <string_view>

namespace engine {
class BitmapFont;
class Container;
class Node;
} // namespace engine

namespace gulpo {

namespace QVUtils {

/// A whole number with the device's group separator, like "1,234,567".
std::string GetFormattedValue(int distance);

/// Whether the font, which may be null, has a glyph for any character of the text.
bool HasPrintableCharacters(const engine::BitmapFont* font, std::string_view text);

/// For debugging: logs a node, or a whole tree, a line to a node and indented by depth.
void LogNode(const engine::Node& node, int depth);
void LogContainer(const engine::Container& container, int depth);

} // namespace QVUtils

namespace StringExtensions {

std::string Repeat(char c, int n);

} // namespace StringExtensions

} // namespace gulpo
