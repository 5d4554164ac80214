/*
 * Throws sprites into the air in two ways: bursts, whose pieces get a random direction and speed,
 * and tosses, whose horizontal and vertical speeds are drawn separately within given limits. Both
 * end in GravitySprite::Move, after which a piece flies, falls and removes itself with no further
 * call from here.
 */
#include "ui/motion/burst.h"

#include <cmath>

#include "core/math/qv_math.h"
#include "core/math/qv_random.h"

namespace gulpo {
namespace {

constexpr int STAR_COUNT = 20;
constexpr int DIAMOND_SPREAD = 50;
constexpr float DIAMOND_SCALE = 0.5f;

/// This many of a burst fly upward; any more go in all directions.
constexpr int UPWARD_COUNT = 15;

/// Makes up for the height that gravity takes.
constexpr float VERTICAL_BOOST = 1.25f;

// Equal bounds give that number itself, so a TossSpeeds field left at 0 means no movement on that
// axis instead of an empty range.
float WholeNumber(int low, int high) {
    return static_cast<float>(low < high ? QVRandom::Range(low, high) : low);
}

GravitySprite& AddPiece(engine::Container& parent, std::string_view elementName, engine::Vec2 origin, int index,
                        const engine::Node* behind) {
    const auto piece = parent.Add<GravitySprite>(elementName);
    piece->SetPosition(origin);
    if (behind) {
        piece->MoveBehind(*behind);
    }
    // Of twenty stars, 0 to 14 get an angle in the upper half circle and 15 to 19 one from the
    // full circle. A burst of fifteen or fewer only goes upward.
    const float angle = QVRandom::Float(index < UPWARD_COUNT ? QVMath::PI : QVMath::TWO_PI);
    const float speed = WholeNumber(100, 400);
    const float spin = WholeNumber(-100, 100);
    const float delay = QVRandom::Range(0.0f, 0.1f);
    piece->Move(speed * std::cos(angle), VERTICAL_BOOST * speed * std::sin(angle), spin, delay);
    return *piece;
}

} // namespace

void BurstStars(engine::Container& parent, engine::Vec2 origin, const engine::Node* behind) {
    for (int index = 0; index < STAR_COUNT; ++index) {
        AddPiece(parent, "Star", origin, index, behind);
    }
}

void BurstDiamonds(engine::Container& parent, engine::Vec2 origin, int count, const engine::Node* behind) {
    for (int index = 0; index < count; ++index) {
        const engine::Vec2 shift(WholeNumber(-DIAMOND_SPREAD, DIAMOND_SPREAD), 0);
        AddPiece(parent, "Diamond", origin + shift, index, behind).SetScale(DIAMOND_SCALE);
    }
}

void Toss(GravitySprite& sprite, const TossSpeeds& speeds) {
    const float xSpeed = WholeNumber(-speeds.maxX, speeds.maxX);
    const float ySpeed = WholeNumber(speeds.minY, speeds.maxY);
    const float spin = WholeNumber(-speeds.maxSpin, speeds.maxSpin);
    sprite.Move(xSpeed, ySpeed, spin, 0);
}

std::shared_ptr<GravitySprite> Toss(engine::Container& parent, std::string_view elementName, engine::Vec2 origin,
                                    const TossSpeeds& speeds) {
    // The caller may keep the returned pointer, but the piece still leaves its parent by itself
    // once it has fallen below the screen.
    auto piece = parent.Add<GravitySprite>(elementName);
    piece->SetPosition(origin);
    Toss(*piece, speeds);
    return piece;
}

} // namespace gulpo
