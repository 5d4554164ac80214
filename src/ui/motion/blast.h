#pragma once

#include "ui/sprites/circle.h"

namespace gulpo {

/// A ring of light that spreads and fades. `Reset` it, set how far it goes, and update it until it is obsolete.
class Blast final : public Circle {
public:
    float progress = 0;
    bool obsolete = false;
    float radiusEnd = 0;
    float speed = 0; // progress per second

    Blast();

    void Reset();
    void Update(float time);
};

} // namespace gulpo
