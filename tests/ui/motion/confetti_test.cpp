/*
 * Throws snippets into a confetti pool with room for two and follows them through the quads drawn.
 * A snippet is not drawn until its wait is over, so the tests advance the pool before they look.
 */
#include <gtest/gtest.h>

#include "platform/runtime/error.h"
#include "support/ui_harness.h"
#include "ui/motion/confetti.h"

namespace gulpo::test {
namespace {

class ConfettiTest : public testing::Test, public UiHarness {
protected:
    void AddAt(float x) { confetti->AddConfetti(x, 0, engine::GetElement("Blank"), engine::WHITE); }

    /// Where each snippet is, once all of them show.
    std::vector<int> Columns() {
        confetti->Update(0.5f);
        std::vector<int> columns;
        for (const DrawnQuad& quad : DrawnQuads()) {
            columns.push_back(static_cast<int>(std::lround(quad.bounds.center().x)));
        }
        return columns;
    }

    std::shared_ptr<Confetti> confetti = Add<Confetti>(2);
};

TEST_F(ConfettiTest, ASnippetWaitsFallsFadesAndIsFreed) {
    AddAt(100);
    EXPECT_TRUE(DrawnQuads().empty());

    std::vector<DrawnQuad> frames;
    // One of two places is taken, so the loop ends when the snippet is freed. Frames in which it
    // still waits add no quad.
    while (confetti->availableParticleCount() == 1) {
        confetti->Update(1.0f / 60);
        const auto quads = DrawnQuads();
        frames.insert(frames.end(), quads.begin(), quads.end());
    }
    ASSERT_GT(frames.size(), 30u);
    EXPECT_LT(frames.back().bounds.top(), -40);
    EXPECT_LT(frames.back().colors[0].a, 0.25);
    // Still opaque 14 frames before the end, so the whole fade fits into the last 13 frames, about
    // 0.2 seconds. The check for more than 30 frames keeps this index valid.
    EXPECT_EQ(frames[frames.size() - 14].colors[0].a, 1);
}

TEST_F(ConfettiTest, WhenFullItRestartsTheOldestSnippetsOrAddsNothing) {
    for (const float x : {1.0f, 2.0f, 3.0f, 4.0f, 5.0f}) {
        AddAt(x);
    }
    EXPECT_EQ(Columns(), (std::vector{4, 5}));

    confetti->Reset();
    // A second reset must not free the same places twice.
    confetti->Reset();
    EXPECT_EQ(confetti->availableParticleCount(), 2);
    confetti->shouldNewParticlesOverwriteExistingParticles = false;
    for (const float x : {1.0f, 2.0f, 3.0f}) {
        AddAt(x);
    }
    // The third snippet finds no place and is dropped. The order is that of the places, which a
    // reset hands out the other way round.
    EXPECT_EQ(Columns(), (std::vector{2, 1}));
}

TEST_F(ConfettiTest, RefusesAnElementOfAnotherAtlas) {
    // The first snippet settles the atlas for the whole pool.
    AddAt(0);
    const engine::AtlasElement& other = engine::AtlasManager::instance().whiteElement();
    EXPECT_THROW(confetti->AddConfetti(0, 0, other, engine::WHITE), engine::Error);
}

} // namespace
} // namespace gulpo::test
