/*
 * Works the settings dialog and the developer dialog and checks what they change in the game.
 * Choices have to take effect at once and survive loading the records again or a relaunch. The
 * last test is about order: it plants records and pointers to them, declines the reset twice,
 * accepts it, and then plays a daily run to see that the new records are the ones in use.
 */
#include <gtest/gtest.h>

#include "contraptions/challenges/challenges_data.h"
#include "contraptions/daily/daily_challange_mananger.h"
#include "core/records/settings.h"
#include "core/records/stats.h"
#include "core/sound/sound_player.h"
#include "core/text/text_manager.h"
#include "gameplay/core.h"
#include "gameplay/splatters/splatters.h"
#include "gameplay/trails/trail_data.h"
#include "platform/audio/audio.h"
#include "platform/scene/scene.h"
#include "screens/menu/menu.h"
#include "services/consent/gdpr.h"
#include "support/dialog_harness.h"
#include "ui/buttons/button_extra.h"

namespace gulpo::test {
namespace {

TEST(SettingsDialog, AppliesAndSavesEachChoiceAtOnce) {
    DialogHarness game;
    game.OpenDialog("Button_Settings");
    // Each name is the stem of two sprites, and the one on the screen tells the state of the
    // switch.
    for (const std::string toggle : {"Button_Sound", "Button_Music", "Button_Haptic"}) {
        game.TapSprite(toggle + "_On");
        EXPECT_TRUE(game.ShowsSprite(toggle + "_Off"));
    }
    EXPECT_EQ(engine::Audio::instance().CategoryVolume(SoundPlayer::SOUND_FXS), 0);
    EXPECT_FALSE(engine::Audio::instance().musicEnabled());

    // The colors form a ring. From red, one step back wraps round to rainbow, and two steps
    // forward lead over red to green.
    game.TapSprite("Button_Prev_Small");
    EXPECT_TRUE(game.ShowsText(Text("RAINBOW")));
    game.TapSprite("Button_Next_Small");
    EXPECT_TRUE(game.ShowsText(Text("RED")));
    game.TapSprite("Button_Next_Small");

    Settings::Load();
    // Bound after loading, so that it refers to the values that were read back.
    const Settings& saved = Settings::instance();
    // Fails if even one of the three is still on.
    EXPECT_FALSE(saved.soundFxOn || saved.musicOn || saved.hapticOn);
    EXPECT_EQ(saved.splatterColor, SplatterColors::Green);
}

TEST(SettingsDialog, ComesBackInANewLanguageAndStaysForTheSame) {
    DialogHarness game;
    // Holding the first dialog keeps its address taken. Were it freed, a new dialog could get the
    // same address and the comparison further down would mean nothing.
    const auto first = game.OpenDialog("Button_Settings").shared_from_this();
    game.Choose("LANGUAGE");
    game.TapText("English");
    game.Close();
    EXPECT_EQ(game.page().dialog(), first.get());
    // Picking the language already in use stores nothing, so the setting stays empty and the
    // dialog is not rebuilt.
    EXPECT_EQ(Settings::instance().language, "");

    game.Choose("LANGUAGE");
    game.TapText("Deutsch");
    // The language dialog changes its own texts right away, while the settings dialog is replaced
    // on the way back.
    EXPECT_EQ(game.Texts().front().content, "Sprache");
    game.Close();
    EXPECT_NE(game.page().dialog(), first.get());
    EXPECT_EQ(game.topDialogId(), "DialogSettings");
    EXPECT_TRUE(game.ShowsText("Optionen"));

    // One press has to be enough, which shows that the old settings dialog is not left beneath the
    // new one.
    game.Back();
    EXPECT_EQ(game.topDialogId(), "");
    game.Relaunch();
    game.WaitForMenu();
    EXPECT_EQ(TextManager::GetInstance().language(), "German");
}

TEST(SettingsDialog, OffersThePrivacyPopupOnlyWhereConsentApplies) {
    DialogHarness game;
    // Set before the dialog is opened, because that is when the button is put in or left out. The
    // second half opens the dialog anew for the same reason.
    Gdpr::SetIsGdprApplicable(true);
    game.OpenDialog("Button_Settings");
    game.Choose("PRIVACY");
    // The game takes no touches while the popup is up.
    EXPECT_FALSE(engine::Scene::instance().isTouchEnabled());
    game.AnswerConsent(false);
    game.StepSeconds(1);
    EXPECT_FALSE(Gdpr::IsTrackingAllowed());
    game.Close();

    Gdpr::SetIsGdprApplicable(false);
    game.OpenDialog("Button_Settings");
    EXPECT_FALSE(game.ShowsText(Text("PRIVACY")));
}

TEST(SettingsDialog, StaysOpenAfterALongPressOnItsCloseButton) {
    DialogHarness game;
    game.OpenDialog("Button_Settings");
    // The limit for a press lies between the two times: 5.1 seconds leave the dialog open, 4.9
    // seconds still close it.
    game.HoldSprite("Button_Close", 5.1);
    EXPECT_EQ(game.topDialogId(), "DialogSettings");
    game.HoldSprite("Button_Close", 4.9);
    EXPECT_EQ(game.topDialogId(), "");
}

TEST(DeveloperDialog, FlipsItsSwitchesAndUnlocksEverything) {
    DialogHarness game;
    game.OpenDeveloperDialog();
    // These labels are fixed words and not text keys, so they are tapped by their text.
    for (const char* button : {"Trails", "Challenges", "Screenshots", "Demo hand"}) {
        game.TapText(button);
    }
    EXPECT_TRUE(Core::showDemoHand && Core::screenshotMode);
    EXPECT_EQ(TrailData::instance().CountUnlockedTrails(), TrailData::instance().GetTrailCount());
    EXPECT_TRUE(ChallengesData::instance().GetChallengeInfo("HARD", "25")->unlocked);
}

TEST(DeveloperDialog, ResetsOnlyOnYesAndLeavesNothingPointingAtTheOldRecords) {
    DialogHarness game([] {
        // Both values differ from those after a reset, which are 0 and true, so a reset that
        // skipped one of them would show.
        Stats::instance().diamondsBalance = 250;
        Settings::instance().hapticOn = false;
        Splatters::instance().AddSplatter(0, 100, 0, 1, 1, Splatter::FIRST_TYPE, GameModes::Normal, 0);
        // Saved as well, so that the reset has a stored splatter to deal with and not just one in
        // memory.
        Splatters::Save();
    });
    // Core keeps pointers into records that the reset replaces. Three attempts also mark the old
    // daily record, so it can be told from a new one.
    Core::currentDailyChallange = DailyChallangeMananger::instance().GetTodaysChallengeData();
    Core::currentDailyChallange->attempts = 3;
    Core::activeChallenge = ChallengesData::instance().GetChallengeInfo("EASY", "1");
    TrailData::instance().UnlockAllTrails();
    game.OpenDeveloperDialog();
    Menu::instance().AddExtraButton(ButtonExtraTypes::Unlock);

    game.Choose("RESET");
    game.Choose("NO");
    // Declining has two forms, the button and the back key, and neither may touch the records.
    game.Choose("RESET");
    game.Back();
    EXPECT_EQ(Stats::instance().diamondsBalance, 250);

    game.Choose("RESET");
    game.Choose("YES");
    EXPECT_EQ(Stats::instance().diamondsBalance, 0);
    EXPECT_TRUE(Settings::instance().hapticOn);
    EXPECT_FALSE(TrailData::instance().GetTrailInfo("Music").unlocked);
    EXPECT_TRUE(Splatters::instance().splatters.empty());
    EXPECT_EQ(Core::activeChallenge, nullptr);
    EXPECT_EQ(Menu::instance().extraButtonCount(), 0);

    // A daily run from here on is counted in the record that is saved.
    game.Close();
    game.PlayRun(10);
    game.OpenDialog("Button_Daily");
    game.Settle();
    // The rules show up because the reset has also cleared the choice to skip them.
    game.Close(); // the rules
    game.Choose("PLAY");
    game.StartRun();
    DailyChallangeMananger::Load();
    // Exactly one attempt: had the run been counted in the old record, the saved one would still
    // read 0, and had the old one been kept, it would read more than 3.
    EXPECT_EQ(DailyChallangeMananger::instance().GetTodaysChallengeData()->attempts, 1);
}

} // namespace
} // namespace gulpo::test
