#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

struct AnalyticsField {
    std::string key;
    std::variant<bool, std::int64_t, double, std::string> value;
};

class Analytics {
public:
    static Analytics& instance();

    virtual ~Analytics() = default;

    /// Only with the player's consent: until this is called, events are dropped.
    virtual void StartSession(std::string_view apiKey, bool logging) = 0;

    /// `LogEvent("gameOver", {{"score", 12}, {"mode", "Normal"}})`. The fields keep their order.
    virtual void LogEvent(std::string_view name, const std::vector<AnalyticsField>& fields) = 0;
};

} // namespace engine
