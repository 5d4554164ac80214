#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "gameplay/trails/trail_info.h"
#include "platform/runtime/signal.h"
#include "platform/scene/scroller.h"
#include "ui/layout/f_spacer.h"

namespace gulpo {

class Dialog;
class TrailView;

/// The carousel of trails. The finger drags it, and the entry in the middle is the selected one. A tap glides to an
/// entry, and another tap buys it.
class TrailSelector final : public FSpacer {
public:
    using TrailSelectorEventHandler = engine::Signal<>;

    TrailSelectorEventHandler SharePressed;
    TrailSelectorEventHandler TrailUnlocked;

    TrailSelector();

    /// Null while nothing is selected.
    const TrailInfo* selectedTrail() const;
    bool isMoving() const { return _isMoving; }

    /// These jump. An id without an entry is ignored.
    void SelectTrail(std::string_view trailId);
    void SelectTrail(TrailView& trailView);

    /// These glide, and stop at the ends of the row.
    void MoveToTrail(TrailView& trailView);
    void MoveToTrail(const TrailInfo& trailInfo);
    void MoveToPrevTrail() { MoveBy(-1); }
    void MoveToNextTrail() { MoveBy(1); }

    TrailView& FindClosestTrailView() const;
    void SnapToClosestTrail();
    void BuySelectedTrail();

    /// Sends the not-enough-diamonds notice away, if it is up.
    void DismissNotice();

    /// Whether the touch is at the height of the row.
    bool Inside(const engine::Touch& touch) const;

    bool HandleSingleTouchBegan(const engine::Touch& touch) override;
    void HandleSingleTouchMoved(const engine::Touch& touch) override;
    void HandleSingleTouchEnded(const engine::Touch& touch) override;
    void HandleSingleTouchCanceled(const engine::Touch& touch) override { HandleSingleTouchEnded(touch); }

protected:
    void HandleAddedToStage() override;

private:
    void AddEntry(TrailInfo& trailInfo);
    TrailView* FindTrailView(std::string_view trailId) const;
    void Select(TrailView& trailView);
    void MoveBy(int entries);
    void Update();
    void ScrollToward(float pos, float smoothTime);
    void OpenSelectedPriceTag();
    void HandleTap(engine::Vec2 screenPoint);
    void ShowNotice();

    TrailInfo _randomTrail;
    std::vector<std::shared_ptr<TrailView>> _trailViews;
    TrailView* _selectedView = nullptr;
    float _keepRandomLabelOpenTime = 0;
    std::weak_ptr<Dialog> _notice;

    engine::Scroller _scroller{0, 0, 0};
    float _scrollerDestX = 0;
    float _currentSnapSpeed = 0;
    bool _isMoving = false; // gliding to `_scrollerDestX`

    engine::Vec2 _touchStartPos{0};
    double _touchStartTime = 0;
};

} // namespace gulpo
