/*
 * Measures whether texts fit on the narrowest screen, once for each language. For dialogs, the
 * tour calls a check at every scene, which holds each text against the screen, the plate beneath
 * it and the icons nearby. For the menu, each type of banner is put up in turn and its text held
 * against the space left for it. The checks compare the bounds of nodes as shown, so they must run
 * while the scene is up.
 */
#include <algorithm>
#include <iterator>

#include <gtest/gtest.h>

#include "platform/device/screen.h"
#include "screens/dialogs/dialog_tour.h"
#include "screens/hud/diamond_bar.h"
#include "screens/menu/menu.h"
#include "ui/buttons/button_extra.h"

namespace gulpo::test {
namespace {

using engine::Rect;

/// A text's box is that of its lines, which is a little taller than its letters.
constexpr float LEADING = 3;

// The sides are strict, while top and bottom give way by the leading: a box may stick out by 3
// there, but not by 4.
bool Encloses(const Rect& outer, const Rect& inner) {
    return inner.left() >= outer.left() && inner.right() <= outer.right() &&
           inner.bottom() + LEADING >= outer.bottom() && inner.top() - LEADING <= outer.top();
}

// Strict comparisons, so boxes that merely share an edge do not overlap.
bool Overlap(const Rect& a, const Rect& b) {
    return a.left() < b.right() && b.left() < a.right() && a.bottom() < b.top() && b.bottom() < a.top();
}

Rect ScreenRect() {
    return Rect::Anchored(engine::Screen::size(), {0.5f, 0.5f});
}

/// The innermost of the plates that the text stands on.
Rect PlateUnder(const ShownNode& text) {
    // The first hit in this order wins, so a text on a button that stands on a bar is held against
    // the button. A text on none of them belongs to the dialog itself.
    for (const char* element : {"Button", "Price", "Shadow", "Bar", "Header"}) {
        for (const ShownNode& plate : DialogHarness::Sprites(element)) {
            if (plate.bounds.Contains(text.bounds.center())) {
                return plate.bounds;
            }
        }
    }
    return DialogHarness::Sprites("Dialog").at(0).bounds;
}

// Climbs from container to container. A node counts as within itself, and running out of
// containers means no.
bool IsWithin(const engine::Node* node, const engine::Node& ancestor) {
    return node && (node == &ancestor || IsWithin(node->container(), ancestor));
}

/// The diamond counter is drawn over every dialog, so it must not hide a corner of the close button.
void ExpectCloseButtonClearOfTheCounter(const std::string& scene) {
    for (const ShownNode& close : DialogHarness::Sprites("Button_Close")) {
        for (const ShownNode& shown : ShownNodes()) {
            if (IsWithin(shown.node, DiamondBar::instance())) {
                // The button is shrunk by the leading on each side, so a slight touch at its edge
                // is let through.
                EXPECT_FALSE(Overlap(close.bounds.Expanded(-LEADING), shown.bounds))
                    << scene << ": the close button lies under the diamond counter's " << shown.content;
            }
        }
    }
}

void ExpectDialogTextsFit(const std::string& scene) {
    Rect room = ScreenRect();
    if (scene == "achievements") {
        room = DialogHarness::Sprites("Dialog").at(0).bounds.Expanded(30); // it scrolls
        // Only the height is taken from the dialog. Sideways the texts may use the full width of
        // the screen.
        room.x = ScreenRect().x;
        room.width = ScreenRect().width;
    }
    std::vector<ShownNode> icons;
    for (const char* element :
         {"Button_Close", "Button_Prev_Small", "Button_Next_Small", "Button_Info", "Button_Help"}) {
        std::ranges::copy(DialogHarness::Sprites(element), std::back_inserter(icons));
    }

    for (const ShownNode& text : DialogHarness::Texts()) {
        SCOPED_TRACE(scene + ": " + text.content);
        // This is what appears for a key that has no text.
        EXPECT_NE(text.content, "UNKNOWN_TEXT_KEY");
        EXPECT_TRUE(Encloses(room, text.bounds)) << "leaves the screen";
        EXPECT_TRUE(Encloses(PlateUnder(text), text.bounds)) << "leaves its plate";
        for (const ShownNode& icon : icons) {
            EXPECT_FALSE(Overlap(icon.bounds.Expanded(-LEADING), text.bounds)) << "runs into " << icon.content;
        }
    }
    for (const ShownNode& header : DialogHarness::Sprites("Header")) {
        EXPECT_TRUE(Encloses(room, header.bounds)) << scene << ": the header leaves the screen";
    }
    // A dialog could pass the checks above just by being scaled down, so its scale has a lower
    // limit.
    EXPECT_GE(DialogHarness::Dialogs().back()->scale(), 0.8f) << scene << " has shrunk too far to be read";
    ExpectCloseButtonClearOfTheCounter(scene);
}

// The text is a node somewhere inside the banner, so its containers are searched upwards.
bool IsOnBanner(const engine::Node* node) {
    return node && (dynamic_cast<const ButtonExtra*>(node) || IsOnBanner(node->container()));
}

/// A banner's text has the room between the button bar and the banner's icon.
void ExpectMenuTextsFit() {
    const std::vector<ShownNode> nodes = ShownNodes();
    const auto icon = std::ranges::find_if(nodes, [](const auto& node) { return node.content.starts_with("Banner_"); });
    const float left = FindSprite("Button_Challenges").value().bounds.right();
    // A banner without an icon may use the space up to the edge of the screen.
    const float right = icon != nodes.end() ? icon->bounds.left() + LEADING : ScreenRect().right();

    for (const ShownNode& text : nodes) {
        if (text.kind == ShownNode::Kind::Text && IsOnBanner(text.node)) {
            EXPECT_GE(text.bounds.left(), left) << text.content;
            EXPECT_LE(text.bounds.right(), right) << text.content;
        } else if (text.kind == ShownNode::Kind::Text && Overlap(ScreenRect(), text.bounds)) {
            EXPECT_TRUE(Encloses(ScreenRect(), text.bounds)) << text.content;
        }
    }
}

class TextFit : public testing::TestWithParam<std::string_view> {
protected:
    // The language is set in the setup step, so the game starts with it. The 540 pixels come to a
    // width of 270 in the game's own units.
    DialogHarness game{[] { Settings::instance().language = GetParam(); }, {.pixelWidth = 540, .pixelHeight = 960}};
};

TEST_P(TextFit, InEveryDialogOnTheNarrowestScreen) {
    // Both conditions are asserted first, since a wrong width or language would let the tour pass
    // without testing what it should.
    ASSERT_EQ(engine::Screen::width(), 270);
    ASSERT_EQ(TextManager::GetInstance().language(), GetParam());
    DialogTour(game, ExpectDialogTextsFit).Run();
}

TEST_P(TextFit, InTheMenuOnTheNarrowestScreen) {
    using enum ButtonExtraTypes;
    Menu& menu = Menu::instance();
    for (const auto type :
         {WatchVideo, VideoReward, Unlock, Facebook, Rate, FreeGift, NextFreeGift, ToGo, ShareWithReward}) {
        // Removes the banner of the round before, so that the measured texts belong to one type
        // alone.
        menu.Reset();
        menu.AddExtraButton(type, 100);
        menu.Open(false);
        // Leaves the banner time to unfold, as its bounds are not final before that.
        game.StepSeconds(2);

        ExpectMenuTextsFit();
        EXPECT_TRUE(game.ShowsText(Text("TOUCH_AND_HOLD_TO_PLAY")));
    }
}

// The language becomes part of the test's name, so it must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Languages, TextFit, testing::ValuesIn(TextManager::languages),
                         [](const auto& language) { return std::string(language.param); });

} // namespace
} // namespace gulpo::test
