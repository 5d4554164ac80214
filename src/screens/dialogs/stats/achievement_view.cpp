/*
 * Lays out one achievement as a badge with text beside it on a dark plate. The constructor creates
 * the badge first, then the text, whose placement settles the row's size, and then the plate,
 * which copies that size. What lies over the badge depends on the state: a question mark when
 * hidden, a partial wipe with a percentage when unfinished, nothing when complete.
 */
#include "screens/dialogs/stats/achievement_view.h"

#include "core/text/defines.h"
#include "core/text/text_format.h"
#include "platform/runtime/log.h"
#include "platform/scene/radial_wipe_sprite.h"
#include "platform/scene/slice_sprite.h"
#include "services/achievements/local_achievements.h"
#include "ui/layout/effects.h"
#include "ui/text/qv_label.h"

namespace gulpo {
namespace {

constexpr float GAP = Defines::GUI_SPACING;

std::string_view BadgeElement() {
    constexpr std::string_view NAME = "Achievement";
    if (engine::AtlasManager::instance().FindElement(NAME)) {
        return NAME;
    }
    engine::Log("WARNING: Unknown achievement image: {}", NAME);
    return "Achievements";
}

} // namespace

AchievementView::AchievementView(const LocalAchievement& achievement, float maxWidth, bool hidden)
    : FSpacer(FSpacerType::Horizontal), _badge(Add<engine::Sprite>(BadgeElement())) {
    const bool complete = achievement.percentageReported >= 100;
    SetMargins(2 * GAP, 2 * GAP, 2 * GAP, 2 * GAP);
    AddText(hidden ? "" : LocalAchievements::GetAchievementText(achievement.achievementId), maxWidth, complete);
    AddBackground();

    // Hidden is tested first, so even a completed achievement shows a dimmed badge and "?" if it
    // is hidden.
    if (hidden) {
        DimBadge();
        LabelBadge("?");
    } else if (!complete) {
        DimBadge();
        AddProgress(achievement.percentageReported);
    }
}

void AchievementView::AddText(std::string_view text, float maxWidth, bool complete) {
    const auto label = Add<QVLabel>(Defines::font, text, Defines::textFontSizeSmall);
    // The three gaps are those left of the badge, between badge and text, and right of the text.
    Effects::WrapToFitWidth(*label, maxWidth - _badge->width() - 3 * GAP);
    label->SetColor(Defines::textColor);
    label->SetLineSpacing(Defines::lineSpacing);
    label->SetTextAlignment(engine::TextAlignment::Left);
    label->SetAlpha(complete ? 1 : 0.7f);

    UpdatePositions();
    // Forces the full width after the automatic layout, then places badge and label by hand.
    // Positions count from the row's middle: with maxWidth 300 and a badge 40 wide, the badge's
    // centre lands at -130 + GAP.
    FSpacer::SetWidth(maxWidth);
    _badge->SetX(-maxWidth / 2 + GAP + _badge->width() / 2);
    label->SetX(_badge->x() + _badge->width() / 2 + GAP + label->width() / 2);
    // Raises a text shorter than the badge. Heights of 60 and 20 give y = 20 - GAP, so the text's
    // top is GAP below half the badge's height.
    if (_badge->height() > label->height()) {
        label->SetY((_badge->height() - label->height()) / 2 - GAP);
    }
}

void AchievementView::AddBackground() {
    const auto background = AddStatic<engine::SliceSprite>("Shadow", width(), height(), engine::Insets::All(10));
    background->SetColor(engine::BLACK);
    background->SetAlpha(0.25f);
    background->MoveToBack();
}

void AchievementView::DimBadge() {
    _badge->SetColor(engine::BLACK);
    _badge->SetAlpha(0.25f);
}

void AchievementView::AddProgress(float percentage) {
    using engine::RadialWipeSprite;
    // Draws the badge's own picture again over the dimmed one, uncovered by the share reached: 25
    // percent gives a wipe from 0 to 0.25.
    const auto wipe = AddStatic<RadialWipeSprite>(_badge->element().name, RadialWipeSprite::Direction::Clockwise, 0,
                                                  percentage / 100);
    wipe->SetAlpha(0.6f);
    wipe->SetPosition(_badge->position());
    // The cast cuts off the fraction, so 99.9 reads "99%" and an unfinished row never claims 100.
    LabelBadge(FormatText("{0}%", static_cast<int>(percentage)));
}

void AchievementView::LabelBadge(std::string_view text) {
    AddStatic<QVLabel>(Defines::font, text, Defines::textFontSizeSmall)->SetPosition(_badge->position());
}

} // namespace gulpo
