/*
 * Draws a grid of equal tiles, cropping those that pass the far edges of the area. The number of
 * tiles is fixed at construction, while `Draw` asks the subclass for the tile size and the area.
 */
#include "ui/sprites/tiled_sprite.h"

#include "platform/runtime/error.h"

namespace gulpo {
namespace {

// An area of 100 by 50 with tiles of 30 by 20 needs 4 columns and 3 rows.
glm::ivec2 TilesToCover(engine::Vec2 area, engine::Vec2 tileSize) {
    if (tileSize.x <= 0 || tileSize.y <= 0) {
        throw engine::Error("An area cannot be filled with tiles that have no size");
    }
    return glm::ivec2(glm::ceil(area / tileSize));
}

} // namespace

void TileGrid::Draw(const engine::Canvas& canvas) {
    const engine::Vec2 tile = tileSize();
    const engine::Vec2 total = area();
    const engine::Rect& uv = element().uvRect;
    for (int row = 0; row < _tiles.y; ++row) {
        for (int column = 0; column < _tiles.x; ++column) {
            const engine::Vec2 offset = tile * engine::Vec2(column, row);
            const engine::Vec2 corner = offset - anchor() * total;
            // In that example column 3 starts at 90, so it is 10 wide and shows the left third of
            // the element.
            const engine::Vec2 size = glm::min(tile, total - offset);
            const engine::Vec2 uvSize = uv.size() * size / tile;
            canvas.DrawRect(*element().texture, shader(), {corner.x, corner.y, size.x, size.y},
                            {uv.x, uv.y, uvSize.x, uvSize.y}, color());
        }
    }
}

FilledSprite::FilledSprite(std::string_view elementName, float width, float height, float tileScaleX, float tileScaleY)
    : FilledSprite(elementName, {width, height},
                   engine::GetElement(elementName).sourceSize * engine::Vec2(tileScaleX, tileScaleY)) {}

// The count comes from the arguments, because `_area` and `_tileSize` are not yet set while the
// base is built.
FilledSprite::FilledSprite(std::string_view elementName, engine::Vec2 area, engine::Vec2 tileSize)
    : TileGrid(elementName, TilesToCover(area, tileSize)), _area(area), _tileSize(tileSize) {}

} // namespace gulpo
