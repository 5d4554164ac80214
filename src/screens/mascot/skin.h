#pragma once

#include <memory>

#include "platform/scene/sprite.h"

namespace gulpo {

/// The colours in which the mascot's pictures end, so that plain blocks can carry on to the edges of any screen.
inline constexpr engine::Color SKIN_GREEN = engine::ColorFromHex(0xA3DB30);
inline constexpr engine::Color THROAT_RED = engine::ColorFromHex(0x85364B);

inline std::shared_ptr<engine::Sprite> MakeBlock(float width, float height, const engine::Color& color) {
    auto block = std::make_shared<engine::Sprite>("Blank");
    block->SetSize(width, height);
    block->SetColor(color);
    return block;
}

} // namespace gulpo
