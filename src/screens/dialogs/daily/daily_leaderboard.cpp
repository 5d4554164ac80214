/*
 * Shows the rows of one leaderboard and loads them through a small state machine.
 * `RefreshLeaderboard` notes the board, blanks the rows and either lists what is already there or
 * enters `Delay`. From there `Update` goes on to `Needs_Refresh`, which waits until the shared
 * service is free, and to `Loading`, which polls until the rows have come. Both ways out,
 * `ListScores` and `ListError`, return to `Idle`. The service holds one load state for all boards,
 * so the age of this board's rows tells whether a finished load was its own.
 */
#include "screens/dialogs/daily/daily_leaderboard.h"

#include <algorithm>
#include <string>

#include "core/text/defines.h"
#include "core/text/text_manager.h"
#include "gameplay/core.h"
#include "platform/device/screen.h"
#include "platform/runtime/process_state.h"
#include "platform/runtime/time.h"
#include "platform/storage/number_format.h"
#include "services/scores/scores_and_achievements_manager.h"
#include "ui/dialogs/dialog_gulpo.h"

namespace gulpo {
namespace {

constexpr float GAP = Defines::GUI_SPACING;
constexpr int NR_OF_LINES = 5;
constexpr float MAX_WIDTH = 300;
constexpr float MAX_NAME_WIDTH = 160;
constexpr float ERROR_WIDTH = 150;
constexpr float SPINNER_SPEED = 100; // degrees per second

// The ages, in seconds, up to which loaded rows are shown at once, and up to which they save a load.
constexpr float JUST_LOADED = 10;
constexpr float STILL_CURRENT = 60;

ScoresAndAchievementsManager& Service() {
    return ScoresAndAchievementsManager::instance();
}

std::shared_ptr<QVLabel> AddSmallLabel(FSpacer& parent, std::string_view text) {
    auto label = DialogGulpo::CreateLabel(text, Defines::textFontSizeSmall);
    parent.AddStaticChild(label);
    return label;
}

} // namespace

LeaderboardPlayerScopes DailyLeaderboard::currentPlayerScope =
    engine::Resettable(currentPlayerScope, LeaderboardPlayerScopes::Friends);

DailyLeaderboard::DailyLeaderboard()
    : FSpacer(FSpacerType::Vertical), leaderboardWidth(std::min(engine::Screen::width() - 12 * GAP, MAX_WIDTH)) {
    for (int nr = 1; nr <= NR_OF_LINES; ++nr) {
        AddScoreLine(nr, nr % 2 == 1);
    }
    UpdatePositions();
    AddStatusViews();
    ListenForUpdate(&DailyLeaderboard::Update);
}

void DailyLeaderboard::AddScoreLine(int nr, bool addBackground) {
    const auto row = Add<FSpacer>(FSpacerType::Horizontal);
    // Starts without a height, which is taken from the number label once that exists.
    const auto bar = row->Add<engine::SliceSprite>("Bar", leaderboardWidth, 0, engine::Insets::All(10));
    const ScoreLine& line = _lines.emplace_back(ScoreLine{.number = AddSmallLabel(*row, FormatText("{0}.", nr)),
                                                          .name = AddSmallLabel(*row, " "),
                                                          .score = AddSmallLabel(*row, " ")});
    // Positions are centres, measured from the middle of the row. With a width of 300, a label of
    // 20 and a gap of 10 this is (20 - 300) / 2 + 10 = -130, so the label starts at -140, a gap
    // inside the bar's end.
    line.number->SetX((line.number->width() - leaderboardWidth) / 2 + GAP);
    // Aliases come from players, so markup in them is shown as plain text.
    line.name->SetRichText(false);

    bar->SetHeight(line.number->height() + 2 * GAP);
    // Even rows keep a bar that cannot be seen, which gives all rows the same height.
    bar->SetAlpha(addBackground ? 0.2f : 0);
    row->UpdatePositions();
}

void DailyLeaderboard::AddStatusViews() {
    _progressIndicator = AddStatic<engine::Sprite>("Progress");
    _progressIndicator->SetColor(engine::BLACK);
    _progressIndicator->SetAlpha(0.5f);

    _labelError = DialogGulpo::CreateParagraph(Text("CANT_LOAD_SCORES"), Defines::textFontSizeSmall, ERROR_WIDTH);
    _labelError->SetVisible(false);
    AddStaticChild(_labelError);
}

void DailyLeaderboard::RefreshLeaderboard(Leaderboards leaderboard, LeaderboardTimeScopes timeScope, bool force) {
    _leaderboard = leaderboard;
    _timeScope = timeScope;
    _forceLeaderboardLoad = force;

    _progressIndicator->SetVisible(true);
    _labelError->SetVisible(false);
    for (const ScoreLine& line : _lines) {
        line.name->SetText(" ");
        line.score->SetText(" ");
    }

    if (HasRowsYoungerThan(JUST_LOADED)) {
        ListScores();
    } else {
        // Replaces whatever state an earlier refresh was in. If that one was still loading,
        // `Needs_Refresh` sees the service busy and waits for it to end.
        _loadState = DailyChallengeLoadStates::Delay;
        _loadProgress = 0;
    }
}

void DailyLeaderboard::Update() {
    switch (_loadState) {
    case DailyChallengeLoadStates::Idle:
        break;
    case DailyChallengeLoadStates::Delay:
        _loadProgress += Core::time;
        if (_loadProgress >= _delayNeeded) {
            // Only the first wait takes time. Later ones have nothing to reach and pass on the
            // next update.
            _delayNeeded = 0;
            _loadState = DailyChallengeLoadStates::Needs_Refresh;
        }
        break;
    case DailyChallengeLoadStates::Needs_Refresh:
        UpdateNeedsRefresh();
        break;
    case DailyChallengeLoadStates::Loading:
        UpdateLoading();
        break;
    }
    _progressIndicator->SetRotation(_progressIndicator->rotation() + SPINNER_SPEED * Core::time);
}

void DailyLeaderboard::UpdateNeedsRefresh() {
    const ScoreLoadStates state = Service().scoreLoadState();
    // Anything but these three means that a load is still under way.
    if (state != ScoreLoadStates::None && state != ScoreLoadStates::Error && state != ScoreLoadStates::Done) {
        Service().CheckForFinished(); // whoever started that load may never ask
    } else if (HasRowsYoungerThan(STILL_CURRENT) && !_forceLeaderboardLoad) {
        ListScores();
    } else {
        Load();
    }
}

void DailyLeaderboard::UpdateLoading() {
    const ScoreLoadStates state = Service().scoreLoadState();
    if (state == ScoreLoadStates::Error) {
        ListError(); // first, because `CheckForFinished` would make it `Done`
    } else if (state != ScoreLoadStates::Done) {
        Service().CheckForFinished();
    } else if (HasRowsYoungerThan(JUST_LOADED)) {
        ListScores();
    } else {
        Load(); // that was another board's load, or the service refused ours
    }
}

void DailyLeaderboard::Load() {
    // The force flag stays set until rows are listed, so a repeated load after another board's is
    // forced as well.
    Service().LoadScores(_leaderboard, _timeScope, _forceLeaderboardLoad);
    _loadState = DailyChallengeLoadStates::Loading;
}

bool DailyLeaderboard::HasRowsYoungerThan(float seconds) const {
    // Both times count from the start of the program. Rows loaded at 92 are 8 seconds old at 100,
    // which is young for a limit of 10; an age of exactly 10 is not.
    return engine::Time::timeSinceStart() - Service().GetScoreSet(_leaderboard).lastScoreLoadTime < seconds;
}

void DailyLeaderboard::ListScores() {
    const ScoreSet& set = Service().GetScoreSet(_leaderboard);
    const auto& scores = currentPlayerScope == LeaderboardPlayerScopes::Global ? set.globalScores : set.friendScores;
    // The shorter list decides. With three scores the last two rows keep the blanks from
    // `RefreshLeaderboard`, and scores beyond the fifth are ignored.
    for (std::size_t i = 0; i < std::min(_lines.size(), scores.size()); ++i) {
        ListScore(_lines[i], scores[i]);
    }
    _progressIndicator->SetVisible(false);
    _forceLeaderboardLoad = false;
    _loadState = DailyChallengeLoadStates::Idle;
}

void DailyLeaderboard::ListScore(const ScoreLine& line, const Score& score) const {
    line.score->SetText(engine::FormatGrouped(score.score));
    // The score is laid out first, because the name gets what is left. With a width of 300, a gap
    // of 10 and a score of 50, the score starts at 150 - 10 - 50 = 90. A number label of 20 at
    // -130 puts the name at -110, with room for 90 - 10 + 110 = 190, which the limit cuts to 160.
    const float scoreLeft = leaderboardWidth / 2 - GAP - line.score->width();
    line.score->SetX(scoreLeft + line.score->width() / 2);

    const float nameLeft = line.number->x() + line.number->width() / 2 + GAP;
    line.name->SetText(score.alias);
    line.name->TruncateToWidth(std::min(MAX_NAME_WIDTH, scoreLeft - GAP - nameLeft));
    // Uses the width after truncation; set any earlier, a shortened name would not start at
    // `nameLeft`.
    line.name->SetX(nameLeft + line.name->width() / 2);
}

void DailyLeaderboard::ListError() {
    _progressIndicator->SetVisible(false);
    _labelError->SetVisible(true);
    // There is no retry from here: the message stays until the next `RefreshLeaderboard`.
    _loadState = DailyChallengeLoadStates::Idle;
}

} // namespace gulpo
