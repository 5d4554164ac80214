#pragma once

#include "platform/scene/sprite.h"

namespace gulpo {

/// A splatter on the track. It spreads for half a second, and then slowly fades.
class BloodSplatter final : public engine::Sprite {
public:
    float startSize = 0;
    float endSize = 0;

    /// It has left the screen.
    bool obsolete = false;

    /// The colour of the player's choice. For the rainbow it follows from the place, so it is the same in every run.
    static engine::Color ColorAt(engine::Vec2 position);

    BloodSplatter();

    /// Its picture; see `Splatter::type`.
    int type() const { return _type; }
    void SetType(int type);

    void Reset();

    /// Skips the spreading.
    void Finish();
    void Update(float time);

private:
    float _progress = 0;
    int _type;
};

} // namespace gulpo
