/*
 * Drives the sheets that the desktop build shows for rating, sharing, leaderboards and
 * achievements, by tapping, dragging and pressing back as a player would. What is on screen is
 * read back through the sheet helpers, and what would leave the game, such as opened addresses and
 * the clipboard, from a scripted device. Time is moved by hand: StepSeconds() runs frames for
 * animations, while AdvanceClock() skips the hours that the rating prompt waits for.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "platform/online/games_screens.h"
#include "platform/online/rating_prompt.h"
#include "platform/online/share_sheet.h"
#include "platform/runtime/assets.h"
#include "platform/scene/button.h"
#include "platform/storage/file_url.h"
#include "platform/storage/json.h"
#include "platform/text/font.h"
#include "platform/widgets/text_table.h"
#include "support/sheet_helpers.h"

namespace gulpo::test {
namespace {

using engine::GamesScreens;
using engine::RatingPrompt;
using engine::ShareSheet;
using testing::ElementsAre;

constexpr double DAY = 24 * 3600;

struct PauseRecorder final : engine::Component {
    void OnApplicationPause(bool paused) override { pauses.push_back(paused); }
    std::vector<bool> pauses;
};

class DesktopSheets : public testing::Test {
protected:
    // The 900 is the wait in seconds before the first prompt. The tests call this again after each
    // relaunch.
    static void InitPrompt() {
        RatingPrompt::instance().Init({"store://game", 900, "Like it?", "Say so.", "Rate", "Never", "Later"});
    }

    // Show() may decide against showing, unlike ForceShow(). The answer is a count of sheets, so
    // none may be open beforehand.
    bool PromptAppearsAfter(double seconds) {
        engine.services().AdvanceClock(seconds);
        RatingPrompt::instance().Show();
        return SheetCount() == 1;
    }

    void Drag(engine::Vec2 from, float distance) {
        engine.Press(from);
        // The way is spread over ten frames so that it arrives as a drag and not as one jump. The
        // two seconds after the release let the list come to rest.
        for (int step = 1; step <= 10; ++step) {
            engine.Step();
            engine.Move(from + engine::Vec2(0, distance * static_cast<float>(step) / 10));
        }
        engine.Release();
        engine.StepSeconds(2);
    }

    HeadlessEngine engine;
    // Refers into the engine above, which therefore has to be declared first.
    ScriptedDevice& device = engine.services().device();
};

TEST_F(DesktopSheets, TakeTheTouchFromAButtonThatIsHeld) {
    const auto button = engine.stage().Add<engine::Button>("Button");
    engine.Press({0, 0});
    engine.Step();
    ASSERT_TRUE(button->isTouchDown());
    InitPrompt();
    RatingPrompt::instance().ForceShow();
    EXPECT_FALSE(button->isTouchDown());
}

TEST_F(DesktopSheets, SharingIsAPauseThatOffersTheTextAndThePicture) {
    const auto& recorder = engine.application().AddComponent<PauseRecorder>();
    const auto picture = engine.dataFolder() / "my picture.png";
    ASSERT_TRUE(engine::Image::Transparent(64, 112).SavePng(picture));
    engine.Step();

    ShareSheet::instance().Share({"Beat that", "Game", picture});
    TapSheetText(engine, "Copy text");
    TapSheetText(engine, "Open picture");
    EXPECT_TRUE(FindSprite("my picture.png"));
    EXPECT_TRUE(FindText("Copied!"));
    EXPECT_EQ(device.clipboard, "Beat that");
    EXPECT_THAT(device.openedUrls, ElementsAre(engine::FileUrl(picture)));
    // Using both offers leaves the sheet open and the game paused once; the end of the pause comes
    // with the closing.
    EXPECT_THAT(recorder.pauses, ElementsAre(true));

    engine.Tap(FindSprite("Button_Close")->bounds.center());
    // Back is pressed on top of the tap on the close button, and still the game may be resumed
    // just once.
    PressBackOnSheet(engine);
    EXPECT_EQ(SheetCount(), 0);
    EXPECT_THAT(recorder.pauses, ElementsAre(true, false));
}

TEST_F(DesktopSheets, APictureThatCannotBeReadIsNotOffered) {
    ShareSheet::instance().Share({"Beat that", "Game", engine.dataFolder() / "missing.png"});
    EXPECT_TRUE(FindText("Copy text"));
    EXPECT_FALSE(FindText("Open picture"));
}

TEST_F(DesktopSheets, ASheetShieldsTheGameAndIgnoresTapsWhileItArrives) {
    const auto behind = engine.stage().Add<engine::Button>("Button");
    // Spreads the button far beyond its picture so that it lies under the point tapped below. The
    // last tap, with the sheet gone, proves that it does; otherwise zero presses would mean
    // nothing.
    behind->ExpandHitRect(1000);
    int presses = 0;
    behind->Pressed.Connect(behind.get(), [&] { ++presses; });

    InitPrompt();
    RatingPrompt::instance().ForceShow();
    // The sheet is still arriving here, so the tap on \"Never\" must not answer it.
    engine.StepSeconds(0.3);
    engine.Tap(FindText("Never")->bounds.center());
    SettleSheets(engine);
    engine.Tap({-155, 280});
    EXPECT_EQ(SheetCount(), 1);
    EXPECT_EQ(presses, 0);

    PressBackOnSheet(engine);
    engine.Tap({-155, 280});
    EXPECT_EQ(presses, 1);
}

TEST_F(DesktopSheets, TheRatingPromptWaitsForItsDelayAndThenADayAtATime) {
    InitPrompt();
    EXPECT_FALSE(PromptAppearsAfter(899));
    engine.Relaunch();
    InitPrompt();
    // 899 + 2 seconds pass the 900, which works only if the wait so far has survived the relaunch.
    EXPECT_TRUE(PromptAppearsAfter(2));

    TapSheetText(engine, "Later");
    EXPECT_FALSE(PromptAppearsAfter(DAY - 10));
    // \"Later\" starts a wait of a full day: ten seconds short of it is too early, and the
    // remaining ten complete it.
    EXPECT_TRUE(PromptAppearsAfter(10));
    RatingPrompt::instance().ForceShow();
    // Even a forced prompt does not stack on one that is open.
    EXPECT_EQ(SheetCount(), 1);

    // Leaving by the back button counts like \"Later\" and costs another day.
    PressBackOnSheet(engine);
    EXPECT_FALSE(PromptAppearsAfter(10));
    EXPECT_TRUE(PromptAppearsAfter(DAY));
}

TEST_F(DesktopSheets, RatingOrRefusingEndsThePromptsUntilItsRecordIsCleared) {
    for (const std::string answer : {"Never", "Rate"}) {
        InitPrompt();
        RatingPrompt::instance().ClearStatistics();
        // In the second round the clock is already 30 days on, so this also shows that clearing
        // the record starts the 900 seconds anew as well as lifting the refusal.
        EXPECT_FALSE(PromptAppearsAfter(0));
        ASSERT_TRUE(PromptAppearsAfter(901));
        TapSheetText(engine, answer);

        engine.Relaunch();
        InitPrompt();
        EXPECT_FALSE(PromptAppearsAfter(30 * DAY));
        EXPECT_EQ(RatingPrompt::instance().hasRated(), answer == "Rate");
    }
    EXPECT_THAT(device.openedUrls, ElementsAre("store://game"));
}

TEST_F(DesktopSheets, ABoardShowsTheChosenSpanWithNamesAsTheyAre) {
    engine::BoardView board{.title = "Best"};
    board.rowsBySpan[2] = {{1, "<color=#F00000>x", "12", false}};
    GamesScreens::instance().ShowBoard(board);
    SettleSheets(engine);
    // If the markup in the name were obeyed, a lone narrow \"x\" would remain. The width shows
    // that the tags are drawn as plain characters.
    EXPECT_GT(FindText("<color=#F00000>x").value().bounds.width, 80);

    TapSheetText(engine, "Today");
    EXPECT_FALSE(FindText("12"));
    EXPECT_TRUE(FindText(engine::SheetText("noScores")));
}

TEST_F(DesktopSheets, ALongListScrollsAndOnlyATapOpensARow) {
    std::vector<engine::BoardView> boards;
    for (int number = 1; number <= 12; ++number) {
        boards.push_back({.title = "Board " + std::to_string(number)});
    }
    GamesScreens::instance().ShowAllBoards(boards);
    SettleSheets(engine);
    EXPECT_FALSE(FindText("Board 12"));

    // The finger goes down on the list and travels 300 points before it lifts, which must scroll
    // and not open the row beneath it.
    Drag({0, -100}, 300);
    EXPECT_EQ(SheetCount(), 1);
    // FindText() has to match whole texts here, since \"Board 12\", which is now in view, contains
    // \"Board 1\".
    EXPECT_FALSE(FindText("Board 1"));

    TapSheetText(engine, "Board 12");
    ASSERT_EQ(SheetCount(), 2);
    EXPECT_GT(FindText("Board 12")->bounds.y, 0) << "the new sheet's title";
    PressBackOnSheet(engine);
    EXPECT_EQ(SheetCount(), 1);
    EXPECT_FALSE(FindText("Today"));
}

TEST_F(DesktopSheets, AListDrawsNothingOutsideItsWindow) {
    GamesScreens::instance().ShowAchievements(std::vector<engine::AchievementView>(25, {"Eat", "A finger", 100}));
    SettleSheets(engine);
    const engine::Image before = engine.Screenshot();
    Drag({0, 0}, 17);
    const engine::Image after = engine.Screenshot();

    int changedInside = 0;
    for (int y = 0; y < before.height; ++y) {
        const bool changed = before.ColorAt(before.width / 2, y) != after.ColorAt(after.width / 2, y);
        // Compares the middle column of pixels, row by row. Within 345 pixels of the centre the
        // list may change; beyond that, a change means that a row was drawn outside the window.
        const bool inside = std::abs(y - before.height / 2) < 345;
        EXPECT_TRUE(inside || !changed) << y;
        changedInside += changed ? 1 : 0;
    }
    // Without this the test would also pass if the drag had moved nothing.
    EXPECT_GT(changedInside, 0);
}

TEST_F(DesktopSheets, EveryLanguageHasEveryText) {
    for (const char* path : {"Widgets/Texts", "Data/LeaderboardTitles"}) {
        const engine::TextTable table(path);
        const auto english = engine::Json::parse(engine::Assets::RequireText(path)).at("en");
        for (const char* language :
             {"de", "it", "es-419", "es-ES", "fr", "pt-BR", "pt-PT", "nl", "ru", "zh-Hans", "zh-Hant", "ko", "ja"}) {
            // The table was made before the language is set, so Get() has to follow the current
            // one.
            engine::SetTextLanguage(language);
            for (const auto& [key, text] : english.items()) {
                // A text that is missing and falls back to English is caught here, but so is a
                // translation that happens to be spelt like the English.
                EXPECT_NE(table.Get(key), text.get<std::string>()) << language;
            }
        }
    }
}

} // namespace
} // namespace gulpo::test
