#include "platform/runtime/log.h"

#include <cstdio>

namespace engine {
namespace {

/// Not process state: it has to hear the last words of a launch that is being shut down.
LogSink& Sink() {
    static LogSink sink;
    return sink;
}

} // namespace

void SetLogSink(LogSink sink) {
    Sink() = std::move(sink);
}

void WriteLog(LogLevel level, std::string_view line) {
    if (Sink()) {
        Sink()(level, line);
    } else {
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    }
}

} // namespace engine
