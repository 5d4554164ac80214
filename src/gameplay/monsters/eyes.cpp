/*
 * Moves a pair of pupils towards a point in the world and blinks by squashing the container that
 * holds all parts of the eyes. LookAt only sets a goal, which the eyes' own update approaches step
 * by step. The goal lapses shortly after the last call, so an owner has to repeat it to hold the
 * gaze.
 */
#include "gameplay/monsters/eyes.h"

#include <cmath>

#include "core/records/settings.h"
#include "gameplay/core.h"
#include "gameplay/gizmos/gizmo_math.h"

namespace gulpo {
namespace {

// Both limits are measured in the space of the eyes, so they turn and scale with them.
constexpr float SIGHT_BELOW = 200;
constexpr float SIGHT_ABOVE = 100;

/// How long the pupils stay on a point that they are no longer told about.
constexpr float LOOK_SECONDS = 0.2f;

constexpr float PUPIL_SPEED = 25;

} // namespace

EyeElements EyeElements::Of(std::string_view prefix) {
    const std::string eyes = std::string(prefix) + "_Eyes";
    // For Monsters/Block the names run from Monsters/Block_Eyes_Fixed to Monsters/Block_Eyes_Lids.
    return {eyes + "_Fixed", eyes, eyes + "_Pupils", eyes + "_Shines", eyes + "_Lids"};
}

Eyes::Eyes(const EyeElements& elements, engine::Vec2 viewRadius)
    : _eyeContainer(Add<engine::Container>()),
      _eyes(_eyeContainer->Add<engine::Sprite>(elements.eyes)),
      _pupils(_eyeContainer->Add<engine::Sprite>(elements.pupils)),
      _shines(_eyeContainer->Add<engine::Sprite>(elements.shines)),
      _lids(_eyeContainer->Add<engine::Sprite>(elements.lids)),
      _viewRadius(viewRadius) {
    // The single picture sits in the same container, so it still blinks; only the look of the
    // pupils is lost.
    if (Settings::instance().qualityLevel == QualityLevel::Low) {
        _eyes->SetElement(elements.fixed);
        _pupils->SetVisible(false);
        _shines->SetVisible(false);
        _lids->SetVisible(false);
    }
    ListenForUpdate(&Eyes::Update);
}

void Eyes::Reset() {
    // Centres the pupils at once, where dropping the goal alone would let them drift back.
    _pupils->SetPosition(0, 0);
    _pupilsPosDest = {};
    BlinkOff();
}

void Eyes::LookAt(float lookX, float lookY) {
    const engine::Vec2 target = StageToLocal({lookX, lookY});
    if (target.y < -SIGHT_BELOW || target.y > SIGHT_ABOVE) {
        _lookTimer = 0;
        lookAngle = 0;
        _pupilsPosDest = {};
        return;
    }

    _lookTimer = LOOK_SECONDS;
    lookAngle = AngleOf(target);
    const float radians = QVMath::DegreesToRadians(lookAngle);
    // The angle runs clockwise but y points up, hence the minus. At 90 degrees a view radius of
    // (4.5, 2.5) gives (0, -2.5), straight down. Only the direction counts: a near point moves the
    // pupils as far as a distant one.
    _pupilsPosDest = engine::Vec2(std::cos(radians), -std::sin(radians)) * _viewRadius;
}

void Eyes::Update() {
    // Monster time drives both the blinking and the pupils, so they stop when it stops.
    _blink.Advance(Core::monsterTime);
    _eyeContainer->SetScaleY(_blink.openness());
    UpdatePupils(Core::monsterTime);
}

void Eyes::UpdatePupils(float time) {
    if (_lookTimer > 0) {
        _lookTimer -= time;
        // Clears the goal once, in the update in which the time runs out.
        if (_lookTimer <= 0) {
            _pupilsPosDest = {};
        }
    }
    const float step = time * PUPIL_SPEED;
    _pupils->SetPosition(QVMath::Merge(_pupils->x(), _pupilsPosDest.x, step),
                         QVMath::Merge(_pupils->y(), _pupilsPosDest.y, step));
}

void Eyes::SetShader(engine::Shader shader) {
    for (engine::Sprite* sprite : {_eyes.get(), _pupils.get(), _shines.get(), _lids.get()}) {
        sprite->SetShader(shader);
    }
}

} // namespace gulpo
