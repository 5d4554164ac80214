/*
 * Draws the element's trimmed part as one textured, coloured rectangle.
 */
#include "platform/scene/sprite.h"

namespace engine {

void Sprite::Draw(const Canvas& canvas) {
    canvas.DrawRect(*_element->texture, shader(), trimmedRect(), _element->uvRect, color());
}

} // namespace engine
