#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <span>

namespace engine {

/// Decodes a mono or stereo sound file.
class SoundFile {
public:
    explicit SoundFile(const std::filesystem::path& file);
    SoundFile(const SoundFile&) = delete;
    SoundFile& operator=(const SoundFile&) = delete;
    ~SoundFile();

    /// False when the file is missing, empty or of a kind that cannot be played.
    bool isPlayable() const;

    int channels() const;
    int sampleRate() const;

    /// Fills `samples` as far as the file goes, the channels in turn, and returns how many it wrote.
    std::size_t Read(std::span<float> samples);
    void Rewind();

private:
    struct Decoder;

    std::unique_ptr<Decoder> _decoder;
};

} // namespace engine
