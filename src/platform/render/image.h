#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "platform/math/color.h"

namespace engine {

/// RGBA pixels as the PNG decoder leaves them, top row first, for a caller that needs no `Image` and no copy.
struct DecodedPng {
    int width = 0;
    int height = 0;
    std::unique_ptr<std::uint8_t, void (*)(void*)> bytes{nullptr, nullptr};

    /// Empty when the file cannot be read.
    static std::optional<DecodedPng> Load(const std::filesystem::path& file);
};

/// Pixels in memory, top row first: four bytes each (RGBA), or one (alpha).
struct Image {
    int width = 0;
    int height = 0;
    int channels = 4;
    std::vector<std::uint8_t> bytes;

    static Image Transparent(int width, int height, int channels = 4);

    /// Always RGBA. Empty when the file cannot be read.
    static std::optional<Image> LoadPng(const std::filesystem::path& file);

    /// The file appears whole or not at all.
    bool SavePng(const std::filesystem::path& file) const;

    std::uint8_t* PixelAt(int x, int y) { return &bytes[Offset(x, y)]; }
    const std::uint8_t* PixelAt(int x, int y) const { return &bytes[Offset(x, y)]; }

    /// Only for RGBA images.
    Color ColorAt(int x, int y) const;

private:
    std::size_t Offset(int x, int y) const { return static_cast<std::size_t>(y * width + x) * channels; }
};

} // namespace engine
