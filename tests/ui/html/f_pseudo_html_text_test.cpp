/*
 * Lays out small pieces of markup and checks the labels and sprites that end up on the stage.
 * Showing a markup clears the stage first, so the searches by text or sprite name see a single
 * block. The tests cover line breaking, alignment, nested styles, sprite sizes and button actions,
 * and finish with random markup. Expected sizes are measured from the real font and atlas instead
 * of being written down.
 */
#include <array>
#include <cmath>

#include <gtest/gtest.h>

#include "core/math/qv_random.h"
#include "support/screen_contents.h"
#include "support/ui_harness.h"
#include "ui/html/f_pseudo_html_text.h"

namespace gulpo::test {
namespace {

class FPseudoHtmlTextTest : public testing::Test, public UiHarness {
protected:
    // Hands over the actions as they are at this moment, so a test has to fill them before it
    // calls this.
    void Show(std::string_view markup, float width = 300, PseudoHtmlTextAlign align = PseudoHtmlTextAlign::left) {
        stage().RemoveAllChildren();
        block = Add<FPseudoHtmlText>("Font_Big", markup, engine::TextParams{}, width, align, 4.0f, actions);
    }

    /// The pieces in brackets, with a slash where a new line starts.
    static std::string Pieces() {
        std::string pieces;
        float y = 0;
        for (const ShownNode& piece : ShownNodes()) {
            // A new line is recognised by a y that differs at all from the piece before, so the
            // pieces of one line must share exactly the same y.
            pieces += (pieces.empty() || piece.node->y() == y ? "[" : "/[") + piece.content + "]";
            y = piece.node->y();
        }
        return pieces;
    }

    static engine::Vec2 SizeOf(std::string_view text) { return engine::Label("Font_Big", text).textRect().size(); }

    static engine::Color ColorOf(std::string_view text) {
        // Throws if the text is not shown or is not a label, which fails the test at once.
        return dynamic_cast<const engine::Label&>(*FindText(text).value().node).color();
    }

    std::optional<FPseudoHtmlText::Actions> actions;
    std::shared_ptr<FPseudoHtmlText> block;
};

TEST_F(FPseudoHtmlTextTest, CutsTheMarkupIntoPiecesAndLines) {
    // The width below holds seven letters. A newline counts as a space, only the lower-case tag
    // with a slash breaks a line, and a word that is too long is cut by letters, not by bytes.
    // Unknown tags, self-closed styles and sprites without a known source leave no trace, and a
    // lone "<" stays text.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"aaa\naaa aaa aaa", "[aaa aaa ]/[aaa aaa ]"},
        {"a<br/><br/>a", "[a ]/[ ]/[a ]"},
        {"a<br>a<BR/>a", "[aaa ]"},
        {"äääääääää", "[äääääää ]/[ää ]"},
        {"a<style text-scale='1'>a</style>a", "[aa ][a ]"},
        {"a<style text-alpha='0.5'/>a", "[aa ]"},
        {"a<b><style text-alpha='0.5'>a</style>", "[a ][a ]"},
        {"aaaa<style text-alpha='0.5'>aaaa</style>", "[aaaa ]/[aaaa ]"},
        {"a<fsprite src='Blank' width='1'/><fsprite src='Blank' width='100%'/>", "[a ][Blank]/[Blank]"},
        {"a<fsprite src='Nonsense'/><fsprite/>a", "[aa ]"},
        {"a < a", "[a < a ]"},
    };
    for (const auto& [markup, pieces] : cases) {
        Show(markup, SizeOf("aaaaaaa").x + 1);
        EXPECT_EQ(Pieces(), pieces) << markup;
    }
}

TEST_F(FPseudoHtmlTextTest, AlignsItsLinesAndCentresTheBlock) {
    const engine::Vec2 size = SizeOf("a ");
    // The block is centred on 0 and runs from -150 to 150, so a left-aligned text has its centre
    // half its own width right of -150. The second of two lines is centred a quarter of the height
    // below the middle.
    const std::vector<std::pair<PseudoHtmlTextAlign, float>> cases{{PseudoHtmlTextAlign::left, size.x / 2 - 150},
                                                                   {PseudoHtmlTextAlign::center, 0},
                                                                   {PseudoHtmlTextAlign::right, 150 - size.x / 2}};
    for (const auto& [align, x] : cases) {
        Show("b<br/>a", 300, align);
        EXPECT_FLOAT_EQ(block->height(), 2 * (size.y + 4));
        EXPECT_LT(glm::distance(FindText("a ").value().bounds.center(), {x, -block->height() / 4}), 0.8);
    }
}

TEST_F(FPseudoHtmlTextTest, StylesNestAndNeverOutliveTheirText) {
    // The first closing tag and the third in a row have nothing to close and must be ignored. The
    // inner style sets only a scale, so "c" keeps the red around it.
    Show("</style>a<style text-color='#FF0000'>b<style text-scale='2'>c</style></style></style>d"
         "<style text-color='#00FF00'>");
    EXPECT_EQ(ColorOf("a "), engine::WHITE);
    EXPECT_EQ(ColorOf("c "), engine::Color(1, 0, 0, 1));
    EXPECT_EQ(FindText("c ").value().node->scale(), 2);
    EXPECT_EQ(ColorOf("d "), engine::WHITE);

    // The green style was never closed, yet it must not colour the next text.
    block->SetText("e");
    EXPECT_EQ(Pieces(), "[e ]");
    EXPECT_EQ(ColorOf("e "), engine::WHITE);
}

TEST_F(FPseudoHtmlTextTest, SizesASpriteByItsTagAndItsStyle) {
    const engine::Vec2 own = engine::GetElement("Button").sourceSize;
    // The style supplies the source and the alpha, but its width of 1 never shows. A limit alone
    // changes nothing, nor do values that are no numbers. 20% of 300 is 60, and a single given
    // side scales the other in proportion.
    const std::vector<std::pair<std::string, engine::Vec2>> cases{
        {"max-width='10'", own},
        {"width='nan' scale='big'", own},
        {"width='20%'", own * (60 / own.x)},
        {"height='50' max-height='20'", own * (20 / own.y)},
        {"width='10' height='30' scale='2'", {20, 60}},
    };
    for (const auto& [attributes, size] : cases) {
        Show("<style fsprite-src='Button' fsprite-alpha='0.5' fsprite-width='1'><fsprite " + attributes + "/>");
        const ShownNode sprite = FindSprite("Button").value();
        EXPECT_LT(glm::distance(sprite.bounds.size(), size), 0.01) << attributes;
        EXPECT_EQ(sprite.alpha, 0.5f);
    }
}

TEST_F(FPseudoHtmlTextTest, AButtonCallsItsActionWithItsData) {
    Show("<fbutton src='Button' action='Buy'/>");
    EXPECT_TRUE(HasLogged(R"(fbutton created with an "action" attribute but actionsDelegate is null.)"));

    // The action replaces the text that holds the tapped button, so the button has to survive its
    // own callback.
    actions = {{"Buy", [this](const std::string& data) { block->SetText("bought " + data); }}};
    Show("<fbutton src='Button' action='Sell' label='No'/><br/><fbutton src='Button' action='Buy' data='7' "
         "label='Yes'/>");
    // No action is called "Sell", so this tap must leave the block as it is, or the next search
    // would fail.
    Tap(*FindText("No").value().node);
    Tap(*FindText("Yes").value().node);
    EXPECT_EQ(Pieces(), "[bought 7 ]");
}

TEST_F(FPseudoHtmlTextTest, SurvivesAnyMarkupAtAnyWidth) {
    constexpr std::array<std::string_view, 24> FRAGMENTS{
        "<",        ">",        "/>",          "</",      "</style>",     "<style ",
        "<fsprite", "<fbutton", "<br",         "<!--",    "<!DOCTYPE",    " src=Blank ",
        " down=x ", " label=",  " scale=",     " width=", " text-scale=", " label-scale=2 ",
        "'",        "0 ",       "-999999e30 ", "-5 ",     "word é ",      "\xFF"};
    // The fixed seed repeats the same 500 markups in each run, and a failure prints the one that
    // caused it.
    QVSeededRandom random(1);
    for (int round = 0; round < 500; ++round) {
        std::string markup;
        for (int i = 0; i < 30; ++i) {
            markup += FRAGMENTS.at(random.Int(static_cast<int>(FRAGMENTS.size())));
        }
        Show(markup, random.Range(-20.0f, 200.0f));
        // The result is not needed; the call makes the block go through drawing as well.
        DrawnQuads();
        ASSERT_TRUE(std::isfinite(block->height())) << markup;
    }
}

} // namespace
} // namespace gulpo::test
