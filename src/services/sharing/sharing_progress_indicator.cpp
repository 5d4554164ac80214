/*
 * Builds a dark button as large as the screen and a spinner, and on each update passes the
 * container's own alpha on to both. Whoever shows or hides it has only that one value to change,
 * as `SocialManager` does with a tween.
 */
#include "services/sharing/sharing_progress_indicator.h"

#include "gameplay/core.h"
#include "platform/device/screen.h"

namespace gulpo {
namespace {

constexpr float BACKDROP_ALPHA = 0.75f;
constexpr float SPIN_SPEED = 100; // degrees per second

} // namespace

SharingProgressIndicator::SharingProgressIndicator()
    : _button(Add<engine::Button>("Blank")), _progressIndicator(Add<engine::Sprite>("Progress")) {
    engine::Sprite& backdrop = _button->sprite();
    backdrop.SetColor(engine::BLACK);
    backdrop.SetAlpha(BACKDROP_ALPHA);
    backdrop.SetSize(engine::Screen::width(), engine::Screen::height());
    _button->ExpandHitRect(engine::Screen::width());

    SetAlpha(0);
    ListenForUpdate(&SharingProgressIndicator::HandleUpdate);
}

void SharingProgressIndicator::HandleUpdate() {
    // Scaled so that the backdrop keeps its share during a fade: half-way, at 0.5, it gets 0.375.
    _button->SetAlpha(BACKDROP_ALPHA * alpha());
    _progressIndicator->SetAlpha(alpha());
    _progressIndicatorProgress += SPIN_SPEED * Core::time;
    _progressIndicator->SetRotation(_progressIndicatorProgress);
}

} // namespace gulpo
