/*
 * Checks how a label wraps, truncates and measures its text, with real font widths rather than
 * fixed ones.
 */
#include <gtest/gtest.h>

#include "core/text/defines.h"
#include "support/ui_harness.h"
#include "ui/layout/effects.h"
#include "ui/text/qv_label.h"

namespace gulpo::test {
namespace {

class QVLabelTest : public testing::Test, public UiHarness {
protected:
    std::shared_ptr<QVLabel> label = Add<QVLabel>(Defines::font, "", 220);
};

TEST_F(QVLabelTest, FitsEveryParagraphOrAsManyAsTheLimitAllows) {
    const std::string text = "one two three four\n\nfive six seven eight";
    label->SetText("one two three");
    // Ten units of slack let "one two three" fit while "four" still has to move to the next line.
    const float width = label->width() + 10;

    label->SetText(text);
    label->FitToWidth(width);
    EXPECT_EQ(label->text(), "one two three\nfour\n\nfive six seven\neight");
    EXPECT_LT(label->width(), width);

    label->SetText(text);
    // One break allows two lines, so the whole second paragraph is dropped.
    label->FitToWidth(width, 1);
    EXPECT_EQ(label->text(), "one two three\nfour");

    label->SetText("one two three four");
    label->TruncateToWidth(width);
    EXPECT_EQ(label->text(), "one two three");

    label->SetText(std::string(100, 'W'));
    label->TruncateToWidth(width);
    // A word without spaces is cut inside, and the result may be at most 20 narrower than the
    // limit.
    EXPECT_NEAR(label->width(), width - 10, 10);
}

TEST_F(QVLabelTest, SimplifiedChineseIsSplitOnceBetweenCharacters) {
    ChooseLanguage("ChineseSimplified");
    label->SetText("一二三四五六七");
    Effects::WrapToFitWidth(*label, 1000);
    EXPECT_EQ(label->text(), "一二三四五六七");
    // The second line stays longer than the first, because the text is split a single time.
    Effects::WrapToFitWidth(*label, 30);
    EXPECT_EQ(label->text(), "一二三\n四五六七");
}

TEST_F(QVLabelTest, OutsideTextCannotHideBehindTags) {
    label->SetText("Ann <color=#FF0000>B</color>");
    const float width = 2 * label->width();
    // Once the tags are shown as plain characters they count towards the width, which more than
    // doubles it.
    label->SetRichText(false);
    EXPECT_GT(label->width(), width);

    label->TruncateToWidth(width + 60);
    EXPECT_EQ(label->text().find("</color>"), std::string::npos);
}

} // namespace
} // namespace gulpo::test
