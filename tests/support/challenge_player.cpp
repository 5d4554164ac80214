#include "support/challenge_player.h"

#include <optional>
#include <stdexcept>
#include <utility>

#include "contraptions/challenges/challenges_data.h"
#include "core/records/settings.h"
#include "gameplay/game/game.h"
#include "support/screen_contents.h"
#include "ui/dialogs/dialog.h"

namespace gulpo::test {
namespace {

bool IsWithin(const engine::Node& node, const engine::Node& ancestor) {
    for (const engine::Node* place = &node; place; place = place->container()) {
        if (place == &ancestor) {
            return true;
        }
    }
    return false;
}

/// The number on the challenge's cell, which a locked cell does not show. The same number may be elsewhere on the
/// screen too, like on the badge of the daily button.
std::optional<engine::Vec2> CellOf(const Dialog& dialog, const std::string& challengeId) {
    for (const ShownNode& shown : ShownNodes()) {
        if (shown.kind == ShownNode::Kind::Text && shown.content == challengeId && IsWithin(*shown.node, dialog)) {
            return shown.bounds.center();
        }
    }
    return std::nullopt;
}

} // namespace

ChallengePlayer::ChallengePlayer(LaunchOptions options) : GameHarness(std::move(options)) {
    WaitForMenu();
    OpenDialog("Button_Challenges");
}

void ChallengePlayer::StartChallenge(const ChallengeInfo& challenge, double hesitation) {
    const Dialog& dialog = WaitForDialog();
    std::size_t pagesLeft = ChallengesData::instance().challengeSetsIds().size();
    while (Settings::instance().currentChallengeSet != challenge.challengesSetId) {
        if (pagesLeft-- == 0) {
            throw std::runtime_error("The dialog has no page for " + challenge.challengesSetId);
        }
        TapSprite("Button_Next_Small");
    }

    WaitUntil("the challenge to unlock", [&] { return CellOf(dialog, challenge.challengeId).has_value(); });
    Tap(*CellOf(dialog, challenge.challengeId));
    WaitForNoDialog();
    StepSeconds(hesitation);
    Press(THUMB);
    WaitUntil("play to begin", [this] { return isPlaying(); });
}

bool ChallengePlayer::Follow(const Route& route, const std::function<void()>& playFrame) {
    for (int frame = 0; isPlaying(); ++frame) {
        // A frame tests the finger where the one before it saw it.
        Move(route.PlaceAt(frame + 1));
        if (playFrame) {
            playFrame();
        } else {
            Step();
        }
    }
    Release();
    return page().game().cleared();
}

bool ChallengePlayer::isPlaying() const {
    return page().game().isPlaying();
}

} // namespace gulpo::test
