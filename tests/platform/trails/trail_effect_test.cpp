/*
 * Moves a host node frame by frame and checks the geometry that its trail effect draws. Start()
 * hangs an effect on the host, Move() shifts the host and steps the engine once per frame, and
 * Drawn() has the effect draw into a batch of its own, so positions are compared as numbers and
 * not as pixels. The last two tests need no host: one advances a trail head by hand, the other
 * loads broken templates.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/render/batch.h"
#include "platform/runtime/error.h"
#include "platform/trails/trail_effect.h"
#include "support/headless_engine.h"

namespace gulpo::test {
namespace {

using engine::Vec2;

const engine::RibbonTemplate RIBBON{.element = "Blank", .duration = 0.5f, .startWidth = 20};

class TrailEffects : public testing::Test {
protected:
    void Start(const engine::TrailTemplate& trailTemplate) {
        _effect = std::make_shared<engine::TrailEffect>(trailTemplate);
        _host->SetObject(_effect);
        _engine.Step();
    }

    void Move(Vec2 perFrame, int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            _host->SetPosition(_host->position() + perFrame);
            _engine.Step();
        }
    }

    /// The corners of all that it draws, in the stage's space.
    std::vector<engine::Batch::Vertex> Drawn() {
        engine::Batch batch;
        _effect->Draw({batch, _host->stageMatrix()}, *_host);
        std::vector<engine::Batch::Vertex> corners;
        for (const engine::Batch::Quad& quad : batch.quads()) {
            corners.insert(corners.end(), quad.begin(), quad.end());
        }
        return corners;
    }

    void ExpectDrawnFromTo(Vec2 bottomLeft, Vec2 topRight) {
        // If nothing is drawn the limits stay infinite, both distances are infinite too, and the
        // expectations fail instead of passing on an empty drawing.
        Vec2 low(INFINITY);
        Vec2 high(-INFINITY);
        for (const auto& corner : Drawn()) {
            low = glm::min(low, corner.position);
            high = glm::max(high, corner.position);
        }
        EXPECT_LT(glm::distance(low, bottomLeft), 0.1f) << low.x << ", " << low.y;
        EXPECT_LT(glm::distance(high, topRight), 0.1f) << high.x << ", " << high.y;
    }

    HeadlessEngine _engine;
    std::shared_ptr<engine::ObjectNode> _host = _engine.stage().Add<engine::ObjectNode>();
    std::shared_ptr<engine::TrailEffect> _effect;
};

TEST_F(TrailEffects, ARibbonLiesWhereItsHostWasForItsDurationAndOnlyTheHeadStays) {
    // Neither the scale nor the turn of the host may show in the boxes expected below.
    _host->SetScale(0.5f);
    _host->SetRotation(30);
    Start({.name = "Test", .head = engine::HeadTemplate{.element = "Blank"}, .ribbon = RIBBON, .particles = {}});
    const Vec2 halfHead = engine::GetElement("Blank").sourceSize / 2.0f;

    Move({0, 4}, 60);
    // The host has climbed 60 * 4 = 240 points. The ribbon keeps the last 0.5 seconds, which is 30
    // frames or 120 points, so it starts at 120. Its width of 20 gives the 10 on either side.
    ExpectDrawnFromTo({-10, 120}, {10, 240 + halfHead.y});

    _engine.StepSeconds(0.6);
    ExpectDrawnFromTo(Vec2(0, 240) - halfHead, Vec2(0, 240) + halfHead);
}

TEST_F(TrailEffects, ATiledRibbonKeepsToItsElementThroughReversalsAndJumps) {
    engine::RibbonTemplate tiled = RIBBON;
    tiled.element = "Dot";
    tiled.tileLength = 7;
    Start({.name = "Test", .head = {}, .ribbon = tiled, .particles = {}});
    const engine::Rect& uv = engine::GetElement("Dot").uvRect;

    // Ahead, straight back, standing still, barely moving, a huge jump and a slant. The steps of 9
    // are longer than a tile of 7, so tiles have to be split within a step.
    for (const Vec2& step : {Vec2(9, 0), Vec2(-9, 0), Vec2(0, 0), Vec2(0.01f, 0), Vec2(0, 5000), Vec2(1, -3)}) {
        Move(step, 3);
        const auto corners = Drawn();
        EXPECT_FALSE(corners.empty());
        for (const auto& corner : corners) {
            ASSERT_TRUE(std::isfinite(corner.position.x + corner.position.y));
            // Maps the element's rectangle to 0..1 and measures from its middle, so its edge lies
            // at 0.5. The extra 0.001 allows for rounding; anything beyond would show a neighbour
            // in the atlas.
            const Vec2 offCentre = glm::abs((corner.uv - uv.bottomLeft()) / uv.size() - 0.5f);
            ASSERT_LT(std::max(offCentre.x, offCentre.y), 0.501f);
        }
    }
}

TEST_F(TrailEffects, ParticlesAreShedAlongTheWayAndOutliveAStop) {
    engine::ParticlesTemplate particles;
    particles.elements = {"Blank"};
    particles.spacing = 10;
    particles.lifetime = {1, 1};
    particles.scale = {0, 0};
    Start({.name = "Test", .head = {}, .ribbon = {}, .particles = particles});

    Move({35, 0}, 1);
    // A way of 35 at a spacing of 10 sheds particles at 10, 20 and 30. Their scale of 0 shrinks
    // them to points, so the box ends exactly on the outer two.
    ExpectDrawnFromTo({10, 0}, {30, 0});

    _effect->particles()->Stop();
    // These 30 frames take half a second, within the lifetime of 1, so the old three are still
    // there and have not followed the host. The 0.6 seconds after that take them past it.
    Move({35, 0}, 30);
    ExpectDrawnFromTo({10, 0}, {30, 0});
    _engine.StepSeconds(0.6);
    EXPECT_TRUE(Drawn().empty());

    _effect->particles()->Play();
    _engine.Step();
    EXPECT_TRUE(Drawn().empty()) << "none is owed for the way that it came while stopped";
}

TEST_F(TrailEffects, AHeadThatFacesAheadTurnsWithTheWayButNotWithATremble) {
    engine::TrailHead head({.element = "Blank", .facesAhead = true});
    for (int x = 0; x <= 100; x += 5) {
        head.Advance(Vec2(x, 0), 0);
    }
    EXPECT_NEAR(head.rotation(), 90, 1);

    // Taken by itself, this small step points 135 degrees away from the way so far, yet it may
    // turn the head by no more than 6.
    head.Advance({99, 1}, 0);
    EXPECT_NEAR(head.rotation(), 90, 6);
}

TEST(TrailTemplates, AMalformedOneIsReportedByName) {
    // In turn: a head without an element, an empty list of elements, a lifetime that may be 0, and
    // a colour that is a word.
    for (const std::string body :
         {R"({"head": {}})", R"({"particles": {"elements": [], "lifetime": [1, 1]}})",
          R"({"particles": {"elements": ["Dot"], "lifetime": [0, 1]}})",
          R"({"ribbon": {"element": "Dot", "duration": 1, "startWidth": 1, "colors": ["red"]}})"}) {
        const HeadlessEngine game({.assetOverrides = {{"Data/TrailTemplates.json", R"({"Odd": )" + body + "}"}}});
        EXPECT_THAT([] { engine::TrailTemplate::LoadAll("Data/TrailTemplates"); },
                    testing::ThrowsMessage<engine::Error>(testing::HasSubstr("Odd")))
            << body;
    }
}

} // namespace
} // namespace gulpo::test
