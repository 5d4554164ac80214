#include "platform/render/batch.h"

namespace engine {
namespace {

// More than any frame of the game needs.
constexpr std::size_t INITIAL_QUADS = 4096;
constexpr std::size_t INITIAL_DRAW_CALLS = 256;

} // namespace

Batch::Batch() : _quads(INITIAL_QUADS) {
    _drawCalls.reserve(INITIAL_DRAW_CALLS);
}

void Batch::Clear(const Color& color, const Rect& area) {
    _clearColor = color;
    _clearArea = area;
    _quadCount = 0;
    _drawCalls.clear();
}

} // namespace engine
