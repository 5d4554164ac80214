/*
 * Keeps the displayed number apart from the stored balance and lets it catch up in two ways.
 * DiamondCollected credits Stats at once and sends a pooled DiamondDummy across the game stage,
 * and CountArrivals adds one to the number when that copy is done. With autoUpdateBalance on,
 * WalkTowardBalance also closes whatever gap there is. Update does this before it moves the tab
 * and publishes the point at which the copies aim.
 */
#include "screens/hud/diamond_bar.h"

#include <algorithm>
#include <cstdlib>

#include "core/app/gulpo_main.h"
#include "core/math/qv_math.h"
#include "core/records/stats.h"
#include "core/sound/sound_player.h"
#include "core/text/defines.h"
#include "gameplay/core.h"
#include "gameplay/monsters/diamond.h"
#include "platform/device/screen.h"
#include "platform/runtime/time.h"
#include "platform/storage/number_format.h"
#include "platform/text/label.h"
#include "screens/hud/message_bar.h"
#include "ui/layout/f_spacer.h"

namespace gulpo {
namespace {

using engine::Screen;

constexpr float GAP = Defines::GUI_SPACING;
constexpr float TAB_OVERHANG = 120; // beyond the screen's edge, so that the tab's end never shows
constexpr float PARKING_X = 10000;

constexpr float SLIDES_PER_SECOND = 3;
constexpr float SHOW_TIME_PER_DIAMOND = 3;
constexpr int LONG_STRIDE = 5;

/// Diamonds in quick succession chime higher and higher.
constexpr double COMBO_TIME = 2;
constexpr int TOP_COMBO = 3;
constexpr float LOWEST_PITCH = 0.8f;
constexpr float HIGHEST_PITCH = 1.1f;

} // namespace

DiamondBar::DiamondBar() : _base(Add<FSpacer>(FSpacerType::Horizontal)), _bump(0.15f, 5) {
    _base->SetSpacing(2);

    _background = _base->AddStatic<engine::SliceSprite>("Bar", 10, 10, engine::Insets::All(10));
    _background->SetPosition(TAB_OVERHANG / 2, 3);
    _background->SetAlpha(0.2f);

    _diamond = _base->Add<engine::Sprite>("Diamond");
    _diamond->SetScale(DiamondDummy::COUNTER_SCALE);
    _diamond->SetY(2);

    _labelDiamonds = _base->Add<engine::Label>("Font_Score", "");
    _labelDiamonds->SetScale(0.5f);
    _labelDiamonds->SetY(2);
    _labelDiamonds->SetColor(Defines::textColor);

    SetX(PARKING_X);
    // Goes through PositionDiamondBalance, which also sets the _shownPosition that Slide and
    // PublishCollectPoint build on.
    ShowBalance(Stats::instance().diamondsBalance);
    ListenForUpdate(&DiamondBar::Update);
}

float DiamondBar::height() const {
    return _base->height();
}

void DiamondBar::ShowDiamond(float time, float delay) {
    // Both values replace what was left of an earlier call; times don't add up.
    _diamondProgressShowTime = time;
    _diamondProgressShowDelay = delay;
}

void DiamondBar::DiamondCollected(const Diamond& diamond) {
    ShowDiamond(SHOW_TIME_PER_DIAMOND, 0);

    Stats& stats = Stats::instance();
    ++stats.diamondsBalance;
    ++stats.diamondsCollectedGame;
    ++stats.diamondsCollectedTotal;

    DiamondDummy& dummy = _diamondDummies.GetObject();
    dummy.Reset(diamond.stagePos().x, diamond.stagePos().y, diamond.GetShadowRotation());
    GulpoMain::stageGame->AddChild(dummy);
    PlayCollectSound();
}

void DiamondBar::PlayCollectSound() {
    const double now = engine::Time::timeSinceStart();
    _collectCombo = now - _lastDiamondCollectedTime < COMBO_TIME ? std::min(_collectCombo + 1, TOP_COMBO) : 0;
    _lastDiamondCollectedTime = now;
    // Combos 0, 1, 2 and 3 give pitches of 0.8, 0.9, 1.0 and 1.1. Without the cast the
    // whole-number division would give 0 for the middle ones.
    const float pitch = QVMath::Lerp(LOWEST_PITCH, HIGHEST_PITCH, static_cast<float>(_collectCombo) / TOP_COMBO);
    SoundPlayer::instance().PlaySound("Diamond", pitch, 1);
}

void DiamondBar::PositionDiamondBalance() {
    _base->UpdatePositions();
    // The background's centre sits half the overhang to the right, so it sticks out by one gap on
    // the left and by a gap plus the overhang on the right.
    _background->SetSize(_base->width() + 2 * GAP + TAB_OVERHANG, _base->height());
    _shownPosition = {Screen::halfWidth() - _base->halfWidth() - GAP,
                      Screen::halfHeight() - _base->halfHeight() - 3 * GAP - Core::safeAreaTop};
    SetY(_shownPosition.y);
}

void DiamondBar::ShowBalance(int balance) {
    _displayedDiamondBalance = balance;
    _labelDiamonds->SetText("x" + engine::FormatGrouped(balance));
    PositionDiamondBalance();
}

void DiamondBar::Update() {
    CountArrivals();
    if (autoUpdateBalance) {
        WalkTowardBalance();
    }
    SetScale(_bump.Advance(Core::time));
    Slide();
    PublishCollectPoint();
}

void DiamondBar::CountArrivals() {
    // Walks backward so that taking an entry out leaves the indices still to come valid. The test
    // comes before the decrement, which ends the loop at 0 without using a wrapped index.
    for (std::size_t index = _diamondDummies.objects().size(); index-- > 0;) {
        if (DiamondDummy& dummy = *_diamondDummies.objects()[index]; dummy.IsDone()) {
            // Must come before PutObject, so that a pooled copy is off the stage and holds no
            // trail.
            dummy.Retire();
            _diamondDummies.PutObject(dummy);
            ShowBalance(_displayedDiamondBalance + 1);
            _bump.Start();
        }
    }
}

void DiamondBar::WalkTowardBalance() {
    const int missing = Stats::instance().diamondsBalance - _displayedDiamondBalance;
    if (missing != 0) {
        // A gap of 12 closes in steps of 5, 5, 1 and 1, one step per update. A gap of exactly 5
        // already goes by ones.
        const int stride = std::abs(missing) > LONG_STRIDE ? LONG_STRIDE : 1;
        ShowBalance(_displayedDiamondBalance + (missing > 0 ? stride : -stride));
    }
}

void DiamondBar::Slide() {
    const float step = SLIDES_PER_SECOND * Core::time;
    // The show time runs only once the delay is used up, so a delay doesn't shorten the stay. With
    // no show time left, the delay isn't counted at all.
    if (_diamondProgressShowTime <= 0) {
        _diamondProgress = QVMath::Merge(_diamondProgress, 1, step);
    } else if (_diamondProgressShowDelay > 0) {
        _diamondProgressShowDelay -= Core::time;
    } else {
        _diamondProgressShowTime -= Core::time;
        _diamondProgress = QVMath::Merge(_diamondProgress, 0, step);
    }
    // A message wants the same corner, and wins this tug of war.
    if (MessageBar::instance().IsMessageOpen()) {
        // The doubled step outweighs the single step toward 0 that may have been taken above.
        _diamondProgress = QVMath::Merge(_diamondProgress, 1, 2 * step);
    }
    SetX(_shownPosition.x + QVMath::EaseInOutBack(_diamondProgress) * (_base->width() + 5 * GAP));
    _base->SetVisible(_diamondProgress < 1);
}

/// The flying copies live on the game stage, which is scaled and has scrolled.
void DiamondBar::PublishCollectPoint() const {
    // Uses the tab's resting place instead of its present x, so copies aim at where the icon will
    // be even while the tab still slides.
    const engine::Vec2 icon = _shownPosition + _diamond->position();
    Core::diamondCollectX = Core::gameScaleInv * icon.x;
    Core::diamondCollectY = Core::gameScaleInv * (icon.y - Core::offset.y * Core::gameScaleInv);
}

} // namespace gulpo
