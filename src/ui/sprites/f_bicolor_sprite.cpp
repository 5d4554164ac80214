/*
 * Draws the sprite as one quad whose upper and lower corners have different colours, which blend
 * in between.
 */
#include "ui/sprites/f_bicolor_sprite.h"

namespace gulpo {

void FBicolorSprite::Draw(const engine::Canvas& canvas) {
    // A colour alpha of 0.8 with an edge alpha of 0.5 gives 0.4.
    const engine::Color top = engine::WithAlpha(_topColor, _topColor.a * _topAlpha);
    const engine::Color bottom = engine::WithAlpha(_bottomColor, _bottomColor.a * _bottomAlpha);
    const engine::Rect rect = trimmedRect();
    const engine::Rect& uv = element().uvRect;
    canvas.DrawQuad(*element().texture, shader(),
                    {{{rect.topLeft(), uv.topLeft(), top},
                      {rect.topRight(), uv.topRight(), top},
                      {rect.bottomRight(), uv.bottomRight(), bottom},
                      {rect.bottomLeft(), uv.bottomLeft(), bottom}}});
}

} // namespace gulpo
