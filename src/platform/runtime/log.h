/*
 * Formats messages and passes each finished line, with its level, to one process-wide sink.
 */
#pragma once

#include <functional>
#include <string_view>
#include <utility>

#include <fmt/core.h>

namespace engine {

enum class LogLevel { Info, Warning, Error };

using LogSink = std::function<void(LogLevel level, std::string_view line)>;

/// Sends the log somewhere other than standard error; an empty sink sends it there again.
void SetLogSink(LogSink sink);

// Takes the text as it is, so braces in it have no meaning here.
void WriteLog(LogLevel level, std::string_view line);

// `format_string<Args...>` ties the format to its arguments, so a literal that does not match them
// fails to compile.
template <class... Args>
void Log(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

} // namespace engine
