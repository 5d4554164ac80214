/*
 * Draws the recent scores as bars over striped bands, with medals on the bars that earned one, and
 * shows the score under the finger in a popup. The constructor settles the bar width and the top
 * score first, because all later parts are measured by them, and then adds the parts from back to
 * front. Touches only record a position; Update turns it into a slot on each call and grows or
 * shrinks the popup.
 */
#include "screens/dialogs/stats/scores_graph.h"

#include <algorithm>
#include <cmath>

#include "core/math/qv_math.h"
#include "core/records/stats.h"
#include "core/text/defines.h"
#include "core/utility/qv_utils.h"
#include "gameplay/core.h"
#include "platform/device/input.h"
#include "screens/hud/medal.h"
#include "ui/text/qv_label.h"

namespace gulpo {
namespace {

constexpr float GAP = Defines::GUI_SPACING;
constexpr int SCORE_PER_BAND = 250;
constexpr int MAX_BANDS = 15;
constexpr int BANDS_WITHOUT_SCORES = 2;
constexpr float BAR_GAP = 2; // left of each bar, and below and above it
constexpr float MEDAL_SCALE = 0.4f;
constexpr float POPUP_HEIGHT = 50; // above the finger, which would hide it

// The number of bands sets the scale of the whole graph, as its top is worth bands ×
// SCORE_PER_BAND.
int CountBands(const Stats& stats) {
    if (stats.recentScoreIdx == 0) {
        return BANDS_WITHOUT_SCORES;
    }
    // The lower limit of 1 guarantees at least one band, so the top score is never zero; the upper
    // one stops at 15 bands.
    const int best = std::clamp(std::ranges::max(stats.recentScores), 1, MAX_BANDS * SCORE_PER_BAND);
    // Rounds up: a best score of 250 needs one band, 251 needs two.
    return (best + SCORE_PER_BAND - 1) / SCORE_PER_BAND;
}

} // namespace

ScoresGraph::ScoresGraph(float graphWidth, float graphHeight)
    : FSpacer(FSpacerType::Horizontal, graphWidth, graphHeight) {
    const Stats& stats = Stats::instance();
    // At least one slot, so that an empty graph does not divide by zero.
    const auto slots = static_cast<float>(std::max(stats.recentScoreIdx, 1));
    // Bars get a whole width and the graph gives up the rest: 300 wide with 7 slots makes bars of
    // 42 and a graph of 294.
    _barWidth = std::floor(graphWidth / slots);
    FSpacer::SetWidth(_barWidth * slots);

    const int bands = CountBands(stats);
    const int topScore = bands * SCORE_PER_BAND;
    AddBands(bands);
    AddBars(topScore);
    AddAxes(topScore);
    AddScorePopup();

    EnableSingleTouch();
    ListenForUpdate(&ScoresGraph::Update);
}

// The area is measured from the graph's bottom left corner, while the sprite is placed by its
// centre; corner() converts between the two.
std::shared_ptr<engine::Sprite> ScoresGraph::AddBlock(const engine::Rect& area, const engine::Color& color) {
    auto block = AddStatic<engine::Sprite>("Blank");
    block->SetSize(area.width, area.height);
    block->SetPosition(corner() + area.center());
    block->SetColor(color);
    return block;
}

void ScoresGraph::AddBands(int count) {
    const float bandHeight = height() / static_cast<float>(count);
    for (int band = 0; band < count; ++band) {
        const engine::Rect area{0, static_cast<float>(band) * bandHeight, width(), bandHeight};
        AddBlock(area, engine::BLACK)->SetAlpha(band % 2 == 0 ? 0.1f : 0.15f);
    }
}

void ScoresGraph::AddBars(int topScore) {
    const Stats& stats = Stats::instance();
    // The last child at this point is the topmost band, so the bars must be added straight after
    // the bands. From then on each bar goes in front of the one before.
    const engine::Node* behind = children().back().get();
    for (int slot = 0; slot < stats.recentScoreIdx; ++slot) {
        const int score = stats.recentScores[slot];
        // A score of zero or less leaves its slot empty. The slot still counts, so the touch
        // position keeps matching the index.
        if (score <= 0) {
            continue;
        }
        const float fullHeight = static_cast<float>(score) / static_cast<float>(topScore) * height();
        // A score of 300 under a top of 500 in a graph 75 high reaches 45, and the gaps below and
        // above leave a bar of 41. The minimum of 1 keeps very low scores visible.
        const engine::Rect area{.x = static_cast<float>(slot) * _barWidth + BAR_GAP,
                                .y = BAR_GAP,
                                .width = _barWidth - BAR_GAP,
                                .height = std::max(1.0f, std::trunc(fullHeight - 2 * BAR_GAP))};
        const auto bar = AddBlock(area, Defines::graphColor);
        bar->MoveInFrontOf(*behind); // under all medals, which may be wider than their bars
        behind = bar.get();
        _hasBars = true;

        if (const int rank = Stats::DetermineRankFromScore(score); rank != Ranks::None) {
            AddMedal(area, rank);
        }
    }
}

// It hangs from the top of the bar, or stands on its bottom if the bar is too short for that.
void ScoresGraph::AddMedal(const engine::Rect& bar, int rank) {
    const auto medal = AddStatic<Medal>(rank, Rank_States::Cleared, false);
    medal->SetScale(MEDAL_SCALE);
    // The medal's height() does not include its scale, so it is multiplied in by hand.
    const float size = medal->height() * MEDAL_SCALE;
    const float hangingBottom = bar.top() - GAP - size;
    const float medalBottom = hangingBottom < bar.bottom() ? bar.bottom() + GAP : hangingBottom;
    medal->SetPosition(corner() + engine::Vec2(bar.center().x, medalBottom + size / 2));
}

void ScoresGraph::AddAxes(int topScore) {
    // The negative coordinates put both axes just outside the plot, where they cover no bar.
    AddBlock({-lineWidth, -lineWidth, width() + lineWidth, lineWidth}, Defines::graphColor);
    AddBlock({-lineWidth, 0, lineWidth, height()}, Defines::graphColor);

    const auto label =
        AddStatic<QVLabel>(Defines::font, QVUtils::GetFormattedValue(topScore), Defines::textFontSizeSmall);
    label->SetColor(Defines::textColor);
    label->SetAlpha(0.5f);
    // Placed from the graph's centre, unlike the blocks, so the top left corner is at minus half
    // the width and plus half the height.
    label->SetPosition(-halfWidth() + GAP + label->width() / 2, halfHeight() - 4 - label->height() / 2);
}

void ScoresGraph::AddScorePopup() {
    _scorePopup = AddStatic<engine::Container>();
    _scoreBackground = _scorePopup->Add<engine::SliceSprite>("Shadow", 10, 10, engine::Insets::All(5));
    _scoreBackground->SetColor(engine::BLACK);
    _scoreBackground->SetAlpha(0.3f);
    _scoreLabel = _scorePopup->Add<QVLabel>(Defines::font, "", Defines::textFontSizeSmall);
}

void ScoresGraph::UpdateScorePopup(int idx) {
    const Stats& stats = Stats::instance();
    // Guards the array access, since the index comes from a touch position.
    if (idx >= 0 && idx < stats.recentScoreIdx) {
        _scoreLabel->SetText(QVUtils::GetFormattedValue(stats.recentScores[idx]));
        _scoreBackground->SetSize(_scoreLabel->width() + 4 * GAP, _scoreLabel->height() + 2 * GAP);
    }
}

bool ScoresGraph::HandleSingleTouchBegan(const engine::Touch& touch) {
    _touched = true;
    // Records the position at once, so that a finger that never moves is read too.
    HandleSingleTouchMoved(touch);
    return true;
}

void ScoresGraph::HandleSingleTouchMoved(const engine::Touch& touch) {
    _touchPos = GlobalToLocal(touch.position) - corner();
}

void ScoresGraph::Update() {
    const bool isInside = _touchPos.x > 0 && _touchPos.x < width() && _touchPos.y > 0 && _touchPos.y < height();
    const bool isReading = _touched && _hasBars && isInside;
    // The scale is merged towards 1 while a score is being read and towards 0 otherwise, at a pace
    // that follows Core::time.
    _scorePopup->SetScale(QVMath::Merge(_scorePopup->scale(), isReading ? 1 : 0, 10 * Core::time));
    // Position and text change only while reading, so the popup shrinks away where it last stood,
    // with its last score.
    if (isReading) {
        _scorePopup->SetPosition(corner() + _touchPos + engine::Vec2(0, POPUP_HEIGHT));
        // With bars 42 wide, a touch at x = 100 gives 2.38 and so slot 2, the third bar.
        UpdateScorePopup(static_cast<int>(_touchPos.x / _barWidth));
    }
}

} // namespace gulpo
