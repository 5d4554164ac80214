/*
 * Shows a column of rows through a clipped window and draws a thin thumb beside it. SetRows
 * measures the column and derives how far it may scroll; from then on the scroller's position
 * decides where rows and thumb stand. Touches feed the scroller, and one that hardly moves ends as
 * a tap on a row. Y points up from the list's centre, so the position turns negative as later rows
 * come into view.
 */
#include "platform/widgets/scroll_list.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/device/input.h"
#include "platform/device/screen.h"
#include "platform/render/batch.h"

namespace engine {
namespace {

constexpr float TAP_SLACK = 6;
constexpr float THUMB_WIDTH = 4;
constexpr float THUMB_MARGIN = 2;
constexpr float MIN_THUMB_HEIGHT = 24;

/// Draws only what lies within its bounds.
class ClippedWidget final : public Widget {
public:
    using Widget::Widget;

    void Draw(const Canvas& canvas) override {
        const Rect onScreen = TransformBounds(canvas.transform, bounds());
        // The clip is in fractions of a screen whose origin is its centre: on a width of 400, x =
        // -100 becomes 0.25.
        const Vec2 low = glm::clamp(onScreen.bottomLeft() / Screen::size() + 0.5f, 0.0f, 1.0f);
        const Vec2 high = glm::clamp(onScreen.topRight() / Screen::size() + 0.5f, 0.0f, 1.0f);
        const Rect outerClip = canvas.batch.clip();
        canvas.batch.SetClip({low.x, low.y, high.x - low.x, high.y - low.y});
        Widget::Draw(canvas);
        canvas.batch.SetClip(outerClip);
    }
};

} // namespace

ScrollList::ScrollList(Vec2 size)
    : Widget(size),
      _window(Add<ClippedWidget>(size)),
      _thumb(AddPill({THUMB_WIDTH, MIN_THUMB_HEIGHT}, theme().faintTextColor)) {
    _thumb->SetX(bounds().right() + THUMB_MARGIN + THUMB_WIDTH / 2);
    _thumb->SetVisible(false);
    EnableSingleTouch();
    ListenForUpdate(&ScrollList::Scroll);
}

void ScrollList::SetRows(std::vector<std::shared_ptr<Widget>> rows) {
    _window->RemoveAllChildren();
    _rows = std::move(rows);
    // Counts one gap less than there are rows. Without rows the length is -4, which still leaves
    // no overflow.
    float length = -ROW_GAP;
    for (const auto& row : _rows) {
        _window->AddChild(row);
        length += row->height() + ROW_GAP;
    }
    _scroller = Scroller(0, std::min(height() - length, 0.0f), 0);
    _thumb->SetVisible(overflow() > 0);
    // The thumb's share of the height is the window's share of the column: 200 high with 200
    // hidden gives 100.
    _thumb->SetHeight(std::max(height() * height() / (height() + overflow()), MIN_THUMB_HEIGHT) / _thumb->scale());
    PlaceRows();
}

void ScrollList::Scroll() {
    if (overflow() > 0) {
        _scroller.Update();
        PlaceRows();
        const float scrolled = std::clamp(-_scroller.pos() / overflow(), 0.0f, 1.0f);
        _thumb->SetY((0.5f - scrolled) * (height() - _thumb->height()));
    }
}

void ScrollList::PlaceRows() {
    float top = bounds().top() - _scroller.pos();
    for (const auto& row : _rows) {
        row->SetY(top - row->height() / 2);
        // Hides a row once it is fully outside: for heights 200 and 36, when the centres are 118
        // apart.
        row->SetVisible(std::abs(row->y()) < (height() + row->height()) / 2);
        top -= row->height() + ROW_GAP;
    }
}

bool ScrollList::HandleSingleTouchBegan(const Touch& touch) {
    const Vec2 finger = GlobalToLocal(touch.position);
    if (isInert() || !bounds().Contains(finger)) {
        return false;
    }
    _tapPosition = finger;
    _scroller.BeginDrag(finger.y);
    return true;
}

void ScrollList::HandleSingleTouchMoved(const Touch& touch) {
    const Vec2 finger = GlobalToLocal(touch.position);
    _scroller.UpdateDrag(finger.y);
    // Once the finger has strayed, coming back does not restore the tap.
    if (_tapPosition && glm::distance(finger, *_tapPosition) > TAP_SLACK) {
        _tapPosition.reset();
    }
}

void ScrollList::HandleSingleTouchEnded(const Touch& touch) {
    _scroller.EndDrag(GlobalToLocal(touch.position).y);
    if (!_tapPosition || isInert()) {
        return;
    }
    // Looks where the touch began, not where it ended; a touch on a gap finds no row.
    const auto tapped = std::ranges::find_if(
        _rows, [this](const auto& row) { return row->bounds().Moved(row->position()).Contains(*_tapPosition); });
    if (tapped != _rows.end()) {
        RowTapped.Emit(static_cast<std::size_t>(tapped - _rows.begin()));
    }
}

void ScrollList::HandleSingleTouchCanceled(const Touch& touch) {
    _scroller.EndDrag(GlobalToLocal(touch.position).y);
}

} // namespace engine
