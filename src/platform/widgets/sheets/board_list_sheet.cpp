/*
 * Lists the leaderboards with the first score of their all-time rows, and opens a board's own
 * sheet on a tap. The sheet keeps the boards for as long as it lives, because the tap handler
 * finds the board by the row's index.
 */
#include "platform/widgets/sheets/board_list_sheet.h"

#include <utility>

#include "platform/widgets/scroll_list.h"
#include "platform/widgets/sheets/board_sheet.h"
#include "platform/widgets/text_table.h"

namespace engine {
namespace {

constexpr float LIST_HEIGHT = 300;
constexpr float ROW_HEIGHT = 36;
constexpr float PADDING = 8;
constexpr float ARROW_SIZE = 22;
constexpr float SCORE_WIDTH = 36;
constexpr int FONT_SIZE = 175;

class BoardLine final : public Widget {
public:
    BoardLine(const BoardView& board, float width) : Widget({width, ROW_HEIGHT}) {
        AddPlate(theme().panel, size(), theme().panelColor);
        const Rect inside = bounds().Expanded(-PADDING);
        AddIcon(theme().nextIcon, ARROW_SIZE, {inside.right() - ARROW_SIZE / 2, 0});

        const auto& rows = board.RowsOf(ScoreSpan::AllTime);
        // Laid out from the right edge inward, the title taking what remains. At a width of 238
        // the inside runs from -111 to 111, the score ends at 85, and the title is 160 wide with
        // its centre at -31.
        const float scoreRight = inside.right() - ARROW_SIZE - PADDING / 2;
        Add<TextBox>(rows.empty() ? "–" : rows.front().score, SCORE_WIDTH,
                     TextBox::Style{FONT_SIZE, theme().faintTextColor, TextBox::Fit::OneLine, TextAlignment::Right})
            ->SetX(scoreRight - SCORE_WIDTH / 2);

        const float titleWidth = scoreRight - SCORE_WIDTH - inside.left();
        Add<TextBox>(board.title, titleWidth,
                     TextBox::Style{FONT_SIZE, theme().textColor, TextBox::Fit::OneLine, TextAlignment::Left})
            ->SetX(inside.left() + titleWidth / 2);
    }
};

} // namespace

BoardListSheet::BoardListSheet(std::vector<BoardView> boards)
    : Sheet(SheetText("leaderboards"), {}), _boards(std::move(boards)) {
    std::vector<std::shared_ptr<Widget>> lines;
    // Reads the member, as the parameter has been moved from. Lines must keep the order of the
    // boards, or a tap would open the wrong one.
    for (const BoardView& board : _boards) {
        lines.push_back(std::make_shared<BoardLine>(board, contentWidth()));
    }
    const auto list = Append<ScrollList>(Vec2(contentWidth(), LIST_HEIGHT));
    list->SetRows(std::move(lines));
    // The new sheet gets its own copy of the board and lies in front of this one, which stays open
    // beneath.
    list->RowTapped.Connect(this, [this](std::size_t index) { Open<BoardSheet>(_boards[index]); });
}

} // namespace engine
