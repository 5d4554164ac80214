/*
 * Gives a button its press feedback and lets it stretch around wide content. An update handler
 * reads the touch state each frame and applies one scale to the picture, the label and the
 * content, so they shrink together. Widening replaces the picture with a nine-slice, which the
 * same handler scales from then on.
 */
#include "ui/buttons/elastic_button.h"

#include "core/math/qv_math.h"
#include "core/sound/sound_player.h"
#include "gameplay/core.h"
#include "platform/runtime/time.h"
#include "platform/text/label.h"

namespace gulpo {
namespace {

constexpr float PRESSED_SCALE = 0.9f;
constexpr float SCALE_STEP = 5 * engine::Time::FIXED_DELTA_TIME;

} // namespace

ElasticButton::ElasticButton(std::string_view elementName, float innerPadding)
    : Button(elementName), innerPaddingWhenScaled(innerPadding) {
    ListenForUpdate(&ElasticButton::HandleUpdateScale);
}

void ElasticButton::HandleUpdateScale() {
    if (!scaleOnPress) {
        return;
    }
    const bool isDown = isTouchDown();
    downTime = isDown ? downTime + Core::time : 0;
    if (isDown && !_soundPlayed) {
        SoundPlayer::instance().PlaySound("Button");
    }
    // Remembers the touch so that a held press clicks once; letting go arms the next click.
    _soundPlayed = isDown;

    // One step from the button's own scale, which a press leaves alone: so the picture snaps instead of easing.
    const float pictureScale = QVMath::Merge(scale(), isDown ? PRESSED_SCALE : 1, SCALE_STEP);
    (_sliceSprite ? *_sliceSprite : sprite()).SetScale(pictureScale);
    if (label()) {
        label()->SetScale(pictureScale);
    }
    if (content) {
        content->SetScale(pictureScale);
    }
}

bool ElasticButton::IsTooNarrowFor(float contentWidth) const {
    // With a width of 100 and a padding of 10, content of 80 still fits and content of 85 does
    // not.
    return sprite().width() < contentWidth + 2 * innerPaddingWhenScaled;
}

void ElasticButton::WidenFor(float contentWidth, const engine::Insets& insets) {
    if (_sliceSprite) {
        _sliceSprite->RemoveFromContainer();
    }
    const float width = contentWidth + 2 * innerPaddingWhenScaled;
    _sliceSprite = Add<engine::SliceSprite>(sprite().element(), width, sprite().height(), insets);
    _sliceSprite->MoveToBack();

    sprite().MoveToBack();
    sprite().SetAlpha(0);
    sprite().SetWidth(width);
    // The touch area follows the widened picture.
    SetHitRect(_sliceSprite->textureRect());
}

} // namespace gulpo
