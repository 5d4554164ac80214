/*
 * Runs the carousel on one coordinate: the scroller's position is a place in the row, and the
 * row's x is its negative, which brings that place to the middle. Touches drag the scroller, and
 * each frame Update either glides to a chosen entry or, with no finger dragging, snaps to the
 * closest one. Both ways go through Select, which keeps the selection. A tap on the selected entry
 * leads to the purchase, which changes the balance and the trail and then emits TrailUnlocked.
 */
#include "screens/dialogs/trails/trail_selector.h"

#include <algorithm>
#include <cmath>

#include "core/app/gulpo_main.h"
#include "core/records/settings.h"
#include "core/records/stats.h"
#include "core/sound/sound_player.h"
#include "core/text/defines.h"
#include "gameplay/core.h"
#include "gameplay/trails/trail_data.h"
#include "platform/device/input.h"
#include "platform/math/smooth_damp.h"
#include "platform/runtime/time.h"
#include "screens/dialogs/common/dialog_yes_no.h"
#include "screens/dialogs/trails/price_view.h"
#include "screens/dialogs/trails/trail_preview.h"
#include "screens/dialogs/trails/trail_view.h"

namespace gulpo {
namespace {

using engine::Time;

// Seconds.
constexpr float GLIDE_TIME = 0.1f;
constexpr float SNAP_TIME = 0.25f;
// How long the random entry's label stays open after it is selected.
constexpr float RANDOM_LABEL_TIME = 10;
constexpr double MAX_TAP_TIME = 0.25;

// Points.
constexpr float ARRIVAL_DISTANCE = 0.1f;
constexpr float MAX_TAP_DISTANCE = 20;

} // namespace

TrailSelector::TrailSelector()
    : FSpacer(FSpacerType::Horizontal), _randomTrail(TrailData::GetTrailInfoForRandomTrail()) {
    SetSpacing(4 * Defines::GUI_SPACING);
    const TrailData& trails = TrailData::instance();
    // The random entry is offered only if there is more than one trail to draw from. It comes
    // first, so trail 0 then sits at index 1. The count is taken once, when the carousel is built.
    if (trails.CountUnlockedTrails() > 1) {
        AddEntry(_randomTrail);
    }
    for (int i = 0; i < trails.GetTrailCount(); ++i) {
        AddEntry(trails.GetTrailInfo(i));
    }
    UpdatePositions();
    // The limits come from the laid out width, so this has to follow UpdatePositions.
    _scroller = engine::Scroller(0, -halfWidth(), halfWidth());

    EnableSingleTouch();
    ListenForUpdate(&TrailSelector::Update);
}

void TrailSelector::AddEntry(TrailInfo& trailInfo) {
    // The view keeps a reference to `trailInfo`, which must outlive it. Its index is the number of
    // views before it, so it matches the place in `_trailViews`, and MoveBy counts on that.
    const float size = engine::GetElement(TrailPreview::BACKGROUND_ELEMENT).sourceSize.x * Defines::trailSelectorScale;
    _trailViews.push_back(Add<TrailView>(trailInfo, size, static_cast<int>(_trailViews.size())));
}

void TrailSelector::HandleAddedToStage() {
    _currentSnapSpeed = 0;
    _isMoving = false;
    if (Settings::instance().randomizeTrail) {
        SelectTrail(_randomTrail.trailId);
        // Selecting the random entry has just started its label's time. This cancels it, so the
        // label stays shut when the carousel appears.
        _keepRandomLabelOpenTime = -1;
    } else {
        SelectTrail(TrailData::instance().GetActiveTrail());
    }
    _scroller.Update();
    // Puts the row in place at once, without waiting for the next Update.
    SetX(-_scroller.pos());
}

const TrailInfo* TrailSelector::selectedTrail() const {
    return _selectedView ? &_selectedView->trailInfo() : nullptr;
}

TrailView* TrailSelector::FindTrailView(std::string_view trailId) const {
    const auto found =
        std::ranges::find_if(_trailViews, [trailId](const auto& view) { return view->trailInfo().trailId == trailId; });
    return found != _trailViews.end() ? found->get() : nullptr;
}

TrailView& TrailSelector::FindClosestTrailView() const {
    // A view's x plus the row's x is its distance from the middle: a view at 300 in a row at -280
    // is 20 away. The result is dereferenced, so the row needs at least one entry. On a tie the
    // earlier entry wins.
    return **std::ranges::min_element(_trailViews, {}, [this](const auto& view) { return std::abs(view->x() + x()); });
}

void TrailSelector::SelectTrail(std::string_view trailId) {
    if (TrailView* view = FindTrailView(trailId)) {
        SelectTrail(*view);
    }
}

void TrailSelector::SelectTrail(TrailView& trailView) {
    _scroller.SetPos(trailView.x());
    Select(trailView);
}

void TrailSelector::Select(TrailView& trailView) {
    _selectedView = &trailView;
    trailView.MoveToFront();
    if (trailView.isRandom()) {
        // Each selection of the random entry starts its time over.
        _keepRandomLabelOpenTime = RANDOM_LABEL_TIME;
    }
}

void TrailSelector::MoveToTrail(TrailView& trailView) {
    _isMoving = true;
    _scrollerDestX = trailView.x();
    // The entry is selected before the row arrives, so quick presses of an arrow add up: two
    // presses from entry 3 lead to entry 5.
    Select(trailView);
}

void TrailSelector::MoveToTrail(const TrailInfo& trailInfo) {
    if (TrailView* view = FindTrailView(trailInfo.trailId)) {
        MoveToTrail(*view);
    }
}

void TrailSelector::MoveBy(int entries) {
    // Without a selection the index is -1, which fails the range test just as a step past an end
    // does. From the last of 12 entries, 11 + 1 gives 12 and nothing moves.
    const int idx = _selectedView ? _selectedView->idx + entries : -1;
    if (idx >= 0 && idx < std::ssize(_trailViews)) {
        MoveToTrail(*_trailViews[idx]);
    }
}

void TrailSelector::Update() {
    _scroller.Update();
    if (_isMoving) {
        ScrollToward(_scrollerDestX, GLIDE_TIME);
    }
    // The row moves before the snap, because FindClosestTrailView measures from the row's x.
    SetX(-_scroller.pos());
    if (!_isMoving) {
        SnapToClosestTrail();
    }
    OpenSelectedPriceTag();
}

void TrailSelector::SnapToClosestTrail() {
    if (_scroller.isDragging()) {
        return;
    }
    TrailView& closest = FindClosestTrailView();
    // Once the row rests exactly on the selected entry, nothing more is done. Otherwise Select
    // would start the random label's time over each frame and the label would never close.
    if (_scroller.pos() != closest.x() || _selectedView != &closest) {
        Select(closest);
        ScrollToward(closest.x(), SNAP_TIME);
    }
}

void TrailSelector::ScrollToward(float pos, float smoothTime) {
    // SmoothDamp keeps its speed in `_currentSnapSpeed` from one frame to the next, so a glide
    // that turns into a snap carries on smoothly.
    _scroller.SetPos(engine::SmoothDamp(_scroller.pos(), pos, _currentSnapSpeed, smoothTime, engine::NO_SPEED_LIMIT,
                                        Time::deltaTime()));
    // Damping only creeps closer, so the last bit is jumped. This ends the glide and makes the
    // exact comparison in SnapToClosestTrail come true.
    if (std::abs(_scroller.pos() - pos) < ARRIVAL_DISTANCE) {
        _scroller.SetPos(pos);
        _isMoving = false;
    }
}

void TrailSelector::OpenSelectedPriceTag() {
    if (!_selectedView || _selectedView->trailInfo().unlocked) {
        return;
    }
    if (_selectedView->isRandom()) {
        // The time runs only while the random entry is selected. Once it is up, Open is no longer
        // called and the label folds by itself.
        _keepRandomLabelOpenTime -= Core::time;
        if (_keepRandomLabelOpenTime <= 0) {
            return;
        }
    }
    if (PriceView* priceView = _selectedView->priceView()) {
        priceView->Open();
    }
}

bool TrailSelector::Inside(const engine::Touch& touch) const {
    return std::abs(GlobalToLocal(touch.position).y) <= halfHeight();
}

bool TrailSelector::HandleSingleTouchBegan(const engine::Touch& touch) {
    if (isInert() || !Inside(touch)) {
        return false;
    }
    // A finger stops the glide, or Update would keep pulling the row against the drag.
    _isMoving = false;
    _scroller.BeginDrag(touch.position.x);
    _touchStartPos = touch.position;
    _touchStartTime = Time::timeSinceStart();
    return true;
}

void TrailSelector::HandleSingleTouchMoved(const engine::Touch& touch) {
    if (Inside(touch)) {
        _scroller.UpdateDrag(touch.position.x);
    } else {
        _scroller.EndDrag(touch.position.x);
    }
}

void TrailSelector::HandleSingleTouchEnded(const engine::Touch& touch) {
    _scroller.EndDrag(touch.position.x);
    // Both limits must hold. A touch of 0.2 seconds that ends 12 points from its start is a tap,
    // but one held still for 0.3 seconds is not. The distance is from start to end, however far
    // the finger went between.
    const bool isTap = Time::timeSinceStart() - _touchStartTime < MAX_TAP_TIME &&
                       glm::distance(touch.position, _touchStartPos) < MAX_TAP_DISTANCE;
    if (isTap && !isInert()) {
        HandleTap(touch.position);
    }
}

void TrailSelector::HandleTap(engine::Vec2 screenPoint) {
    const auto found = std::ranges::find_if(_trailViews, [&](const auto& view) { return view->Contains(screenPoint); });
    if (found == _trailViews.end()) {
        return;
    }
    TrailView& tapped = **found;
    // The first tap only brings an entry to the middle. It takes a tap on the entry that is
    // already selected to buy it, and the random entry cannot be bought.
    if (&tapped != _selectedView) {
        SoundPlayer::instance().PlaySound("Button");
        MoveToTrail(tapped);
    } else if (!tapped.isRandom()) {
        SoundPlayer::instance().PlaySound("Button");
        BuySelectedTrail();
    }
}

void TrailSelector::BuySelectedTrail() {
    if (!_selectedView) {
        return;
    }
    const TrailInfo& trail = _selectedView->trailInfo();
    if (trail.unlocked) {
        if (_selectedView->IsSharable() && SharePressed.hasSubscribers()) {
            _selectedView->RemovePriceView();
            SharePressed.Emit();
        }
        return;
    }
    if (!trail.unlockable) {
        return;
    }

    Stats& stats = Stats::instance();
    // A balance equal to the price is enough: 50 diamonds buy a trail for 50 and leave 0.
    if (trail.price > stats.diamondsBalance) {
        ShowNotice();
        return;
    }
    stats.diamondsBalance -= trail.price;
    stats.ignoredUnlockButtons = 0;
    Stats::Save();
    // Unlock marks and saves the trail before the signal goes out, so a listener that counts the
    // unlocked trails gets the new number.
    _selectedView->Unlock();
    TrailUnlocked.Emit();
    SoundPlayer::instance().PlaySoundDelayed("Trail", SoundPlayer::TRAIL_SOUND_DELAY);
}

// The notice has no backdrop, so the trail behind it can be tapped again.
void TrailSelector::ShowNotice() {
    // The pointer is weak, so it does not keep a closed notice alive. While one still exists
    // further taps add no second, and once it is destroyed a new one can come up.
    if (!_notice.expired()) {
        return;
    }
    const auto notice = DialogYesNo::CreateNotEnoughDiamonds("DIAMONDS_TEXT");
    notice->SetDarkenBackground(false);
    ShowDialogIn(*GulpoMain::stageClippedGui, notice);
    _notice = notice;
}

void TrailSelector::DismissNotice() {
    if (const auto notice = _notice.lock()) {
        notice->Hide(DialogAnimations::SlideUp);
    }
}

} // namespace gulpo
