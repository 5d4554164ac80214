#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/node.h"

namespace gulpo::test {

/// A sprite or a text as the screen shows it.
struct ShownNode {
    enum class Kind { Sprite, Text };

    Kind kind = Kind::Sprite;
    std::string content; // the element's name, or the text
    engine::Rect bounds; // screen points
    float alpha = 1;
    const engine::Node* node = nullptr;
};

/// Every visible sprite and label in drawing order, those of the modal sheets too. Transparent ones are left out.
std::vector<ShownNode> ShownNodes();

/// The front-most one.
std::optional<ShownNode> FindSprite(std::string_view element);
std::optional<ShownNode> FindText(std::string_view text);

} // namespace gulpo::test
