#pragma once

#include <memory>
#include <vector>

#include "platform/online/games_screens.h"
#include "platform/widgets/scroll_list.h"
#include "platform/widgets/sheet.h"

namespace engine {

/// One leaderboard, with a tab for each span of time.
class BoardSheet final : public Sheet {
public:
    explicit BoardSheet(BoardView board);

private:
    void AppendTabs();
    void ShowSpan(ScoreSpan span);
    float ListHeight() const;

    BoardView _board;
    std::vector<std::shared_ptr<PushButton>> _tabs; // by span
    std::shared_ptr<ScrollList> _list;
};

} // namespace engine
