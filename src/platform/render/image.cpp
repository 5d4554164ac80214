/*
 * Moves pixels between PNG files and memory through stb. A load keeps the decoder's own buffer,
 * freed by the decoder's own function, or copies it into a vector for an `Image`; a save writes a
 * draft beside the target and renames it at the end.
 */
#include "platform/render/image.h"

#include <fstream>
#include <memory>

#include <stb_image.h>
#include <stb_image_write.h>

namespace engine {

Image Image::Transparent(int width, int height, int channels) {
    return {width, height, channels, std::vector<std::uint8_t>(static_cast<std::size_t>(width * height * channels))};
}

std::optional<DecodedPng> DecodedPng::Load(const std::filesystem::path& file) {
    DecodedPng decoded;
    // The 4 makes stb expand every file to RGBA, whatever channels it holds itself.
    decoded.bytes = {stbi_load(file.c_str(), &decoded.width, &decoded.height, nullptr, 4), stbi_image_free};
    if (!decoded.bytes) {
        return std::nullopt;
    }
    return decoded;
}

std::optional<Image> Image::LoadPng(const std::filesystem::path& file) {
    const std::optional<DecodedPng> decoded = DecodedPng::Load(file);
    if (!decoded) {
        return std::nullopt;
    }
    Image image{.width = decoded->width, .height = decoded->height, .channels = 4, .bytes = {}};
    // `Offset(0, height)` is one past the last pixel: 3 by 2 pixels give (2 * 3 + 0) * 4 = 24
    // bytes.
    image.bytes.assign(decoded->bytes.get(), decoded->bytes.get() + image.Offset(0, image.height));
    return image;
}

bool Image::SavePng(const std::filesystem::path& file) const {
    // Written through a stream of our own, because stb does not report a failed write.
    const std::filesystem::path draft = std::filesystem::path(file).concat(".part");
    std::ofstream stream(draft, std::ios::binary);
    const auto write = [](void* context, void* data, int size) {
        static_cast<std::ofstream*>(context)->write(static_cast<const char*>(data), size);
    };
    const bool encoded = stbi_write_png_to_func(write, &stream, width, height, channels, bytes.data(), 0) != 0;
    // Closing writes out what is still buffered, so only after it can `stream` tell whether a
    // write failed.
    stream.close();

    std::error_code error;
    if (encoded && stream) {
        std::filesystem::rename(draft, file, error);
        if (!error) {
            return true;
        }
    }
    std::filesystem::remove(draft, error);
    return false;
}

Color Image::ColorAt(int x, int y) const {
    const std::uint8_t* pixel = PixelAt(x, y);
    return Color(pixel[0], pixel[1], pixel[2], pixel[3]) / 255.0f;
}

} // namespace engine
