#pragma once

#include <cstdint>
#include <filesystem>

#include "platform/online/analytics.h"

namespace engine {

/// Keeps events in the data folder, one line of JSON each, and sends them nowhere:
///
///     {"time":"2025-03-05T12:00:00+01:00","event":"gameOver","data":{"score":12}}
class FileAnalytics final : public Analytics {
public:
    static constexpr std::string_view FILE_NAME = "analytics.jsonl";

    /// A file that has reached its size gets this name, and the one that had it is gone.
    static constexpr std::string_view OLDER_FILE_NAME = "analytics.older.jsonl";
    static constexpr std::uintmax_t MAX_FILE_SIZE = 256 * 1024;

    explicit FileAnalytics(std::filesystem::path dataFolder) : _dataFolder(std::move(dataFolder)) {}

    /// Records the event "sessionStart". With no service behind it, the key is neither needed nor written down.
    void StartSession(std::string_view apiKey, bool logging) override;
    void LogEvent(std::string_view name, const std::vector<AnalyticsField>& fields) override;

private:
    void Append(const std::string& line) const;

    std::filesystem::path _dataFolder;
    bool _sessionStarted = false;
    bool _logging = false;
};

} // namespace engine
