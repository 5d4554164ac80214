/*
 * Reads sound files through libsndfile and hands out their samples as floats, from the start or
 * again after a rewind. A file that cannot be opened or has more than two channels raises no
 * error: it just yields no samples.
 */
#include "platform/audio/sound_file.h"

#include <sndfile.h>

namespace engine {

struct SoundFile::Decoder {
    SF_INFO info{};
    SNDFILE* handle = nullptr;
};

SoundFile::SoundFile(const std::filesystem::path& file) : _decoder(std::make_unique<Decoder>()) {
    // For reading, the library wants the format in info zeroed, which its initialiser does. A
    // failure leaves the handle null.
    _decoder->handle = sf_open(file.c_str(), SFM_READ, &_decoder->info);
}

SoundFile::~SoundFile() {
    if (_decoder->handle) {
        sf_close(_decoder->handle);
    }
}

bool SoundFile::isPlayable() const {
    return _decoder->handle && _decoder->info.frames > 0 && (channels() == 1 || channels() == 2);
}

int SoundFile::channels() const {
    return _decoder->info.channels;
}

int SoundFile::sampleRate() const {
    return _decoder->info.samplerate;
}

// The span's length should be a multiple of the channel count, as 8192 is for mono and stereo.
std::size_t SoundFile::Read(std::span<float> samples) {
    // Floats, because Vorbis overshoots on peaks and the library's 16-bit samples wrap around there.
    const sf_count_t count =
        isPlayable() ? sf_read_float(_decoder->handle, samples.data(), static_cast<sf_count_t>(samples.size())) : 0;
    return count > 0 ? static_cast<std::size_t>(count) : 0;
}

void SoundFile::Rewind() {
    if (isPlayable()) {
        sf_seek(_decoder->handle, 0, SEEK_SET);
    }
}

} // namespace engine
