/*
 * Leads a running game through its dialogs and calls a visitor with a scene name while each scene
 * is on the screen. Records are seeded first, since the later stops read them and pay for trails
 * and boxes out of the seeded diamonds. Each stop puts a dialog up, brings it into the wanted
 * state by taps, waiting or changed records, calls the visitor, and goes back before the next one.
 * The visitor does the checking, so the tour itself asserts nothing.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "contraptions/challenges/challenges_data.h"
#include "contraptions/daily/daily_challange_mananger.h"
#include "core/records/settings.h"
#include "core/records/stats.h"
#include "core/text/text_manager.h"
#include "gameplay/trails/trail_data.h"
#include "platform/runtime/time.h"
#include "screens/dialogs/common/dialog_yes_no.h"
#include "screens/dialogs/daily/dialog_daily_challenge.h"
#include "screens/dialogs/daily/dialog_daily_rules.h"
#include "screens/dialogs/gifts/dialog_unlock.h"
#include "screens/dialogs/settings/dialog_credits.h"
#include "screens/dialogs/settings/dialog_language.h"
#include "screens/dialogs/settings/dialog_secret_settings.h"
#include "screens/dialogs/settings/dialog_settings.h"
#include "screens/dialogs/stats/dialog_achievements.h"
#include "screens/dialogs/stats/dialog_stats.h"
#include "screens/hud/diamond_bar.h"
#include "screens/hud/message_bar.h"
#include "services/achievements/local_achievements.h"
#include "services/scores/scores_and_achievements_manager.h"
#include "support/dialog_harness.h"

namespace gulpo::test {

/// Gets the name of what the screen shows at that moment.
using SceneVisitor = std::function<void(const std::string& name)>;

/// Takes the game through every dialog in each state that has texts of its own, with long numbers in them.
class DialogTour {
public:
    // The game is held by reference and must outlive the tour, while the visitor is moved in and
    // owned.
    DialogTour(DialogHarness& game, SceneVisitor visit) : _game(game), _visit(std::move(visit)) {}

    void Run() {
        SeedVeteran();
        TourSettings();
        TourStats();
        TourTrails();
        TourGifts();
        TourDaily();
        TourChallenges();
    }

private:
    // Static because it writes only to the game's shared instances, which have to exist by now.
    static void SeedVeteran() {
        Stats& stats = Stats::instance();
        stats.recentScores = {120, 260, 0, 515, 90, 780, 333, 1'040, 410, 12, 640, 275};
        // The index stands at the number of slots in use, so this value marks the whole array as
        // filled.
        stats.recentScoreIdx = Stats::NR_OF_RECENT_SCORES;
        stats.medalsCollected = {1'260, 120, 37, 0};
        stats.scoreRecord = stats.scoreDailyRecord = stats.scoreSessionRecord = 1'040;
        // In keeping with the other records: the twelve recent scores add up to 4,475, and 4,475 /
        // 12 is about 372.9, as is 1,234,567 / 3,311.
        stats.scoreAverage = 372.9;
        stats.scoreTotal = 1'234'567;
        stats.gamesPlayed = 3'311;
        stats.diamondsBalance = 1'000;
        // Runs after the records are written, so that it judges the new numbers and not the empty
        // ones.
        LocalAchievements::instance().Check(false);

        // The counter gives way to the announcements of those achievements.
        MessageBar::Destroy();
        // Keeps the counter up for the whole tour, so a visitor can also measure it against the
        // dialogs.
        DiamondBar::instance().ShowDiamond(DiamondBar::UNTIL_HIDDEN, 0);
    }

    // For scenes that are complete as soon as the dialog is shown. It is dismissed right after the
    // visit, so scenes that need a tap or a wait in between call Show and Back themselves.
    template <class T, class... Args>
    void Visit(const std::string& name, Args&&... args) {
        _game.Show(std::make_shared<T>(std::forward<Args>(args)...));
        _visit(name);
        _game.Back();
    }

    // Only waits and visits. The caller has to show the dialog beforehand and dismiss it
    // afterwards.
    void VisitAfter(double seconds, const std::string& name) {
        _game.StepSeconds(seconds);
        _visit(name);
    }

    void TourSettings() {
        _game.Show(std::make_shared<DialogSettings>());
        // The visit comes before the tap, so the color that is active on opening is covered too.
        for (int color = 0; color < SplatterColors::nrOfSplatterColors; ++color) {
            _visit("settings");
            _game.TapSprite("Button_Next_Small");
        }
        _game.Back();
        Visit<DialogLanguage>("language");
        Visit<DialogCredits>("credits");
        Visit<DialogSecretSettings>("developer");
        Visit<DialogYesNo>("reset", Text("RESET_HEADER"), Text("RESET_ARE_YOU_SURE"), Text("YES"), Text("NO"));
        // The key picks the text of the question and also serves as the scene's name.
        for (const char* textKey : {"DIAMONDS_TEXT", "DIAMONDS_TEXT_RETRY"}) {
            _game.Show(DialogYesNo::CreateNotEnoughDiamonds(textKey));
            _visit(textKey);
            _game.Back();
        }
    }

    void TourStats() {
        Visit<DialogStats>("stats");
        Visit<DialogAchievements>("achievements");
    }

    void TourTrails() {
        _game.OpenDialog("Button_Trails");
        // One step back from the starting place gives the random trail. The two steps forward then
        // pass the start and end one beyond it, on a trail that can be bought.
        _game.TapSprite("Button_Prev_Small");
        VisitAfter(1, "random trail");
        _game.TapSprite("Button_Next_Small");
        _game.TapSprite("Button_Next_Small");
        VisitAfter(1, "trail for sale");
        // Tapping the trail's picture buys it, which needs the trail to be still locked and the
        // seeded balance to cover its price.
        _game.TapSprite("Trails/Music");
        VisitAfter(0.5, "trail bought");
        _game.Back();
    }

    void TourGifts() {
        // A gift opens by itself, so waiting is enough here, while the box below stays shut until
        // its price is tapped.
        _game.Show(std::make_shared<DialogUnlock>(DialogUnlockModes::Gift));
        VisitAfter(4.5, "gift");
        _game.Back();

        _game.Show(std::make_shared<DialogUnlock>(DialogUnlockModes::Trail));
        _visit("box for sale");
        _game.TapSprite("Diamond_Small");
        VisitAfter(4.5, "box opened");
        _game.Back();

        // One trail serves for the four texts, as only the message differs and none of these boxes
        // is opened.
        TrailInfo* earned = TrailData::instance().GetTrailInfoForAchievement(Achievements::Gulpo_7_day_streak);
        for (const char* textKey : {"FREE_TRAIL_7_DAY_STREAK", "FREE_TRAIL_EASY_CHALLENGES",
                                    "FREE_TRAIL_HARD_CHALLENGES", "FREE_TRAIL_SPEED_CHALLENGES"}) {
            Visit<DialogUnlock>(textKey, DialogUnlockModes::Trail, earned, Text(textKey));
        }
    }

    void TourDaily() {
        Visit<DialogDailyRules>("daily rules", true);

        // Later changes are made through this pointer, and each dialog is built after them, so it
        // shows the new state.
        const auto today = DailyChallangeMananger::instance().GetTodaysChallengeData();
        Visit<DialogDailyChallenge>("daily first try", today, false);

        ScoreSet& scores = ScoresAndAchievementsManager::instance().GetScoreSet(Leaderboards::Wednesday);
        // A five-digit score and a 40-letter alias of wide letters strain the width of the
        // columns.
        scores.friendScores = {{.score = 12'345, .alias = "Somebody with a very long name indeed"},
                               {.score = 1'234, .alias = std::string(40, 'W')},
                               {.score = 980, .alias = "Me"}};
        scores.globalScores = scores.friendScores;
        // Marks the scores as loaded just now, so that they are not taken for outdated.
        scores.lastScoreLoadTime = static_cast<float>(engine::Time::timeSinceStart());
        DailyChallangeMananger::instance().dailyChallengesStreak = 365;
        today->record = 1'234;
        // The number of attempts selects the scene: untouched for the first try, two for the paid
        // retry, three when the day is used up. The order matters, since the first visit needs the
        // record as it was.
        today->attempts = 2;
        Visit<DialogDailyChallenge>("daily paid retry", today, false);

        today->attempts = 3;
        _game.Show(std::make_shared<DialogDailyChallenge>(today, false));
        _game.TapSprite("Button_Switch");
        _visit("daily used up");
        _game.Back();
    }

    void TourChallenges() {
        const ChallengesData& challenges = ChallengesData::instance();
        // The set is const, but it holds its challenges by pointer, so they can still be changed.
        // It must have at least twelve of them, as the loop indexes without a check.
        const ChallengeSet& firstSet = *challenges.GetChallengeSet(challenges.challengeSetsIds().front());
        for (std::size_t i = 0; i < 12; ++i) {
            firstSet.challenges[i]->unlocked = true;
            firstSet.challenges[i]->clearCount = 1;
        }
        _game.OpenDialog("Button_Challenges");
        _game.StepSeconds(5.5);
        // The name is taken from the list of ids and not from the dialog. It fits the scene as
        // long as the dialog opens on the first set and the button moves on in the order of that
        // list.
        for (const std::string& setId : challenges.challengeSetsIds()) {
            _visit("challenges " + setId);
            _game.TapSprite("Button_Next_Small");
        }
        _game.Back();
    }

    DialogHarness& _game;
    SceneVisitor _visit;
};

} // namespace gulpo::test
