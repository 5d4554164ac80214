/*
 * Supplies a layout with root tracks, numbers scaled by difficulty and random draws. The streams
 * are held by reference, so each draw moves the run's own stream on, while difficulty and widths
 * are copied once at construction. The draw helpers here use the layout stream and leave `choices`
 * untouched.
 */
#include "contraptions/layouts/builder.h"

#include "core/math/qv_math.h"
#include "core/math/qv_random.h"
#include "gameplay/core.h"
#include "gameplay/gizmos/path.h"
#include "platform/runtime/error.h"

namespace gulpo::layouts {

Builder::Builder(float centerY, QVSeededRandom& layoutStream, QVSeededRandom& choiceStream)
    : random(layoutStream),
      choices(choiceStream),
      difficulty(Core::difficulty),
      width(Core::gameWidth),
      halfWidth(Core::gameHalfWidth),
      loopWidth(Core::gameLoopWidth),
      _centerY(centerY) {}

Track Builder::Root(engine::Vec2 shift) {
    Path* path = Core::AddPathToBase(/*showDots=*/false);
    if (!path) {
        throw engine::Error("a contraption was built before the playfield");
    }
    // With a centre line at 140, a shift of {0, 100} puts the root at height 240.
    path->SetPosition(shift.x, _centerY + shift.y);
    return {*this, *path};
}

float Builder::ByDifficulty(float easiest, float hardest) const {
    return QVMath::Lerp(easiest, hardest, difficulty);
}

int Builder::CountByDifficulty(float easiest, float hardest) const {
    // From 2 to 5 at difficulty 0.9 gives 4.7 and so 4; the hardest count comes only at difficulty
    // 1.
    return static_cast<int>(ByDifficulty(easiest, hardest));
}

float Builder::RandomOffset() {
    return random.Float(1);
}

float Builder::RandomSmallAngle() {
    return random.Range(-0.02f, 0.02f);
}

float Builder::RandomSign() {
    return random.PlusMin();
}

bool Builder::CoinToss() {
    return random.Int(100) < 50;
}

float Builder::Resolve(Value value) {
    switch (value.draw) {
    case Value::Draw::Offset:
        return RandomOffset() * value.factor;
    case Value::Draw::Tilt:
        return RandomSmallAngle() * value.factor;
    case Value::Draw::Sign:
        return RandomSign() * value.factor;
    // A fixed number takes no draw, so making one random shifts the later draws of the run.
    case Value::Draw::None:
        break;
    }
    return value.factor;
}

} // namespace gulpo::layouts
