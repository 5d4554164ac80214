#pragma once

#include <string>
#include <string_view>

#include "platform/scene/sprite.h"

namespace gulpo {

/// Covers an area around its anchor with copies of its element, from the bottom left corner on. Its `width` and
/// `height` are still those of the element.
class TileGrid : public engine::Sprite {
public:
    int tilesX() const { return _tiles.x; }
    int tilesY() const { return _tiles.y; }

    /// The tiles are laid out anew for every frame, so they are never out of date.
    void Refresh() {}

    void Draw(const engine::Canvas& canvas) override;

protected:
    TileGrid(std::string_view elementName, const glm::ivec2& tiles) : Sprite(elementName), _tiles(tiles) {}

    virtual engine::Vec2 tileSize() const = 0;

    /// The last column and row are cropped where they would stick out of this.
    virtual engine::Vec2 area() const = 0;

private:
    glm::ivec2 _tiles;
};

/// Repeats its element a whole number of times across and up.
class TiledSprite : public TileGrid {
public:
    TiledSprite(std::string_view elementName, int tilesX, int tilesY) : TileGrid(elementName, {tilesX, tilesY}) {}

private:
    engine::Vec2 tileSize() const override { return element().sourceSize; }
    engine::Vec2 area() const override { return tileSize() * engine::Vec2(tilesX(), tilesY()); }
};

/// Fills a given size with scaled tiles.
class FilledSprite : public TileGrid {
public:
    /// For the owner's use.
    std::string name;

    /// Throws `engine::Error` unless the tiles have a size.
    FilledSprite(std::string_view elementName, float width, float height, float tileScaleX, float tileScaleY);

    float totalWidth() const { return _area.x; }
    float totalHeight() const { return _area.y; }
    float tileWidth() const { return _tileSize.x; }
    float tileHeight() const { return _tileSize.y; }

private:
    FilledSprite(std::string_view elementName, engine::Vec2 area, engine::Vec2 tileSize);

    engine::Vec2 tileSize() const override { return _tileSize; }
    engine::Vec2 area() const override { return _area; }

    engine::Vec2 _area;
    engine::Vec2 _tileSize;
};

} // namespace gulpo
