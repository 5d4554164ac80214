#include "support/challenge_player.h"

#include <stdexcept>
#include <utility>

#include "contraptions/challenges/challenges_data.h"
#include "core/records/settings.h"
#include "gameplay/game/game.h"

namespace gulpo::test {

ChallengePlayer::ChallengePlayer(LaunchOptions options) : GameHarness(std::move(options)) {
    WaitForMenu();
    OpenDialog("Button_Challenges");
}

void ChallengePlayer::StartChallenge(const ChallengeInfo& challenge, double hesitation) {
    WaitForDialog();
    std::size_t pagesLeft = ChallengesData::instance().challengeSetsIds().size();
    while (Settings::instance().currentChallengeSet != challenge.challengesSetId) {
        if (pagesLeft-- == 0) {
            throw std::runtime_error("The dialog has no page for " + challenge.challengesSetId);
        }
        TapSprite("Button_Next_Small");
    }

    WaitUntil("the challenge to unlock", [&] { return ShowsText(challenge.challengeId); });
    TapText(challenge.challengeId);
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
