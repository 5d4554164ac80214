/*
 * Holds a picture's source, files or pixels, and notes what the renderer must decode or send
 * again.
 */
#include "platform/render/texture.h"

#include <algorithm>
#include <utility>

namespace engine {

Texture::Texture(std::vector<Band> bands, int width, int height)
    : _bands(std::move(bands)), _width(width), _height(height) {}

Texture::Texture(Image image) : _image(std::move(image)), _width(_image.width), _height(_image.height) {}

void Texture::SetFilter(TextureFilter filter) {
    _filter = filter;
    // The filter is set when the GPU copy is made, so the next draw makes a new one.
    _gpuCopy.reset();
}

void Texture::DecodeAhead() const {
    if (_decoding.empty() && !_gpuCopy) {
        for (const Band& band : _bands) {
            _decoding.push_back(std::async(std::launch::async, DecodedPng::Load, band.file));
        }
    }
}

Image& Texture::EditRows(int firstRow, int rowCount) {
    const bool upToDate = _staleRowsBegin == _staleRowsEnd;
    // One range covers all edits: rows 2 to 4 and then row 10 give 2 up to 11, untouched rows
    // included.
    _staleRowsBegin = upToDate ? firstRow : std::min(_staleRowsBegin, firstRow);
    _staleRowsEnd = upToDate ? firstRow + rowCount : std::max(_staleRowsEnd, firstRow + rowCount);
    return _image;
}

} // namespace engine
