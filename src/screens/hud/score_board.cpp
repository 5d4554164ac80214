/*
 * The public calls choose a resting height and start a move towards it, and Update carries that
 * move out frame by frame, then lets the board ride on the mascot's jaw. The score itself is never
 * pushed in: Update reads it from Stats each frame and feeds both the label and the challenge bar,
 * of which SetMode shows one. The resting heights are worked out once, in the constructor, from
 * the diamond bar and the mascot, so those two must already stand in their places.
 */
#include "screens/hud/score_board.h"

#include "core/math/qv_math.h"
#include "core/records/stats.h"
#include "core/text/defines.h"
#include "gameplay/core.h"
#include "platform/device/screen.h"
#include "platform/scene/tween.h"
#include "platform/storage/number_format.h"
#include "platform/text/label.h"
#include "screens/hud/challenge_bar.h"
#include "screens/hud/diamond_bar.h"
#include "screens/hud/medal.h"
#include "screens/hud/record_line.h"
#include "screens/mascot/monster.h"
#include "services/sharing/social_manager.h"
#include "ui/buttons/f_button_scale.h"

namespace gulpo {
namespace {

using engine::Screen;
using engine::TweenProperty;

constexpr float GAP = Defines::GUI_SPACING;
constexpr float BOARD_WIDTH = 230;
constexpr float HIDING_MARGIN = 30;
constexpr float MOVES_PER_SECOND = 2;
constexpr float SHRINK_TIME = 0.3f;

// Seconds into the game-over screen.
constexpr float RECORD_LINE_LAG = 0.25f; // behind the board itself
constexpr float SHARE_BUTTON_DELAY = 1;
constexpr float MEDAL_DELAY = 1.8f;

/// How long a ribbon stays when it covers the record line.
constexpr float BRIEF_BANNER_TIME = 2;
constexpr float BANNER_REACH = 0.4f; // from the medal's centre, in medal widths

} // namespace

ScoreBoard::ScoreBoard() : FSpacer(FSpacerType::Vertical), _bump(0.25f, 7.5f) {
    SetSpacing(-5);
    SetMarginBottom(GAP);
    _scoreLabel = Add<engine::Label>("Font_Score", "0");
    _scoreLabel->SetColor(Defines::textColor);
    _recordLine = Add<RecordLine>(BOARD_WIDTH - 2 * GAP);
    // The layout has to be settled here, because the background and the resting heights below are
    // both derived from the board's height.
    UpdatePositions();

    AddBackground();
    _bar = AddStatic<ChallengeBar>();
    FindRestingHeights();
    SetY(_hiddenY);
    if (SocialManager::instance().areSocialFeaturesAvailable()) {
        AddShareButton();
    }
    ListenForUpdate(&ScoreBoard::Update);
}

void ScoreBoard::AddBackground() {
    _background = AddStatic<engine::SliceSprite>("Bar", BOARD_WIDTH, height(), engine::Insets::All(10));
    _background->SetAlpha(0);
    _background->MoveToBack();
}

void ScoreBoard::FindRestingHeights() {
    const DiamondBar& diamonds = DiamondBar::instance();
    // This leaves the board's lower edge HIDING_MARGIN above the top of the screen.
    _hiddenY = Screen::halfHeight() + halfHeight() + HIDING_MARGIN;
    _gameY = Screen::halfHeight() - halfHeight() - 4 * GAP - Core::safeAreaTop;
    _gameOverY = diamonds.y() - diamonds.height() / 2 - GAP - halfHeight();
    _sharingY = Monster::instance().logoBottomY() - halfHeight() - GAP;
}

void ScoreBoard::AddShareButton() {
    _buttonShare = AddStatic<FButtonScale>("Button_Share");
    _buttonShare->SetColors(Defines::textColor, Defines::headerTextColor);
    // The first two terms put the button's left edge on the board's left edge, and the last moves
    // it in by five gaps.
    _buttonShare->SetPosition(_buttonShare->sprite().width() / 2 - BOARD_WIDTH / 2 + 5 * GAP, _scoreLabel->y());
    _buttonShare->SetScale(0);
    _buttonShare->SetAlpha(0.25f);
    _buttonShare->Released.Connect(this, [this] { SharePressed.Emit(); });
}

void ScoreBoard::ShowGame() {
    // A fade-in still pending from ShowGameOver would otherwise bring the background back during
    // the run.
    engine::CancelTweens(*_background);
    _background->SetAlpha(0);
    _recordLine->Hide();
    if (_medal) {
        engine::Tween(*_medal, TweenProperty::Scale, 0, SHRINK_TIME,
                      {.ease = QVMath::EaseInBack, .removeWhenDone = true});
        // Dropping the pointer now makes HasMedal false at once, while the medal is still
        // shrinking.
        _medal = nullptr;
    }
    ScaleShareButton(0);
    MoveTo(_gameY, ScoreBoardStates::Game);
}

void ScoreBoard::ShowGameOver(GameModes mode, float delay) {
    _recordLine->Show(mode, delay + RECORD_LINE_LAG);
    if (mode == GameModes::Normal) {
        ScaleShareButton(1, SHARE_BUTTON_DELAY);
    }
    engine::Tween(*_background, TweenProperty::Alpha, 0.2f, 0.5f, {.delay = delay});
    _moveDelay = delay;
    MoveTo(_gameOverY, ScoreBoardStates::Game_Over);
}

void ScoreBoard::PrepSharing() {
    // Clears what may be left of the delay from ShowGameOver, so that the board answers the share
    // button immediately.
    _moveDelay = 0;
    MoveTo(_sharingY, ScoreBoardStates::Sharing);
    ScaleShareButton(0);
}

void ScoreBoard::StopSharing() {
    _moveDelay = 0;
    MoveTo(_gameOverY, ScoreBoardStates::Game_Over);
    ScaleShareButton(1);
}

void ScoreBoard::Hide() {
    _moveDelay = 0;
    MoveTo(_hiddenY, ScoreBoardStates::Hidden);
}

void ScoreBoard::AddMedal() {
    const Stats& stats = Stats::instance();
    const int rank = Stats::DetermineRankFromScore(stats.scoreLast);
    if (rank == Ranks::None) {
        return;
    }
    _medal = AddStatic<Medal>(rank, Rank_States::Complete, /*clickable=*/true);
    _medal->SetPosition(BOARD_WIDTH / 2 - _medal->halfWidth(), _scoreLabel->y() + 4);
    _medal->AddBanner(stats.medalsCollected.at(rank), stats.DetermineRankState(rank), /*labelVisible=*/false);
    _medal->ShowBanner();
    _medal->Sparkle();
    _medal->Show(MEDAL_DELAY);
    // The medal sits at the right edge and its ribbon reaches left over the record line. A medal
    // 60 wide stands at x = 115 - 30 = 85 and its ribbon starts at 85 - 24 = 61, so a line with a
    // half width above 61 gets the brief ribbon. The record line must therefore have its final
    // text before this call.
    if (_recordLine->halfWidth() > _medal->x() - BANNER_REACH * _medal->width()) {
        _medal->bannerShowTime = BRIEF_BANNER_TIME;
    }
}

void ScoreBoard::SetModeToBar(float maxScore, float currentRecord) {
    SetMode(ScoreBoardModes::Bar);
    SetMaxScore(maxScore);
    _bar->MarkRecord(currentRecord);
}

void ScoreBoard::SetMode(ScoreBoardModes mode) {
    _scoreLabel->SetVisible(mode == ScoreBoardModes::Score);
    _bar->SetVisible(mode == ScoreBoardModes::Bar);
}

float ScoreBoard::maxScore() const {
    return _bar->maxScore;
}

void ScoreBoard::SetMaxScore(float maxScore) {
    _bar->maxScore = maxScore;
}

float ScoreBoard::scoreHeight() const {
    return _scoreLabel->textRect().height;
}

void ScoreBoard::ScaleShareButton(float scale, float delay) {
    if (_buttonShare) {
        // A delayed growth that has not started yet would otherwise undo a later shrink.
        engine::CancelTweens(*_buttonShare);
        engine::Tween(*_buttonShare, TweenProperty::Scale, scale, SHRINK_TIME, {.delay = delay});
    }
}

// The state changes at once, not on arrival. Starting from the present height lets a new move take
// over from an unfinished one without a jump.
void ScoreBoard::MoveTo(float endY, ScoreBoardStates state) {
    scoreBoardState = state;
    _moving = true;
    _moveProgress = 0;
    _moveStartY = y();
    _moveEndY = endY;
}

void ScoreBoard::Update() {
    UpdateScore();
    if (_moving) {
        UpdateMove();
    }
    // This is a second test, not an else, because UpdateMove may have just finished: the jaw's
    // offset then applies in the same frame.
    if (!_moving) {
        RideWithJaw();
    }
}

void ScoreBoard::UpdateScore() {
    const int score = Stats::instance().scoreGame;
    if (score != _displayedScore) {
        _displayedScore = score;
        _scoreLabel->SetText(engine::FormatGrouped(score));
        // A reset to 0 and the first point change the text without a bump.
        if (score > 1) {
            _bump.Start();
        }
    }
    _scoreLabel->SetScale(_bump.Advance(Core::time));
    _bar->Follow(static_cast<float>(score));
}

void ScoreBoard::UpdateMove() {
    if (_moveDelay > 0) {
        _moveDelay -= Core::time;
        return;
    }
    // A move takes half a second: at 60 frames per second, progress grows by 1/30 a frame. The
    // interpolation clamps, so the last step lands on the end height even if progress overshoots
    // 1.
    _moveProgress += MOVES_PER_SECOND * Core::time;
    SetY(QVMath::Lerp_clamp_ease(_moveStartY, _moveEndY, _moveProgress, EaseMethods::easeMethodInOutBack));
    _moving = _moveProgress < 1;
}

void ScoreBoard::RideWithJaw() {
    if (scoreBoardState == ScoreBoardStates::Game_Over || scoreBoardState == ScoreBoardStates::Sharing) {
        // The offset is added to the fixed end height, not to the current one, so it cannot build
        // up over the frames.
        SetY(_moveEndY + Monster::instance().jawsOffset());
    }
}

} // namespace gulpo
