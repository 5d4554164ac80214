/*
 * Animates a gem with three effects that run independently on monster time: a sparkle, a waggle
 * and a shine. A touch is noticed through the collision test, which hands the gem to the counter
 * and hides it. From then on the state keeps further touches from counting it again, until Reset
 * makes it idle.
 */
#include "gameplay/monsters/diamond.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "core/math/qv_math.h"
#include "core/math/qv_random.h"
#include "gameplay/core.h"
#include "gameplay/monsters/shadow.h"
#include "screens/hud/diamond_bar.h"

namespace gulpo {
namespace {

constexpr std::array<std::string_view, 7> SHINE_FRAMES{"Shine_0", "Shine_1", "Shine_2", "Shine_3",
                                                       "Shine_4", "Shine_5", "Shine_6"};

// The chance is drawn once per update and not scaled by time, so the wait for a sparkle depends on
// the frame rate: 12.5 updates on average.
constexpr int SPARKLE_PERCENT_PER_FRAME = 8;
constexpr float WAGGLE_DEGREES = 10;

} // namespace

Diamond::Diamond()
    : MonsterGizmo(GizmoTypes::Diamond),
      _diamond(Add<engine::Sprite>("Diamond")),
      _shine(Add<engine::Sprite>(SHINE_FRAMES.front())),
      _sparkle(Add<engine::Sprite>("Particles/Sparkle")),
      _radius(0.6f * _diamond->textureRect().width) {
    _shine->SetAlpha(0.65f);
    _sparkle->SetVisible(false);
}

// Sparkle and shine are cut off, but the waggle's progress and the wait for the next shine carry
// over from the last use.
void Diamond::Reset() {
    _diamondState = DiamondStates::Idle;
    SetScale(1);
    SetVisible(true);
    _shining = false;
    _shineProgress = 0;
    _shine->SetVisible(false);
    _sparkling = false;
    _sparkle->SetVisible(false);
    MonsterGizmo::Reset();
}

bool Diamond::CollidesWith(engine::Vec2 pos) {
    if (_diamondState == DiamondStates::Idle && IsInCircle(_diamond->StageToLocal(pos), _radius)) {
        Collect();
    }
    // Callers learn of no hit, even on the touch that collects it.
    return false;
}

void Diamond::Collect() {
    // The counter gets the diamond while it is still visible and idle.
    DiamondBar::instance().DiamondCollected(*this);
    SetVisible(false);
    shadow->SetVisible(false);
    _diamondState = DiamondStates::Done;
}

void Diamond::Update() {
    MonsterGizmo::Update();
    UpdateSparkle(Core::monsterTime);
    UpdateWaggle(Core::monsterTime);
    UpdateShine(Core::monsterTime);
}

void Diamond::UpdateSparkle(float time) {
    if (!_sparkling) {
        if (QVRandom::Int(100) < SPARKLE_PERCENT_PER_FRAME) {
            StartSparkle();
        }
        return;
    }

    // A sparkle lasts half a second, as its progress grows by 2 per second up to 1.
    _sparkleProgress += 2 * time;
    const float brightness = QVMath::C_curve(_sparkleProgress);
    _sparkle->SetAlpha(brightness);
    _sparkle->SetScale(QVMath::Lerp(_sparkleSize / 2, _sparkleSize, brightness));
    _sparkle->SetRotation(_sparkle->rotation() + _sparkleRotationSpeed * time);
    if (_sparkleProgress >= 1) {
        _sparkling = false;
        _sparkle->SetVisible(false);
    }
}

void Diamond::StartSparkle() {
    _sparkling = true;
    _sparkleProgress = 0;
    _sparkleRotationSpeed = QVRandom::Range(20.0f, 40.0f);
    // The random sign lets it spin either way.
    _sparkleRotationSpeed *= QVRandom::PlusMin();
    _sparkleSize = QVRandom::Range(0.8f, 1.0f);
    _sparkle->SetVisible(true);
    // The update that starts a sparkle returns before any brightness is worked out, so it has to
    // begin unseen.
    _sparkle->SetAlpha(0);
    // A diamond 100 wide gets its sparkle at an x from -40 to 40.
    _sparkle->SetX(QVRandom::Range(-0.4f * _diamond->width(), 0.4f * _diamond->width()));
    _sparkle->SetY(QVRandom::Range(-0.4f * _diamond->height(), 0.4f * _diamond->height()));
}

void Diamond::UpdateWaggle(float time) {
    _waggleProgress += 3 * time;
    // The progress is in radians and grows by 3 per second, so a full swing takes about 2.1
    // seconds.
    _diamond->SetRotation(std::cos(_waggleProgress) * WAGGLE_DEGREES);
    _shine->SetRotation(_diamond->rotation());
}

void Diamond::UpdateShine(float time) {
    if (_shining) {
        // A shine takes 0.2 seconds. The cap at 1 keeps the frame index below within the array.
        _shineProgress = std::min(_shineProgress + 5 * time, 1.0f);
        _shining = _shineProgress < 1;
    } else {
        _shineTimer -= time;
        if (_shineTimer >= 0) {
            return;
        }
        _shining = true;
        _shineProgress = 0;
        // This timer stands still during a shine, so the whole wait passes after the shine has
        // ended.
        _shineTimer = QVRandom::Range(0.5f, 2.0f);
    }
    // Progress 0.5 gives 0.5 * 6 = 3, hence Shine_3. The last frame needs a progress of exactly 1,
    // and that same update hides the shine.
    _shine->SetElement(SHINE_FRAMES[static_cast<std::size_t>(_shineProgress * (SHINE_FRAMES.size() - 1))]);
    _shine->SetVisible(_shining);
}

} // namespace gulpo
