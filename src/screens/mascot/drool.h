#pragma once

#include "ui/motion/gravity_sprite.h"

namespace gulpo {

/// A drop of drool that swells on the mascot's lip and then falls.
class Drop final : public engine::Sprite {
public:
    /// It is out of sight, and free for a `Reset`.
    bool obsolete = true;

    /// `size` is its scale when fully grown.
    explicit Drop(float size);

    void Reset(float x, float y);
    void Update(float time);

private:
    float _size;
    float _progress = 0; // of the swelling
    float _velocity = 0;
};

/// A drop that the tongue flings off. It flies round end first.
class DropLick final : public GravitySprite {
public:
    DropLick();

protected:
    void Update() override;
};

} // namespace gulpo
