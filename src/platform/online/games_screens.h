/*
 * Carries finished leaderboard and achievement data from the games service to whatever draws it.
 * The views hold plain values, with texts resolved and scores formatted, so a screen needs no
 * further queries.
 */
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "platform/online/games_service.h"

namespace engine {

struct BoardView {
    struct Row {
        int rank = 0;
        std::string playerName;
        std::string score;
        bool isLocalPlayer = false;
    };

    std::string title;

    /// The span to open on.
    ScoreSpan span = ScoreSpan::AllTime;

    // Indexed by the value of ScoreSpan: Today is 0, ThisWeek 1, AllTime 2. A new span needs a
    // larger array.
    std::array<std::vector<Row>, 3> rowsBySpan{};

    /// Best first.
    const std::vector<Row>& RowsOf(ScoreSpan wanted) const { return rowsBySpan[static_cast<std::size_t>(wanted)]; }
};

struct AchievementView {
    std::string title;
    std::string description;
    double percent = 0;
};

/// Shows what the local games service has on record.
class GamesScreens {
public:
    static GamesScreens& instance();

    virtual ~GamesScreens() = default;

    virtual void ShowBoard(BoardView board) = 0;
    virtual void ShowAllBoards(std::vector<BoardView> boards) = 0;
    virtual void ShowAchievements(std::vector<AchievementView> achievements) = 0;
};

} // namespace engine
