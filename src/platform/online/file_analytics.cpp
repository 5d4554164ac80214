/*
 * Turns events into single lines of JSON and appends them to a file that makes way for a fresh one
 * when full. StartSession opens the gate that LogEvent checks; LogEvent builds the line and Append
 * writes it.
 */
#include "platform/online/file_analytics.h"

#include <fstream>

#include "platform/device/clock.h"
#include "platform/runtime/log.h"
#include "platform/storage/json.h"

namespace engine {

void FileAnalytics::StartSession(std::string_view /*apiKey*/, bool logging) {
    _logging = logging;
    // The flag is set before LogEvent looks at it, and a second call changes just the logging.
    if (!std::exchange(_sessionStarted, true)) {
        LogEvent("sessionStart", {});
    }
}

void FileAnalytics::LogEvent(std::string_view name, const std::vector<AnalyticsField>& fields) {
    if (!_sessionStarted) {
        return;
    }

    Json data = Json::object();
    for (const AnalyticsField& field : fields) {
        std::visit([&](const auto& value) { data[field.key] = value; }, field.value);
    }
    const Json event = {{"time", WallClock::Now()}, {"event", name}, {"data", std::move(data)}};
    // Invalid UTF-8 is replaced, as dump would otherwise throw.
    const std::string line = event.dump(-1, ' ', false, Json::error_handler_t::replace);
    if (_logging) {
        Log("[Analytics] {}", line);
    }
    Append(line + '\n');
}

void FileAnalytics::Append(const std::string& line) const {
    namespace fs = std::filesystem;

    const fs::path file = _dataFolder / FILE_NAME;
    std::error_code error;
    std::uintmax_t size = fs::exists(file, error) ? fs::file_size(file, error) : 0;
    // With 262,100 bytes on file, a line of 50 would pass 262,144 and goes into a new file.
    if (!error && size + line.size() > MAX_FILE_SIZE) {
        fs::rename(file, _dataFolder / OLDER_FILE_NAME, error);
        size = 0;
    }
    if (error) {
        return;
    }

    std::ofstream stream(file, std::ios::app | std::ios::binary);
    stream << line;
    // Closing flushes, so a full disk shows up before the check.
    stream.close();
    if (!stream) {
        fs::resize_file(file, size, error); // half a line would spoil the next one too
    }
}

} // namespace engine
