/*
 * Grows a splatter from its start size to its end size, then fades it by 0.01 of alpha per second.
 * Update also marks it obsolete once its top edge is below the visible screen, and leaves the
 * removal to its owner. The colour is worked out separately, from the player's setting and, for
 * the rainbow, the position.
 */
#include "gameplay/splatters/blood_splatter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "core/math/qv_math.h"
#include "core/records/settings.h"
#include "core/text/defines.h"
#include "gameplay/core.h"
#include "gameplay/splatters/splatters.h"

namespace gulpo {
namespace {

constexpr std::array<std::string_view, Splatter::LAST_TYPE> PICTURES{"Splatter1", "Splatter2", "Splatter3",
                                                                     "Splatter4", "Splatter5", "Splatter6"};

constexpr float SPREAD_SPEED = 2;
constexpr float FADE_PER_SECOND = 0.01f;

/// In floating point, since a saved position can be beyond any integer.
std::size_t RainbowIndex(engine::Vec2 position) {
    constexpr double COLORS = Defines::SPLATTER_COLORS.size();
    const double sum = std::trunc(static_cast<double>(position.x)) + std::trunc(static_cast<double>(position.y));
    // The second fmod brings negative sums into range: with 5 colours, a sum of -7 gives -2, then
    // 3. Infinite or undefined sums take the first colour.
    return std::isfinite(sum) ? static_cast<std::size_t>(std::fmod(std::fmod(sum, COLORS) + COLORS, COLORS)) : 0;
}

} // namespace

engine::Color BloodSplatter::ColorAt(engine::Vec2 position) {
    const int choice = Settings::instance().splatterColor;
    if (choice == SplatterColors::Rainbow) {
        return Defines::SPLATTER_COLORS[RainbowIndex(position)];
    }
    // A setting outside the known range falls back to red instead of indexing past the colours.
    const bool isKnown = choice >= SplatterColors::Red && choice < SplatterColors::Rainbow;
    return Defines::SPLATTER_COLORS[isKnown ? choice : SplatterColors::Red];
}

BloodSplatter::BloodSplatter() : Sprite(PICTURES.front()), _type(Splatter::FIRST_TYPE) {
    Reset();
}

void BloodSplatter::SetType(int type) {
    _type = type;
    // Types count from FIRST_TYPE, which maps to the first picture; at() throws for a type outside
    // the table.
    SetElement(PICTURES.at(type - Splatter::FIRST_TYPE));
}

void BloodSplatter::Reset() {
    SetAlpha(Splatter::FRESH_ALPHA);
    _progress = 0;
    startSize = 2;
    endSize = 2.2f;
    obsolete = false;
}

void BloodSplatter::Finish() {
    // With the progress at 1, the next Update goes straight to fading.
    _progress = 1;
    SetScale(endSize);
}

void BloodSplatter::Update(float time) {
    if (_progress < 1) {
        _progress = std::clamp(_progress + SPREAD_SPEED * time, 0.0f, 1.0f);
        SetScale(QVMath::Lerp(startSize, endSize, _progress));
    } else {
        SetAlpha(alpha() - FADE_PER_SECOND * time);
    }
    if (y() + height() / 2 < Core::bottomVisibleY) {
        obsolete = true;
    }
}

} // namespace gulpo
