#pragma once

#include <memory>
#include <string>

#include "platform/runtime/process_state.h"
#include "ui/layout/f_spacer.h"

namespace gulpo {

class Drop;
class JawBottom;
class JawTop;
class MonsterEyes;
class Throat;

enum class MonsterStates { Closed, Opening, Closing, Open };

/// The mascot, whose face fills the screen. Its jaws part to reveal a run, and slam shut over the end of it. Its origin
/// is where they meet.
class Monster final : public FSpacer {
public:
    /// In points.
    static constexpr float shakeAmount = 3;

    static Monster& instance() { return engine::Singleton<Monster>::Get(); }

    /// `Core::monsterMouthY` must be set.
    Monster();

    /// The game page calls this every frame.
    void Update(float time);

    void Open();

    /// With the logo it is the game's entrance, after a pause. Without, it has eaten the player, and licks its lips.
    void Close(bool showLogo);

    MonsterStates state() const { return _state; }
    void SetState(MonsterStates state) { _state = state; }

    /// These fade the logo in and out. `ShowLogo` leaves one alone that is there already.
    void PrepSharing();
    void StopSharing();
    void ShowLogo();

    void OnLanguageChanged(const std::string& language);

    /// Shakes around where it stands now.
    void Shake(float time);
    void LookAhead();

    void SetOriginX(float x) { _origin.x = x; }
    void SetOriginY(float y) { _origin.y = y; }

    /// How far each jaw has bobbed away from the other, for whatever rides on one.
    float jawsOffset() const { return _jawsOffset; }

    /// Seconds until it says how good that was.
    float nomfTimer() const { return _nomfTimer; }

    /// Heights on the screen: under the logo, between the logo and the eyes, and on the chin.
    float logoBottomY() const;
    float extraButtonY() const;
    float tapToContinueY() const;

private:
    void AddUpperJaw(float width);
    void AddLowerJaw(float width);
    void AddLogo();
    void AddWrinkle();

    void UpdateClosing(float time);
    void UpdateOpening(float time);
    void UpdateClosed(float time);
    void UpdateDrool(float time);
    void UpdateShake(float time);
    void AdvanceOpenClose(float time);
    void Slam();

    /// 0 is shut, and at 1 both jaws are off the screen.
    void PartJaws(float amount);

    std::shared_ptr<Throat> _throat;
    std::shared_ptr<engine::Container> _jaw_top_container;
    std::shared_ptr<engine::Container> _jaw_bottom_container;
    std::shared_ptr<JawTop> _jaw_top;
    std::shared_ptr<JawBottom> _jaw_bottom;
    std::shared_ptr<MonsterEyes> _eyes;
    std::shared_ptr<engine::Sprite> _logo;
    std::shared_ptr<Drop> _drop;

    MonsterStates _state = MonsterStates::Closed;
    float _openCloseProgress = 0;
    float _openCloseProgressDelay = 0;
    bool _showGameResult = false;
    float _nomfTimer = 0;

    float _jawsProgress = 0; // radians
    float _jawsOffset = 0;
    float _shakeTime = 0;
    engine::Vec2 _origin;
};

} // namespace gulpo
