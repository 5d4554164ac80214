/*
 * Finds how a locale writes numbers and dates in a fixed table. The first rule that covers both
 * language and region decides, so rules for certain regions must stand above the general one for
 * their language; if none fits, the defaults of `Conventions` hold.
 */
#include "platform/storage/conventions.h"

#include <algorithm>
#include <array>

#include "platform/storage/locale.h"

namespace engine {
namespace {

using enum DateOrder;

constexpr std::string_view NO_BREAK_SPACE = "\u00A0";

struct Rule {
    std::string_view languages; // empty for all
    std::string_view regions;   // empty for all
    Conventions conventions;
};

/// The first that fits holds.
constexpr auto RULES = std::to_array<Rule>({
    {"en", "US PH", {",", MonthDayYear, '/', true}},
    {"en", "ZA", {NO_BREAK_SPACE, YearMonthDay, '/'}},
    {"de it", "CH LI", {"’", DayMonthYear, '.'}},
    {"es", "MX US PR DO GT HN NI PA PE SV", {",", DayMonthYear, '/'}},
    {"pt", "PT", {NO_BREAK_SPACE, DayMonthYear, '/'}},
    {"ca el es id it pt vi", "", {".", DayMonthYear, '/'}},
    {"da de hr is ro sl sr tr", "", {".", DayMonthYear, '.'}},
    {"nl", "", {".", DayMonthYear, '-'}},
    {"fr", "", {NO_BREAK_SPACE, DayMonthYear, '/'}},
    {"be bg cs et fi lv nb nn pl ru sk uk", "", {NO_BREAK_SPACE, DayMonthYear, '.'}},
    {"hu lt sv", "", {NO_BREAK_SPACE, YearMonthDay, '-'}},
    {"ja zh", "", {",", YearMonthDay, '/'}},
    {"ko", "", {",", YearMonthDay, '-'}},
});

// Searches the list as plain text; the spaces keep a two-letter code from matching across two
// entries. An empty code would be found in any list, so it is refused unless the list is empty.
bool Covers(std::string_view codes, std::string_view code) {
    return codes.empty() || (!code.empty() && codes.find(code) != std::string_view::npos);
}

} // namespace

// Spanish with region MX gets "," from its regional rule; with region ES it falls through to the
// general one and gets ".".
Conventions Conventions::Of(const Locale& locale) {
    const auto* rule = std::ranges::find_if(RULES, [&locale](const Rule& candidate) {
        return Covers(candidate.languages, locale.language) && Covers(candidate.regions, locale.region);
    });
    return rule == RULES.end() ? Conventions{} : rule->conventions;
}

} // namespace engine
