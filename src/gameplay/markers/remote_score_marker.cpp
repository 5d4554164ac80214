/*
 * Builds a splatter with a name plate, and dresses it anew for each score it is reused for. The
 * order within Reset matters: the size of the plate and the limits of the position depend on the
 * name that was just set, and the colour of the splatter depends on the position.
 */
#include "gameplay/markers/remote_score_marker.h"

#include <algorithm>

#include "core/math/qv_random.h"
#include "core/text/defines.h"
#include "gameplay/markers/score_height.h"
#include "gameplay/splatters/blood_splatter.h"
#include "platform/device/screen.h"
#include "services/scores/score_set.h"
#include "ui/text/qv_label.h"

namespace gulpo {
namespace {

constexpr float MAX_NAME_WIDTH = 180;

} // namespace

RemoteScoreMarker::RemoteScoreMarker(float gameWidth)
    : _splatter(Add<engine::Sprite>("Splatter3")),
      _background(Add<engine::SliceSprite>("Price", 200, 200, engine::Insets::All(20))),
      _labelName(Add<QVLabel>(Defines::font, " ", Defines::textFontSizeSmall)),
      _gameWidth(gameWidth) {
    _splatter->SetRotation(QVRandom::Float(360));
    _splatter->SetAlpha(0.7f);
    _splatter->SetScale(1.35f);
    _labelName->SetColor(Defines::textColor);
    // Names are chosen by other players, so markup in them is shown as plain text.
    _labelName->SetRichText(false);
}

void RemoteScoreMarker::Reset(const Score& score) {
    _splatter->SetElement(QVRandom::PlusMin() < 0 ? "Splatter3" : "Splatter4");
    SetAlpha(1);

    _labelName->SetText(score.alias);
    _labelName->TruncateToWidth(MAX_NAME_WIDTH);
    _background->SetSize(_labelName->width() + 4 * Defines::GUI_SPACING,
                         _labelName->height() + 3 * Defines::GUI_SPACING);

    // Left, centre or right by the score, so that close scores do not cover each other.
    const auto column = static_cast<float>(score.score % 3 - 1);
    SetPosition(KeepInside(engine::Screen::halfWidth() * column * 0.5f), HeightOfScore(score.score));
    SetRotation(static_cast<float>(QVRandom::Range(-10, 10)));
    _splatter->SetColor(BloodSplatter::ColorAt(position()));
}

float RemoteScoreMarker::KeepInside(float x) const {
    // Half the name and one spacing must fit between the marker's centre and the edge of the game
    // area.
    const float limit = _gameWidth / 2 - _labelName->width() / 2 - Defines::GUI_SPACING;
    return std::min(std::max(x, -limit), limit);
}

} // namespace gulpo
