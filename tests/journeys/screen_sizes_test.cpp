/*
 * Takes the game through its menu, a finished run and a tap on the share button at several phone
 * sizes, and checks each time that what is shown stays on the screen and apart. The nodes are
 * looked up by sprite or text and handed to one common check of their bounds. The steps depend on
 * each other: the score and the share button are looked for after the run has been played.
 */
#include <gtest/gtest.h>

#include "core/records/stats.h"
#include "core/text/text_manager.h"
#include "platform/device/screen.h"
#include "screens/hud/message_bar.h"
#include "support/dialog_harness.h"

namespace gulpo::test {
namespace {

using engine::Screen;

/// Bounds include the empty margin of a picture or a line of text, so neighbours may share this much.
constexpr float MARGIN = 4;

ShownNode Sprite(std::string_view element) {
    return FindSprite(element).value();
}

ShownNode Words(std::string_view text) {
    return FindText(text).value();
}

// The inner loop stops short of the outer node, so a pair is compared once and no node with
// itself.
void ExpectOnScreenAndApart(const std::vector<ShownNode>& nodes) {
    const auto screen = engine::Rect::Anchored(Screen::size(), {0.5f, 0.5f});
    for (auto node = nodes.begin(); node != nodes.end(); ++node) {
        const engine::Rect ink = node->bounds.Expanded(-MARGIN);
        EXPECT_TRUE(screen.Contains(ink.bottomLeft()) && screen.Contains(ink.topRight())) << node->content;
        for (auto other = nodes.begin(); other != node; ++other) {
            const engine::Rect otherInk = other->bounds.Expanded(-MARGIN);
            // This is the size of the overlap, and zero or less on either axis means apart. Spans
            // 0 to 10 and 8 to 20 share 10 - 8 = 2, while 0 to 10 and 15 to 20 give -5.
            const engine::Vec2 shared =
                glm::min(ink.topRight(), otherInk.topRight()) - glm::max(ink.bottomLeft(), otherInk.bottomLeft());
            EXPECT_TRUE(shared.x <= 0 || shared.y <= 0) << node->content << " runs into " << other->content;
        }
    }
}

class ScreenSizesJourney : public testing::TestWithParam<engine::PixelSize> {};

TEST_P(ScreenSizesJourney, NothingCollidesOrLeavesTheScreen) {
    // The balance set here is the "x2,500" looked for after the run.
    DialogHarness game([] { Stats::instance().diamondsBalance = 2500; },
                       {.pixelWidth = GetParam().width, .pixelHeight = GetParam().height});
    ExpectOnScreenAndApart({Sprite("Menu_Monsters/Logo"), Sprite("Button_Menu"), Sprite("Button_Daily"),
                            Sprite("Button_Challenges"), Sprite("Menu_Monsters/Eye_Left"),
                            Words(Text("TOUCH_AND_HOLD_TO_PLAY"))});

    game.PlayRun(1888);
    MessageBar::Destroy();
    game.StepSeconds(1);
    ExpectOnScreenAndApart({Sprite("Button_Menu"), Sprite("Button_Daily"), Sprite("Button_Challenges"), Words("x2,500"),
                            Words("1,888"), Sprite("Medal_Diamond"), Words(Text("BEST_SCORE", "1,888")),
                            Words(Text("FREE_GIFT")), Words(Text("NEW_TRAIL")), Sprite("Menu_Monsters/Eye_Left"),
                            Words(Text("TOUCH_AND_HOLD_TO_PLAY"))});

    game.TapSprite("Button_Share");
    game.StepSeconds(0.6);
    ExpectOnScreenAndApart({Sprite("Menu_Monsters/Logo"), Words("1,888"), Words(Text("BEST_SCORE", "1,888")),
                            Sprite("Menu_Monsters/Eye_Left")});
}

// The shapes reach from 3:4 at 768 x 1024 to 9:20 at 1080 x 2400.
INSTANTIATE_TEST_SUITE_P(Phones, ScreenSizesJourney,
                         testing::Values(engine::PixelSize{540, 960}, engine::PixelSize{640, 1136},
                                         engine::PixelSize{768, 1024}, engine::PixelSize{1080, 2400},
                                         engine::PixelSize{320, 480}));

} // namespace
} // namespace gulpo::test
