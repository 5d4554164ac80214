/*
 * Flies a reusable group of sprites from a start point to the collect point in Core. Reset sets
 * all the values of a flight, so one object can fly many times. Update then blends between the
 * start and the target, while Fly advances the progress, the drift and the spin. After arrival the
 * updates must go on until IsDone turns true; then the owner calls Retire.
 */
#include "screens/hud/diamond_dummy.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/math/qv_math.h"
#include "core/math/qv_random.h"
#include "core/records/settings.h"
#include "core/text/defines.h"
#include "gameplay/core.h"
#include "gameplay/trails/trail_manager.h"

namespace gulpo {
namespace {

constexpr float START_DELAY = 0.04f;
constexpr float FLIGHTS_PER_SECOND = 2;
constexpr float FLASH_PART = 0.1f; // of the flight
constexpr float SINKING = 100;     // points per second squared
constexpr float LINGER_TIME = 0.25f;

} // namespace

DiamondDummy::DiamondDummy()
    : _shadow(Add<engine::Sprite>("Diamond_Shadow")),
      _diamond(Add<engine::Sprite>("Diamond")),
      _flash(Add<engine::Sprite>("Diamond_Flash")) {
    _shadow->SetColor(Defines::shadowColor);
    _shadow->SetAlpha(Defines::shadowAlpha);
    _shadow->SetPosition(Defines::shadowOffsetX, Defines::shadowOffsetY);
    ListenForUpdate(&DiamondDummy::Update);
}

void DiamondDummy::Reset(float startX, float startY, float startRotation) {
    _start = {startX, startY};
    SetPosition(_start);
    SetScale(1);
    SetVisible(true);
    Turn(startRotation);
    _flash->SetVisible(true);

    const float towardFinger = std::atan2(Core::touchPos.y - startY, Core::touchPos.x - startX);
    const float speed = QVRandom::Range(100.0f, 200.0f);
    // The minus sign points the drift away from the finger, and the doubled sine makes it stronger
    // vertically than sideways.
    _velocity = -speed * engine::Vec2(std::cos(towardFinger), 2 * std::sin(towardFinger));
    _rotationSpeed = static_cast<float>(QVRandom::Range(-100, 100));
    _delay = START_DELAY;
    _progress = 0;
    _doneTime = 0;

    // Retire hands the trail back, so a later flight borrows one again; a trail that is still held
    // is kept.
    if (!_trail && Settings::instance().qualityLevel == QualityLevel::High) {
        _trail = TrailManager::instance().GetDiamondTrail();
        AddChild(_trail);
        _trail->MoveToBack();
    }
}

bool DiamondDummy::IsDone() const {
    return _doneTime >= LINGER_TIME;
}

void DiamondDummy::Retire() {
    RemoveFromContainer();
    if (_trail) {
        _trail->RemoveFromContainer();
        // Clears _trail in the same step, so a second Retire has nothing to give back.
        TrailManager::instance().PutDiamondTrail(std::exchange(_trail, nullptr));
    }
}

void DiamondDummy::Update() {
    if (_delay > 0) {
        _delay -= Core::time;
    } else {
        Fly(Core::monsterTime);
    }
    // The target is read afresh on each update, so a collect point that moves is still met. With
    // the cubic ease, a progress of 0.5 covers only an eighth of the way.
    SetPosition(QVMath::Lerp_clamp_ease(_start.x, Core::diamondCollectX, _progress, EaseMethods::easeMethodInCubic),
                QVMath::Lerp_clamp_ease(_start.y, Core::diamondCollectY, _progress, EaseMethods::easeMethodInCubic));
    SetScale(QVMath::Lerp_clamp_ease(1, COUNTER_SCALE, _progress, EaseMethods::easeMethodInCirc));
    if (_trail) {
        _trail->SetStartWidth(_diamond->width() / 2);
        _trail->Update();
    }
}

void DiamondDummy::Fly(float time) {
    // A flight takes half a second of the given time, and the flash shows for about the first 0.05
    // seconds.
    _progress = std::min(1.0f, _progress + FLIGHTS_PER_SECOND * time);
    _flash->SetVisible(_progress <= FLASH_PART);
    if (_progress >= 1) {
        // The progress stays at 1 from here on, so this branch runs on every further call and
        // _doneTime can reach the limit in IsDone.
        _doneTime += time;
        SetVisible(false);
        if (_trail) {
            _trail->Shrink();
        }
    }
    _velocity.y -= SINKING * time;
    // Moving the start instead of the copy itself bends the path but can't spoil the landing,
    // because the start has no weight left at progress 1.
    _start += _velocity * time;
    Turn(_diamond->rotation() + _rotationSpeed * time);
}

void DiamondDummy::Turn(float rotation) {
    _shadow->SetRotation(rotation);
    _diamond->SetRotation(rotation);
    _flash->SetRotation(rotation);
}

} // namespace gulpo
