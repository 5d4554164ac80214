#pragma once

#include <memory>

#include "platform/scene/slice_sprite.h"
#include "ui/layout/f_spacer.h"

namespace gulpo {

class QVLabel;

/// A bar chart of the recent scores, with a band for each rank. A finger on it reads off the score beneath it.
class ScoresGraph final : public FSpacer {
public:
    /// The thickness of the axes.
    static constexpr float lineWidth = 2;

    /// The width shrinks to a whole number of points for each score.
    ScoresGraph(float graphWidth, float graphHeight);

    /// Nothing for a slot that has no score.
    void UpdateScorePopup(int idx);

    bool HandleSingleTouchBegan(const engine::Touch& touch) override;
    void HandleSingleTouchMoved(const engine::Touch& touch) override;
    void HandleSingleTouchEnded(const engine::Touch& /*touch*/) override { _touched = false; }
    void HandleSingleTouchCanceled(const engine::Touch& /*touch*/) override { _touched = false; }

private:
    /// A filled rectangle; `area` is measured from the graph's bottom left corner.
    std::shared_ptr<engine::Sprite> AddBlock(const engine::Rect& area, const engine::Color& color);
    void AddBands(int count);
    void AddBars(int topScore);
    void AddMedal(const engine::Rect& bar, int rank);
    void AddAxes(int topScore);
    void AddScorePopup();
    void Update();

    engine::Vec2 corner() const { return {-halfWidth(), -halfHeight()}; }

    float _barWidth = 0;
    bool _hasBars = false;
    bool _touched = false;
    engine::Vec2 _touchPos{0}; // from the bottom left corner

    std::shared_ptr<engine::Container> _scorePopup;
    std::shared_ptr<engine::SliceSprite> _scoreBackground;
    std::shared_ptr<QVLabel> _scoreLabel;
};

} // namespace gulpo
