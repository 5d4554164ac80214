/*
 * Shows one leaderboard, with tabs that switch its list between spans of time. The board's rows
 * for the spans are at hand from the start, so a tab merely rebuilds the lines from the stored
 * board and gives them to the list. Short boards are padded with vacant places and empty ones show
 * a notice, while the list's height is fixed once for all tabs.
 */
#include "platform/widgets/sheets/board_sheet.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "platform/widgets/text_table.h"

namespace engine {
namespace {

/// By span.
constexpr std::array<std::string_view, 3> TAB_TEXTS{"today", "thisWeek", "allTime"};
constexpr float TAB_GAP = 4;

constexpr float ROW_HEIGHT = 32;
constexpr float ROW_PADDING = 9;
constexpr float RANK_WIDTH = 24;
constexpr float SCORE_WIDTH = 58;
constexpr float TEXT_LIFT = 1;
constexpr int ROW_FONT_SIZE = 200;
constexpr int NOTE_FONT_SIZE = 140;

/// A shorter board is filled up with vacant places. Of a longer one, half a row shows that there is more.
constexpr int MIN_ROWS = 5;
constexpr float MAX_ROWS = 7.5f;
constexpr float VACANT_ALPHA = 0.45f;

constexpr float EMPTY_ICON_SIZE = 56;
constexpr float EMPTY_ICON_Y = 30;
constexpr float EMPTY_TEXT_Y = -34;

class ScoreLine final : public Widget {
public:
    ScoreLine(const BoardView::Row& row, float width) : Widget({width, ROW_HEIGHT}) {
        AddPlate(theme().panel, size(), row.isLocalPlayer ? theme().highlightColor : theme().panelColor);
        // The name gets what rank and score leave: 238 - 18 - 24 - 58 = 138.
        const float nameWidth = width - 2 * ROW_PADDING - RANK_WIDTH - SCORE_WIDTH;
        AddCell(std::to_string(row.rank), RANK_WIDTH, TextAlignment::Left);
        AddCell(row.playerName, nameWidth, TextAlignment::Left);
        AddCell(row.score, SCORE_WIDTH, TextAlignment::Right);
    }

private:
    // Puts the cell right after the previous one, so the order of calls is the order of columns
    // from left to right.
    void AddCell(std::string_view text, float cellWidth, TextAlignment alignment) {
        Add<TextBox>(text, cellWidth,
                     TextBox::Style{ROW_FONT_SIZE, theme().textColor, TextBox::Fit::OneLine, alignment})
            ->SetPosition(_nextCellX + cellWidth / 2, TEXT_LIFT);
        _nextCellX += cellWidth;
    }

    // Runs after the base class has its size, which bounds() depends on.
    float _nextCellX = bounds().left() + ROW_PADDING;
};

class EmptyBoardNotice final : public Widget {
public:
    explicit EmptyBoardNotice(Vec2 size) : Widget(size) {
        AddPlate(theme().panel, size, WithAlpha(theme().panelColor, VACANT_ALPHA));
        AddIcon(theme().boardIcon, EMPTY_ICON_SIZE, {0, EMPTY_ICON_Y});
        Add<TextBox>(SheetText("noScores"), size.x - 2 * ROW_PADDING, TextBox::Style{ROW_FONT_SIZE, theme().textColor})
            ->SetY(EMPTY_TEXT_Y);
    }
};

std::vector<std::shared_ptr<Widget>> MakeLines(const std::vector<BoardView::Row>& rows, Vec2 listSize) {
    if (rows.empty()) {
        // A single row as large as the list, so nothing is left to scroll.
        return {std::make_shared<EmptyBoardNotice>(listSize)};
    }
    std::vector<std::shared_ptr<Widget>> lines;
    lines.reserve(rows.size());
    for (const BoardView::Row& row : rows) {
        lines.push_back(std::make_shared<ScoreLine>(row, listSize.x));
    }
    // Vacant places continue from the last real rank: after ranks 1 to 3 come 4 and 5. With five
    // rows or more the loop does not run.
    for (BoardView::Row vacant{.rank = rows.back().rank, .playerName = "", .score = "–"}; lines.size() < MIN_ROWS;) {
        ++vacant.rank;
        lines.emplace_back(std::make_shared<ScoreLine>(vacant, listSize.x))->SetAlpha(VACANT_ALPHA);
    }
    return lines;
}

} // namespace

// The base class is built before the member, so the title is read before the board is moved away.
BoardSheet::BoardSheet(BoardView board) : Sheet(board.title, {}), _board(std::move(board)) {
    AppendTabs();
    _list = Append<ScrollList>(Vec2(contentWidth(), ListHeight()));
    AppendText(SheetText("localScores"), NOTE_FONT_SIZE, theme().faintTextColor);
    // Comes last because it needs the tabs and the list to exist.
    ShowSpan(_board.span);
}

void BoardSheet::AppendTabs() {
    const auto row = Append<Widget>(Vec2(contentWidth(), PushButton::HeightOf(PushButton::Style::Quiet)));
    // One extra gap makes the division even: (238 + 4) / 3 is about 80.67, so three tabs of 76.67
    // and two gaps fill the width.
    const float step = (contentWidth() + TAB_GAP) / TAB_TEXTS.size();
    for (std::size_t index = 0; index < TAB_TEXTS.size(); ++index) {
        const auto tab = row->Add<PushButton>(SheetText(TAB_TEXTS[index]), step - TAB_GAP, PushButton::Style::Quiet);
        tab->SetX(row->bounds().left() + step * static_cast<float>(index) + tab->width() / 2);
        // The index doubles as the span's value; the tab texts must therefore stand in the order
        // of ScoreSpan.
        tab->Clicked.Connect(this, [this, index] { ShowSpan(static_cast<ScoreSpan>(index)); });
        _tabs.push_back(tab);
    }
}

// The same for every tab, so that the sheet keeps its size.
float BoardSheet::ListHeight() const {
    float rowCount = MIN_ROWS;
    for (const auto& rows : _board.rowsBySpan) {
        rowCount = std::max(rowCount, static_cast<float>(rows.size()));
    }
    // The last row has no gap after it. Three rows count as five and give 5 * 36 - 4 = 176; twenty
    // are cut to 7.5 and give 266.
    return std::min(rowCount, MAX_ROWS) * (ROW_HEIGHT + ScrollList::ROW_GAP) - ScrollList::ROW_GAP;
}

void BoardSheet::ShowSpan(ScoreSpan span) {
    for (std::size_t index = 0; index < _tabs.size(); ++index) {
        const bool selected = static_cast<ScoreSpan>(index) == span;
        _tabs[index]->SetStyle(selected ? PushButton::Style::Selected : PushButton::Style::Quiet);
    }
    // Replacing the rows also returns the list to its top, whichever tab was open before.
    _list->SetRows(MakeLines(_board.RowsOf(span), _list->size()));
}

} // namespace engine
