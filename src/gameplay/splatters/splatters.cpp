/*
 * Keeps a bounded record of bite marks and fades them by wall-clock time. Adding and ageing change
 * only the shared instance in memory, so what they do lasts only if Save runs afterwards. Load
 * swaps in the saved record, or an empty one when there is none to use.
 */
#include "gameplay/splatters/splatters.h"

#include <algorithm>
#include <string_view>

#include "core/math/qv_math.h"
#include "core/records/record.h"
#include "core/records/settings.h"
#include "platform/device/clock.h"

namespace gulpo {
namespace {

constexpr std::string_view KEY = "Splatters";
constexpr std::size_t MAX_SPLATTERS = 301;
constexpr float FAINTEST_ALPHA = 0.1f;

double SecondsToFade() {
    return Settings::instance().qualityLevel == QualityLevel::High ? 30 * 60 : 5 * 60;
}

} // namespace

void Splatter::Describe(RecordFields& fields) {
    fields.Field("x", x);
    fields.Field("y", y);
    fields.Field("rotation", rotation);
    fields.Field("size", size);
    fields.Field("alpha", alpha);
    fields.Field("type", type);
    fields.Field("createdOn", createdOn);
    fields.Field("gameMode", gameMode);
    fields.Field("challengeNr", challengeNr);
    fields.Require(type >= FIRST_TYPE && type <= LAST_TYPE, "a splatter's type has a picture");
}

void Splatters::Describe(RecordFields& fields) {
    fields.Field("splatters", splatters);
}

void Splatters::Load() {
    instance() = LoadRecord<Splatters>(KEY).value_or(Splatters());
    instance().splatters.reserve(MAX_SPLATTERS);
}

void Splatters::Save() {
    SaveRecord(KEY, instance());
}

void Splatters::Reset() {
    instance().splatters.clear();
    Save();
}

void Splatters::AddSplatter(float x, float y, float rotation, float size, float alpha, int type, GameModes gameMode,
                            int challengeNr) {
    if (splatters.size() >= MAX_SPLATTERS) {
        RemoveOldestSplatter();
    }
    splatters.push_back({x, y, rotation, size, alpha, type, engine::WallClock::Now(), gameMode, challengeNr});
}

// Searches by time stamp instead of taking the first entry, because a device clock that was set
// back can upset the order.
void Splatters::RemoveOldestSplatter() {
    if (!splatters.empty()) {
        splatters.erase(std::ranges::min_element(splatters, {}, &Splatter::createdOn));
    }
}

void Splatters::AgeSplatters() {
    const engine::DateTime now = engine::WallClock::Now();
    for (Splatter& splatter : splatters) {
        // The share of the fade time that has passed, 1 being all of it: at high quality a
        // splatter 900 seconds old gets 900 / 1800 = 0.5. Alpha is worked out afresh from this
        // each time and replaces the stored one, so frequent calls do not fade it faster.
        const auto age = static_cast<float>(now.SecondsSince(splatter.createdOn) / SecondsToFade());
        splatter.alpha = QVMath::Lerp_clamp_ease(Splatter::FRESH_ALPHA, 0, age, EaseMethods::easeMethodInCubic);
    }
    std::erase_if(splatters, [](const Splatter& splatter) { return splatter.alpha < FAINTEST_ALPHA; });
}

} // namespace gulpo
