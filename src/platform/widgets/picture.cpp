/*
 * Shows an image as a widget, resampled once to the pixels it will cover and drawn by a single
 * sprite.
 */
#include "platform/widgets/picture.h"

#include <algorithm>
#include <utility>

#include <stb_image_resize.h>

#include "platform/device/screen.h"

namespace engine {
namespace {

Vec2 FitInto(const Image& image, Vec2 maxSize) {
    const Vec2 size(image.width, image.height);
    // The smaller factor keeps the proportions: 400x200 into 100x100 takes 0.25 and gives 100x50.
    // A small image is enlarged.
    return size * std::min(maxSize.x / size.x, maxSize.y / size.y);
}

/// The graphics card alone would skip pixels of a picture that is shown much smaller than it is.
Image Resample(const Image& image, Vec2 points) {
    // A very narrow image could round to 0 pixels, hence the minimum of 1.
    const Vec2 pixels = glm::max(glm::round(points * Screen::resolutionLevel().displayScale), 1.0f);
    Image resampled = Image::Transparent(static_cast<int>(pixels.x), static_cast<int>(pixels.y), image.channels);
    stbir_resize_uint8(image.bytes.data(), image.width, image.height, 0, resampled.bytes.data(), resampled.width,
                       resampled.height, 0, image.channels);
    return resampled;
}

} // namespace

// _element refers to _texture, so the header must declare the texture first.
Picture::Picture(std::string name, const Image& image, Vec2 maxSize)
    : Widget(FitInto(image, maxSize)),
      _texture(Resample(image, size())),
      _element(AtlasElement::Whole(std::move(name), _texture, size())) {
    Add<Sprite>(_element);
}

} // namespace engine
