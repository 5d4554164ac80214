/*
 * Plays sounds through OpenAL, with one source for each mixer channel. Short sounds are decoded
 * whole by Prepare into buffers that Load finds by file path, while streamed ones get a Stream
 * that decodes ahead in small pieces. Control starts and pauses a source, and Service tells
 * whether it still has something to play and refills streams on the way. The same class serves a
 * sound card and a loopback device, from which Render pulls the samples.
 */
#include "platform/audio/openal_mixer.h"

#include <array>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include "platform/audio/sound_file.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Together about three quarters of a second of stereo: enough to ride out a stall, and quick to decode at the start.
constexpr int STREAM_BUFFER_COUNT = 8;
// Counts single floats, not frames: 8 buffers of 8192 make 65536 floats, or 32768 stereo frames,
// which last 0.74 seconds at 44.1 kHz. Mono lasts twice as long.
constexpr std::size_t STREAM_BUFFER_SAMPLES = 8192;

using DeviceHandle = std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)>;
using ContextHandle = std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)>;

// Whatever is not mono goes in as stereo, so the file has to be playable. OpenAL copies the
// samples, which lets callers reuse their array at once.
void Upload(ALuint buffer, const SoundFile& file, std::span<const float> samples) {
    alBufferData(buffer, file.channels() == 1 ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32, samples.data(),
                 static_cast<ALsizei>(samples.size_bytes()), file.sampleRate());
}

ALint ReadSource(ALuint source, ALenum property) {
    ALint value = 0;
    alGetSourcei(source, property, &value);
    return value;
}

/// Decodes a file a little ahead of a source. The source must have let go of the buffers before this is destroyed.
class Stream {
public:
    // Queues up to eight buffers but does not start the source; Control does that. A short file
    // that does not loop leaves some buffers unqueued, and the destructor deletes those too.
    Stream(ALuint source, const fs::path& file, bool loop) : _source(source), _file(file), _loop(loop) {
        alGenBuffers(STREAM_BUFFER_COUNT, _buffers.data());
        for (const ALuint buffer : _buffers) {
            Enqueue(buffer);
        }
    }

    // A copy would delete the same buffers a second time.
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;
    ~Stream() { alDeleteBuffers(STREAM_BUFFER_COUNT, _buffers.data()); }

    /// False when nothing is left to play.
    bool Refill() {
        // Asked first: of a source that had stopped by then, the loop below is sure to replace every buffer.
        const bool ranDry = ReadSource(_source, AL_SOURCE_STATE) == AL_STOPPED;
        // Takes back each buffer the source has finished and fills it again. Past the end of a
        // file that does not loop, a buffer stays out of the queue, so the queue shrinks until
        // nothing is left.
        for (int played = ReadSource(_source, AL_BUFFERS_PROCESSED); played > 0; --played) {
            ALuint buffer = 0;
            alSourceUnqueueBuffers(_source, 1, &buffer);
            Enqueue(buffer);
        }
        // Counts the buffers still waiting or playing as well, so a stream ends only after its
        // last piece has been heard.
        const bool hasMore = ReadSource(_source, AL_BUFFERS_QUEUED) > 0;
        // A source that used up its queue has stopped and does not start again by itself when new
        // buffers arrive.
        if (ranDry && hasMore) {
            alSourcePlay(_source);
        }
        return hasMore;
    }

private:
    void Enqueue(ALuint buffer) {
        std::size_t count = _file.Read(_samples);
        // Only a read of nothing rewinds. A looping file of 20000 samples gives pieces of 8192,
        // 8192 and 3616, and the next call starts over. The second read is not repeated, so a file
        // without samples cannot hang the loop.
        if (count == 0 && _loop) {
            _file.Rewind();
            count = _file.Read(_samples);
        }
        if (count > 0) {
            Upload(buffer, _file, std::span(_samples).first(count));
            alSourceQueueBuffers(_source, 1, &buffer);
        }
    }

    ALuint _source;
    SoundFile _file;
    bool _loop;
    std::array<ALuint, STREAM_BUFFER_COUNT> _buffers{};
    std::array<float, STREAM_BUFFER_SAMPLES> _samples{};
};

class OpenAlMixer final : public Mixer {
public:
    OpenAlMixer(DeviceHandle device, ContextHandle context, bool isLoopback)
        : _device(std::move(device)), _context(std::move(context)), _isLoopback(isLoopback) {
        // Source and buffer calls act on the current context, so this has to come before the first
        // source is made.
        alcMakeContextCurrent(_context.get());
        for (Channel& channel : _channels) {
            alGenSources(1, &channel.source);
            alSourcei(channel.source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE); // stereo goes to the speakers as it was mixed
        }
    }

    // OpenAL refuses to delete a buffer that a source still holds, so each source goes before its
    // stream, and all of them before the decoded buffers. The context must no longer be current
    // when its handle destroys it.
    ~OpenAlMixer() override {
        for (Channel& channel : _channels) {
            alDeleteSources(1, &channel.source);
            channel.stream.reset();
        }
        alDeleteBuffers(static_cast<ALsizei>(_buffers.size()), _buffers.data());
        alcMakeContextCurrent(nullptr);
    }

    // A streamed file is only opened and checked here; Load opens it again for the stream. Any
    // other is decoded anew on each call, so preparing it once before its first Load is enough.
    bool Prepare(const fs::path& file, bool stream) override {
        SoundFile sound(file);
        if (sound.isPlayable() && !stream) {
            Decode(sound, file);
        }
        return sound.isPlayable();
    }

    void Load(int index, const fs::path& file, bool stream, bool loop) override {
        Channel& channel = _channels[index];
        // A stream repeats by rewinding its file in Enqueue. With AL_LOOPING the source would
        // circle through its queue and never report a buffer as finished.
        alSourcei(channel.source, AL_LOOPING, loop && !stream ? AL_TRUE : AL_FALSE);
        if (stream) {
            // The channel must have been unloaded before: the new stream queues its buffers while
            // any old one would still exist.
            channel.stream = std::make_unique<Stream>(channel.source, file, loop);
        } else if (const auto decoded = _decoded.find(file.native()); decoded != _decoded.end()) {
            alSourcei(channel.source, AL_BUFFER, static_cast<ALint>(decoded->second));
        }
    }

    void Unload(int index) override {
        Channel& channel = _channels[index];
        // Rewinding stops the source and puts it in the initial state, from which Control will
        // start the next sound. Only then can the buffer or the whole queue be detached, and only
        // after that may the stream delete its buffers.
        alSourceRewind(channel.source);
        alSourcei(channel.source, AL_BUFFER, AL_NONE);
        channel.stream.reset();
    }

    void Control(int index, bool running, float gain, float pitch) override {
        const ALuint source = _channels[index].source;
        alSourcef(source, AL_GAIN, gain);
        alSourcef(source, AL_PITCH, pitch);
        const ALint state = ReadSource(source, AL_SOURCE_STATE);
        // A stopped source is left alone: a decoded sound has ended and must not start over, and a
        // stream that ran dry is restarted by Refill.
        if (running && (state == AL_INITIAL || state == AL_PAUSED)) {
            alSourcePlay(source);
        } else if (!running && state == AL_PLAYING) {
            alSourcePause(source);
        }
    }

    bool Service(int index, float /*deltaTime*/) override {
        const Channel& channel = _channels[index];
        // A decoded sound has ended only when stopped; one that has not started or is paused still
        // counts as playing.
        return channel.stream ? channel.stream->Refill() : ReadSource(channel.source, AL_SOURCE_STATE) != AL_STOPPED;
    }

    void SetSuspended(bool suspended) override {
        // A loopback device advances only when Render asks for samples, so it has nothing to
        // pause.
        if (!_isLoopback) {
            (suspended ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(_device.get());
        }
    }

    void Render(std::span<float> stereoSamples) override {
        if (_isLoopback) {
            // OpenAL counts frames here: a span of 1024 floats asks for 512 stereo frames.
            alcRenderSamplesSOFT(_device.get(), stereoSamples.data(), static_cast<ALCsizei>(stereoSamples.size() / 2));
        }
    }

private:
    struct Channel {
        ALuint source = 0;
        std::unique_ptr<Stream> stream;
    };

    void Decode(SoundFile& sound, const fs::path& file) {
        std::vector<float> samples;
        std::array<float, STREAM_BUFFER_SAMPLES> chunk{};
        while (const std::size_t count = sound.Read(chunk)) {
            samples.insert(samples.end(), chunk.data(), chunk.data() + count);
        }

        // A buffer cannot be changed while a source holds it, so a file that is read again gets a new one.
        ALuint& buffer = _buffers.emplace_back();
        alGenBuffers(1, &buffer);
        Upload(buffer, sound, samples);
        // Later loads get the new buffer. The old one stays in _buffers until the mixer ends,
        // since a source may still be playing it.
        _decoded[file.native()] = buffer;
    }

    // Members are destroyed from the last to the first, so the context goes before the device it
    // belongs to.
    DeviceHandle _device;
    ContextHandle _context;
    bool _isLoopback;
    std::array<Channel, CHANNEL_COUNT> _channels;
    std::vector<ALuint> _buffers;
    std::map<std::string, ALuint> _decoded; // by file
};

/// Without a card the drivers print a dozen lines that would bury ours. Asking for OpenAL's log brings them back.
ALCdevice* OpenDefaultDeviceQuietly() {
    // Keeps a copy of the error output to restore afterwards. With the log wanted, or no copy to
    // be had, the device is opened without hiding anything.
    const int errorOutput = std::getenv("ALSOFT_LOGLEVEL") ? -1 : fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    if (errorOutput < 0) {
        return alcOpenDevice(nullptr);
    }
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
    ALCdevice* device = alcOpenDevice(nullptr);
    dup2(errorOutput, STDERR_FILENO);
    close(errorOutput);
    return device;
}

// Takes over the opened device, which may be null, and closes it again if no context can be made.
std::unique_ptr<Mixer> Open(ALCdevice* opened, std::vector<ALCint> attributes, bool isLoopback) {
    DeviceHandle device(opened, alcCloseDevice);
    if (!device) {
        return nullptr;
    }
    // The list is pairs of name and value ended by a single 0, so the caller's pairs go in front
    // and must not bring a 0 of their own.
    attributes.insert(attributes.end(), {ALC_HRTF_SOFT, ALC_FALSE, ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0});
    ContextHandle context(alcCreateContext(opened, attributes.data()), alcDestroyContext);
    return context ? std::make_unique<OpenAlMixer>(std::move(device), std::move(context), isLoopback) : nullptr;
}

} // namespace

std::unique_ptr<Mixer> OpenSoundCard() {
    return Open(OpenDefaultDeviceQuietly(), {}, false);
}

// The format is fixed to two floats a frame, which is what Render's halving relies on.
std::unique_ptr<Mixer> OpenLoopback(int sampleRate) {
    return Open(
        alcLoopbackOpenDeviceSOFT(nullptr),
        {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, sampleRate},
        true);
}

} // namespace engine
