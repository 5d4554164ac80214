#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "platform/runtime/signal.h"
#include "platform/scene/scroller.h"
#include "platform/widgets/widget.h"

namespace engine {

/// A column of rows behind a window, which the finger drags when they do not all fit.
class ScrollList final : public Widget {
public:
    static constexpr float ROW_GAP = 4;

    explicit ScrollList(Vec2 size);

    /// Replaces the rows, and scrolls to the first.
    void SetRows(std::vector<std::shared_ptr<Widget>> rows);

    /// With the row's index, for a touch that did not drag.
    Signal<std::size_t> RowTapped;

    bool HandleSingleTouchBegan(const Touch& touch) override;
    void HandleSingleTouchMoved(const Touch& touch) override;
    void HandleSingleTouchEnded(const Touch& touch) override;
    void HandleSingleTouchCanceled(const Touch& touch) override;

private:
    void Scroll();
    void PlaceRows();
    float overflow() const { return -_scroller.minBound(); }

    std::shared_ptr<Widget> _window;
    std::shared_ptr<SliceSprite> _thumb;
    std::vector<std::shared_ptr<Widget>> _rows;
    Scroller _scroller{0, 0, 0};
    std::optional<Vec2> _tapPosition; // until the finger has dragged
};

} // namespace engine
