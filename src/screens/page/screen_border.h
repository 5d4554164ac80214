#pragma once

#include "platform/math/color.h"
#include "platform/scene/container.h"

namespace gulpo {

/// The red glow round the edge of the screen that pulses when a run has been lost.
class ScreenBorder final : public engine::Container {
public:
    ScreenBorder();

    void SetBorderColor(const engine::Color& color, float alpha);

    void Show() { SetVisible(true); }
    void Hide();

    /// Each pulse goes on from where the last one stopped.
    void Pulse(float time);

private:
    void CreateBorder();

    float _borderProgress = 0; // pulses
};

} // namespace gulpo
