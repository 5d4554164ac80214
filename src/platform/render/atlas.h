#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/math/geometry.h"

namespace engine {

class Texture;

/// One named picture inside a texture. Its transparent margins are trimmed away, but still count for its size.
struct AtlasElement {
    std::string name;

    /// Elements of one atlas have the same texture.
    const Texture* texture = nullptr;

    /// Where the trimmed picture lies in the texture.
    Rect uvRect;

    /// Where the trimmed picture lies in the untrimmed one, in points from its bottom left corner.
    Rect sourceRect;

    /// The untrimmed size in points.
    Vec2 sourceSize;

    /// An element that shows all of a texture.
    static AtlasElement Whole(std::string name, const Texture& texture, Vec2 size);
};

/// The loaded atlases. Their elements stay where they are for the rest of the launch.
class AtlasManager {
public:
    static AtlasManager& instance();

    AtlasManager();

    /// Loads the atlas of a resource path at the screen's resource scale, unless it is loaded already.
    void LoadAtlas(std::string_view resourcePath);

    /// In a window, an atlas is loaded to be drawn at once, so its pictures start decoding straight away. Without one,
    /// a picture is decoded only if it is drawn.
    void SetDecodingAhead(bool decodingAhead) { _decodingAhead = decodingAhead; }

    /// Makes a texture an atlas with one element of the same name, a point to a pixel.
    const AtlasElement& RegisterTexture(const std::string& name, std::shared_ptr<const Texture> texture);

    /// Throws `Error` when no loaded atlas has the element.
    const AtlasElement& GetElement(std::string_view name) const;
    const AtlasElement* FindElement(std::string_view name) const;

    /// Plain white, and there before any atlas is.
    const AtlasElement& whiteElement() const { return *_whiteElement; }

private:
    std::map<std::string, std::shared_ptr<const Texture>, std::less<>> _textures;
    std::map<std::string, AtlasElement, std::less<>> _elements;
    const AtlasElement* _whiteElement;
    bool _decodingAhead = false;
};

/// Short for `AtlasManager::instance().GetElement(name)`. It does not allocate.
const AtlasElement& GetElement(std::string_view name);

} // namespace engine
