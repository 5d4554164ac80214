/*
 * Turns a lock into a price tag, driven by one number, `_progress`, that runs between -1 and 1.
 * Update moves it toward its destination and then sets the destination back to closed, so Open has
 * to be called every frame to keep the tag open. Unfold translates the number into the places,
 * alphas and width of the parts. It relies on the coin's open place, which LayOut must have stored
 * before.
 */
#include "screens/dialogs/trails/price_view.h"

#include <algorithm>

#include "core/math/qv_math.h"
#include "core/text/defines.h"
#include "core/text/text_manager.h"
#include "core/utility/qv_utils.h"
#include "gameplay/core.h"
#include "gameplay/trails/trail_data.h"
#include "ui/text/qv_label.h"

namespace gulpo {
namespace {

constexpr float GAP = Defines::GUI_SPACING;
constexpr float UNFOLD_SPEED = 5;

} // namespace

PriceView::PriceView(int price, bool showLock)
    : FSpacer(FSpacerType::Horizontal),
      _background(AddStatic<engine::SliceSprite>("Price", 10, 10, engine::Insets::All(10))),
      _showLock(showLock) {
    SetMargins(GAP, GAP, GAP, GAP);
    if (price == TrailData::RANDOM_TRAIL_PRICE) {
        AddCaption(Text("RANDOM"));
    } else if (price == TrailData::ACHIEVEMENT_PRICE) {
        AddCaption("???");
    } else {
        AddDiamondsPrice(price);
    }
    _labelPrice->SetColor(engine::BLACK);

    _lock = AddStatic<engine::Sprite>("Lock");
    _lock->SetScale(0.8f);
    _lock->SetY(2);

    Unfold();
    ListenForUpdate(&PriceView::Update);
}

void PriceView::AddDiamondsPrice(int price) {
    SetSpacing(GAP / 2);
    _coin = Add<engine::Sprite>("Diamond");
    _coin->SetScale(0.35f);
    _labelPrice = Add<QVLabel>(Defines::font, QVUtils::GetFormattedValue(price), Defines::textFontSize);
    LayOut(0);
}

void PriceView::AddCaption(std::string_view text) {
    // A caption has no diamond, but LayOut and Unfold use `_coin` without asking, so a sprite of
    // scale 0 fills its place.
    _coin = Add<engine::Sprite>("Empty");
    _coin->SetScale(0);
    _labelPrice = Add<QVLabel>(Defines::font, text, Defines::textFontSizeSmall);
    _labelPrice->SetY(-1);
    LayOut(2 * GAP);
}

void PriceView::LayOut(float extraHeight) {
    UpdatePositions();
    // Unfold moves the coin about, so its open place is read right after the layout. A change of
    // the label's text needs LayOut again.
    _coinX = _coin->x();
    _background->SetSize(width(), height() + extraHeight);
}

void PriceView::MakeShareButton() {
    isShareButton = true;
    _showLock = false;
    _labelPrice->SetText(Text("SHARE"));
    _labelPrice->SetY(-2);
    _coin->SetScaleX(0);
    LayOut(2 * GAP);

    // Update uses up these two seconds before it moves `_progress`. The 0 set below differs from
    // both destinations, so the wait runs down whether or not the tag is asked to open.
    _openDelay = 2;
    _progress = 0;
    Unfold();
    Open();
}

float PriceView::openness() const {
    // The stretch from -1 to 0 reads as folded up, so a tag that starts from -1 shows nothing
    // until it passes 0.
    return std::clamp(_progress, 0.0f, 1.0f);
}

void PriceView::Update() {
    if (_progress != _progressDest) {
        if (_openDelay > 0) {
            _openDelay -= Core::time;
        } else {
            _progress = QVMath::Merge(_progress, _progressDest, UNFOLD_SPEED * Core::time);
        }
        Unfold();
    }
    _progressDest = CLOSED;
}

// The lock slides aside and turns into the diamond, and the label appears once the tag is wide enough.
void PriceView::Unfold() {
    // At 0.75 the lock has an alpha of 0.25, the diamond 0.75 and the label 0.5, on a background
    // of three quarters of its width. Up to half open the label's alpha is 0 or less.
    const float amount = openness();
    _lock->SetX(_coinX * amount);
    _lock->SetAlpha(_showLock ? 1 - amount : 0);
    _coin->SetX(_coinX * amount);
    _coin->SetAlpha(amount);
    _labelPrice->SetAlpha(2 * amount - 1);
    _background->SetScaleX(amount);
}

} // namespace gulpo
