/*
 * Checks buttons that stretch their picture to fit a label, and how they react to a press. Widths
 * are compared in three places, the drawn quads, the sprite and the hit rectangle, which must
 * agree or the player would miss the visible edge. AddButton makes the text buttons with a padding
 * of 10 on each side; the icon buttons of the last test use 5.
 */
#include <gtest/gtest.h>

#include "core/text/defines.h"
#include "platform/text/label.h"
#include "support/screen_contents.h"
#include "support/ui_harness.h"
#include "ui/buttons/f_button_scale.h"
#include "ui/buttons/qv_button.h"

namespace gulpo::test {
namespace {

constexpr std::string_view LONG_TEXT = "Far too long for the picture";

class ElasticButtonTest : public testing::Test, public UiHarness {
protected:
    std::shared_ptr<QVButton> AddButton(std::string_view text, bool resize = true) {
        auto button = QVButton::CreateWithLabel("Button", Defines::font, 220, engine::WHITE, text, {0, 2}, resize, 10);
        stage().AddChild(button);
        return button;
    }

    static float DrawnWidth() { return FindSprite("Button").value().bounds.width; }

    const float pictureWidth = engine::GetElement("Button").sourceSize.x;
};

TEST_F(ElasticButtonTest, WidensOnlyWhenItHasToAndMay) {
    EXPECT_EQ(AddButton("OK")->sprite().width(), pictureWidth);
    EXPECT_EQ(AddButton(LONG_TEXT, false)->sprite().width(), pictureWidth);

    const auto button = AddButton(LONG_TEXT);
    Step();
    // The label plus a padding of 10 on both sides.
    const float wanted = button->content->width() + 20;
    EXPECT_NEAR(DrawnWidth(), wanted, 0.01);
    EXPECT_NEAR(button->sprite().width(), wanted, 0.01);
    EXPECT_NEAR(button->hitRect().width, wanted, 0.01);

    const std::size_t children = button->children().size();
    // Too narrow for the picture's present width, so nothing changes.
    button->UpdateWidth(10);
    EXPECT_NEAR(DrawnWidth(), wanted, 0.01);
    // 290 plus twice the padding of 10 gives 310. The count of children below shows that widening
    // again adds no further nodes.
    button->UpdateWidth(290);
    EXPECT_NEAR(DrawnWidth(), 310, 0.01);
    EXPECT_EQ(button->children().size(), children);
}

TEST_F(ElasticButtonTest, ShrinksAndClicksOncePerPressAndTellsHowLongItWas) {
    const auto button = AddButton(LONG_TEXT);
    const float width = DrawnWidth();
    float heldFor = 0;
    // The handler has to read downTime itself, because it is back to 0 after the release.
    button->Released.Connect(button.get(), [&] { heldFor = button->downTime; });

    // One point inside the right edge, which only a widened hit rectangle reaches. At a width of
    // 240 this is x = 119, while the picture shrunk to 0.9 ends at 108; the release must count all
    // the same.
    Press({width / 2 - 1, 0});
    StepSeconds(0.5);
    EXPECT_NEAR(DrawnWidth(), 0.9 * width, 0.01);
    EXPECT_NEAR(button->content->scale(), 0.9, 0.001);
    EXPECT_EQ(TimesPlayed("Button"), 1);

    Release();
    Step();
    EXPECT_NEAR(heldFor, 0.5, 0.001);
    EXPECT_EQ(button->downTime, 0);
    EXPECT_NEAR(DrawnWidth(), width, 0.01);

    Tap(*button);
    EXPECT_EQ(TimesPlayed("Button"), 2);
    // The click sound belongs to the shrinking: without it the count stays at 2.
    button->scaleOnPress = false;
    Tap(*button);
    EXPECT_EQ(TimesPlayed("Button"), 2);
}

TEST_F(ElasticButtonTest, AnIconButtonWidensAroundABitmapLabelAndItsBadge) {
    const auto plain = Add<FButtonScale>("Button", 5.0f);
    const float height = plain->sprite().height();
    const float textWidth = plain->AddLabel("Font_Big", LONG_TEXT, engine::WHITE).textRect().width;
    // Twice the padding of 5.
    EXPECT_NEAR(plain->hitRect().width, textWidth + 10, 0.01);
    EXPECT_NEAR(plain->sprite().height(), 0.9 * height, 0.01);

    const auto badged = Add<FButtonScale>("Button", 5.0f);
    const engine::Label& label = badged->AddLabelAndBadge("Font_Big", LONG_TEXT, "Diamond", engine::WHITE);
    const engine::Rect badge = FindSprite("Diamond").value().bounds;
    // The label is centred on its x, so the badge ends where the text begins, and its left side
    // keeps the padding of 5.
    EXPECT_NEAR(badge.right(), label.x() - textWidth / 2, 0.01);
    EXPECT_NEAR(badge.left(), badged->hitRect().left() + 5, 0.01);
}

} // namespace
} // namespace gulpo::test
