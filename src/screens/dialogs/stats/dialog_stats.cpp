/*
 * Builds a page of medals, a graph of recent scores and lines of figures, all fitted to one line
 * width taken from the screen. The values are read from Stats once, during construction, and are
 * not updated afterwards. The info button beside the completion line opens the achievements,
 * during which this dialog's content is inert. While sharing, the info and close buttons are faded
 * out and then back in.
 */
#include "screens/dialogs/stats/dialog_stats.h"

#include "core/records/stats.h"
#include "core/text/defines.h"
#include "core/text/text_manager.h"
#include "core/utility/qv_utils.h"
#include "platform/device/screen.h"
#include "platform/scene/tween.h"
#include "platform/storage/number_format.h"
#include "screens/dialogs/stats/dialog_achievements.h"
#include "screens/dialogs/stats/scores_graph.h"
#include "screens/hud/medal.h"
#include "services/achievements/local_achievements.h"
#include "services/sharing/social_manager.h"
#include "ui/buttons/f_button_scale.h"
#include "ui/layout/effects.h"

namespace gulpo {
namespace {

constexpr float GAP = Defines::GUI_SPACING;
constexpr float GRAPH_HEIGHT = 75;

} // namespace

DialogStats::DialogStats() : SharingDialog("DialogStats") {
    const float lineWidth = engine::Screen::width() - 16 * GAP;
    StartWithHeader(Text("STATS"), 250, 1);
    AddMedals(lineWidth);
    AddGraph(lineWidth);
    AddStatistics(lineWidth);
    if (SocialManager::instance().areSocialFeaturesAvailable()) {
        AddShareButton();
    }
    Finish();
}

void DialogStats::AddMedals(float lineWidth) {
    const Stats& stats = Stats::instance();
    const auto row = _content->Add<FSpacer>(FSpacerType::Horizontal);
    row->SetSpacing(GAP);
    bool hasBanners = false;
    for (int rank = 0; rank < Ranks::NrOfRanks; ++rank) {
        const int rankState = stats.DetermineRankState(rank);
        const int collected = stats.medalsCollected[rank];
        const auto medal = row->Add<Medal>(rank, rankState, false);
        // A banner with the count appears from the first medal collected; at zero the medal stands
        // alone.
        if (collected > 0) {
            medal->AddBanner(collected, rankState, true);
            hasBanners = true;
        }
        // Sparkling has its own threshold, taken from the value listed for the Cleared state.
        if (collected >= RANK_STATES_VALUES[Rank_States::Cleared]) {
            medal->Sparkle();
        }
    }
    // The row needs its natural width before it can be scaled to fit the line.
    row->UpdatePositions();
    Effects::ScaleToFitWidth(*row, lineWidth);

    // Adds room below the row, a quarter of the banner picture's height, only if some medal
    // carries a banner.
    if (hasBanners) {
        _content->AddChild(CreateDummy(engine::GetElement("Medal_Banner").sourceSize.y / 4));
    }
}

void DialogStats::AddGraph(float lineWidth) {
    const auto column = _content->Add<FSpacer>(FSpacerType::Vertical);
    column->SetMargins(GAP, GAP, 0, 0);
    column->SetSpacing(GAP);
    column->AddChild(CreateLabel(Text("STATS_RECENT_SCORES")));
    column->Add<ScoresGraph>(lineWidth, GRAPH_HEIGHT);
    column->UpdatePositions();
}

void DialogStats::AddStatistics(float lineWidth) {
    // Has to be made before the completion line, which takes it as its button. FadeControlsTo also
    // dereferences it, so every dialog must have one.
    _buttonInfo = std::make_shared<FButtonScale>("Button_Info");
    _buttonInfo->SetColors(Defines::textColor, Defines::textHighlightColor);
    _buttonInfo->Released.Connect(this, &DialogStats::OpenAchievements);

    const auto column = _content->Add<FSpacer>(FSpacerType::Vertical);
    column->SetSpacing(Defines::statsSpacing);
    const std::string completion = engine::FormatTenths(LocalAchievements::instance().CalcCompletion()) + "%";
    AddLineToSpacer(*column, Text("STATS_GAME_COMPLETION"), completion, lineWidth, _buttonInfo);

    const auto addLine = [&](std::string_view textKey, int value) {
        AddLineToSpacer(*column, Text(textKey), QVUtils::GetFormattedValue(value), lineWidth);
    };
    const Stats& stats = Stats::instance();
    addLine("STATS_BEST_SCORE", stats.scoreRecord);
    addLine("STATS_TODAYS_BEST", stats.scoreDailyRecord);
    addLine("STATS_SESSION_BEST", stats.scoreSessionRecord);
    // The fraction is cut off, not rounded: an average of 99.9 is shown as 99.
    addLine("STATS_AVERAGE_SCORE", static_cast<int>(stats.scoreAverage));
    addLine("STATS_TOTAL_SCORE", stats.scoreTotal);
    addLine("STATS_GAMES_PLAYED", stats.gamesPlayed);
    column->UpdatePositions();
}

std::shared_ptr<QVLabel> DialogStats::AddLineToSpacer(FSpacer& spacer, std::string_view left, std::string_view right,
                                                      float lineWidth, const std::shared_ptr<engine::Button>& button) {
    const auto leftLabel = CreateLabel(left, Defines::textFontSizeSmall);
    auto rightLabel = CreateLabel(right, Defines::textFontSizeSmall);
    const auto row = spacer.Add<FSpacer>(FSpacerType::Horizontal);
    row->AddChild(leftLabel);
    // The filler pushes the right text to the edge: in a line of 300, texts of 120 and 80 leave a
    // filler of 100. If the texts leave no room there is none, and the scaling below shrinks the
    // row instead.
    if (const float room = lineWidth - leftLabel->width() - rightLabel->width(); room > 0) {
        const auto filler = CreateDummy(1);
        filler->SetWidth(room);
        row->AddChild(filler);
    }
    row->AddChild(rightLabel);
    row->UpdatePositions();

    // A line that has to shrink still takes the height of any other.
    Effects::ScaleToFitWidth(*row, lineWidth);
    // The height is set in unscaled units, so it is divided by the scale: a row 20 high at scale
    // 0.8 gets 25, and 25 × 0.8 is 20 again.
    row->SetHeight(row->height() / row->scale());

    if (button) {
        // Leaves 4 units between text and button. With a text 100 wide centred at 0 and a button
        // 20 wide, the button's centre is at 64 and its left edge at 54, against the text's edge
        // at 50. It is added after the row was laid out and scaled, so it takes no room from the
        // texts.
        button->SetPosition(leftLabel->x() + (leftLabel->width() + button->sprite().width()) / 2 + 4, leftLabel->y());
        row->AddStaticChild(button);
    }
    return rightLabel;
}

// The content goes inert before the child opens and is released by the child's DialogClosed.
// Without that connection the statistics would stay deaf to touches.
void DialogStats::OpenAchievements() {
    StopListening();
    Dialog& achievements = OpenChild(std::make_shared<DialogAchievements>(), DialogAnimations::SlideLeft);
    achievements.DialogClosed.Connect(this, &DialogStats::StartListening);
}

std::string DialogStats::ShareText() const {
    return Text("SHARE_TEXT_STATS");
}

// Changes only the transparency, so both buttons keep their places and the layout does not move
// during sharing.
void DialogStats::FadeControlsTo(float alpha) {
    engine::Tween(*_buttonInfo, engine::TweenProperty::Alpha, alpha, 0.2f);
    engine::Tween(*_buttonClose, engine::TweenProperty::Alpha, alpha, 0.2f);
}

} // namespace gulpo
