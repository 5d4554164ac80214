/*
 * Parses a comma-separated list up front into steps of an id and an optional gap, which Next then
 * hands out one by one.
 */
#include "gameplay/game/challenge_script.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/utility/parse_number.h"
#include "platform/runtime/error.h"

namespace gulpo {

ChallengeScript::ChallengeScript(std::string_view list) {
    if (list.empty()) {
        return;
    }
    // With `<=`, a trailing comma still yields an entry: "5," gives "5" and then an empty one.
    for (std::size_t start = 0; start <= list.size();) {
        const std::size_t end = std::min(list.find(',', start), list.size());
        const std::string_view entry = list.substr(start, end - start);
        if (!Read(entry)) {
            throw engine::Error(fmt::format("Bad entry '{}' in the contraption list '{}'", entry, list));
        }
        start = end + 1;
    }
}

bool ChallengeScript::Read(std::string_view entry) {
    if (const std::optional<int> id = ParseInt(entry)) {
        _steps.push_back({*id, std::nullopt});
        return true;
    }
    // A gap needs an id before it that has none yet, so "2.5,5" and "5,2.5,1.5" are both refused.
    if (entry.find('.') == std::string_view::npos || _steps.empty() || _steps.back().gap) {
        return false;
    }
    _steps.back().gap = ParseFloat(entry);
    return _steps.back().gap.has_value();
}

std::optional<ChallengeScript::Step> ChallengeScript::Next() {
    return _next < _steps.size() ? std::optional(_steps[_next++]) : std::nullopt;
}

} // namespace gulpo
