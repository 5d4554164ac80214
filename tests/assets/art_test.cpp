/*
 * Checks the game's pictures against its rules: certain sprites have exact sizes at every texture
 * scale, and monsters are drawn wherever they bite. For the second check, a fixture puts a monster
 * in the middle of the stage and takes a screenshot of it on black and another on white. It then
 * asks the collision test about each pixel around the centre, and a biting pixel through which the
 * backdrop shows is a failure. Tests set the global touch position before the monster's first
 * update.
 */
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "gameplay/core.h"
#include "gameplay/gizmos/path.h"
#include "gameplay/monsters/blade.h"
#include "gameplay/monsters/block.h"
#include "gameplay/monsters/blowfish.h"
#include "gameplay/monsters/dropper.h"
#include "gameplay/monsters/follower.h"
#include "gameplay/monsters/grower.h"
#include "gameplay/monsters/saw.h"
#include "gameplay/monsters/stretch.h"
#include "platform/device/screen.h"
#include "support/headless_engine.h"

namespace gulpo::test {
namespace {

using engine::Vec2;

TEST(Art, TheSizesThatAreRulesOfTheGameAreExactAtEveryScale) {
    const std::map<std::string, Vec2> sizes{{"Monsters/Block", {56, 56}},
                                            {"Monsters/Follower", {56, 56}},
                                            {"Monsters/Dropper", {52, 52}},
                                            {"Monsters/Saw_Teeth", {68, 68}},
                                            {"Monsters/Blade", {112, 22}},
                                            {"Monsters/Blade_Base", {44, 44}},
                                            {"Monsters/Stretch_Body", {44, 48}},
                                            {"Monsters/Blowfish_Body_Small", {36, 36}},
                                            {"Monsters/Blowfish_Body_Big", {104, 104}},
                                            {"Diamond", {44, 40}}};
    for (const int scale : {1, 2, 4}) {
        // The screen grows with the scale, from 270 by 480 pixels to 1080 by 1920, which makes the
        // engine pick the textures of that scale. The expected sizes stay the same.
        const HeadlessEngine game({.pixelWidth = 270 * scale, .pixelHeight = 480 * scale});
        // Stops the test if other textures were picked, as the sizes below would then prove
        // nothing about this scale.
        ASSERT_EQ(engine::Screen::resolutionLevel().resourceScale, scale);
        for (const auto& [name, size] : sizes) {
            EXPECT_EQ(engine::GetElement(name).sourceSize, size) << name << " at scale " << scale;
        }
    }
}

/// Nobody is bitten by empty air: a monster is drawn wherever it bites.
class MonsterArt : public testing::Test {
protected:
    // Has to match the density of the fixture's screenshots, because it turns offsets in pixels
    // into points.
    static constexpr int PIXELS_PER_POINT = 2;
    // At 2 pixels to a point this tries 600 by 600 pixels. A part of a monster that lies further
    // out is not checked.
    static constexpr int REACH = 150; // points around the screen's centre that are tried

    // Empties the stage first, so that no earlier monster covers bare pixels. The stage owns the
    // new one, so the reference is good until the next call.
    template <class T>
    T& Place() {
        _engine.stage().RemoveAllChildren();
        T& monster = *_engine.stage().Add<T>();
        monster.Reset();
        monster.SetPosition(0, 0);
        monster.Update();
        return monster;
    }

    void ExpectDrawnWhereItBites(Gizmo& monster) {
        ExpectDrawnWhere([&monster](Vec2 point) { return monster.CollidesWith(point); });
    }

    void ExpectDrawnWhere(const std::function<bool(Vec2)>& bites) {
        // Both pictures are taken before the first question, because asking can change a monster,
        // as it does the grower.
        const engine::Image onBlack = ScreenshotOn(engine::BLACK);
        const engine::Image onWhite = ScreenshotOn(engine::WHITE);
        int biting = 0;
        std::vector<std::pair<float, float>> bare;
        for (int y = -REACH * PIXELS_PER_POINT; y < REACH * PIXELS_PER_POINT; ++y) {
            for (int x = -REACH * PIXELS_PER_POINT; x < REACH * PIXELS_PER_POINT; ++x) {
                // Half a pixel is added to ask about the pixel's centre: an `x` of 0 becomes 0.25
                // points, and -1 becomes -0.25.
                const Vec2 point = (Vec2(x, y) + 0.5f) / static_cast<float>(PIXELS_PER_POINT);
                if (bites(point)) {
                    ++biting;
                    const int column = onBlack.width / 2 + x;
                    // Rows count downwards while `y` points up, so in an image 960 pixels high a
                    // `y` of 0 is row 479.
                    const int row = onBlack.height / 2 - 1 - y;
                    // An opaque pixel looks the same on both backdrops and gives 0, while an empty
                    // one gives 1. Soft edges therefore pass as long as they are at least about
                    // half opaque.
                    const float showsThrough = onWhite.ColorAt(column, row).g - onBlack.ColorAt(column, row).g;
                    if (showsThrough > 0.5f) {
                        bare.emplace_back(point.x, point.y);
                    }
                }
            }
        }
        // Without this, a monster that never bites would pass.
        EXPECT_GT(biting, 0);
        EXPECT_TRUE(bare.empty()) << bare.size() << " bare pixels bite: " << testing::PrintToString(bare);
    }

    engine::Image ScreenshotOn(const engine::Color& color) {
        const auto backdrop = _engine.stage().Add<engine::Sprite>("Blank");
        backdrop->SetSize(engine::Screen::width(), engine::Screen::height());
        backdrop->SetColor(color);
        // Puts the backdrop behind everything else on the stage.
        _engine.stage().MoveChild(*backdrop, 0);
        engine::Image picture = _engine.Screenshot();
        // If the black backdrop stayed, it would cover the white one that the next call puts
        // beneath it.
        backdrop->RemoveFromContainer();
        return picture;
    }

    HeadlessEngine _engine;
};

TEST_F(MonsterArt, Block) {
    ExpectDrawnWhereItBites(Place<Block>());
}

TEST_F(MonsterArt, Follower) {
    Core::touchPos = {0, -100};
    ExpectDrawnWhereItBites(Place<Follower>());
}

TEST_F(MonsterArt, Dropper) {
    ExpectDrawnWhereItBites(Place<Dropper>());
}

TEST_F(MonsterArt, Saw) {
    ExpectDrawnWhereItBites(Place<Saw>());
}

TEST_F(MonsterArt, Blade) {
    ExpectDrawnWhereItBites(Place<Blade>());
}

TEST_F(MonsterArt, BlowfishSmallAndBig) {
    for (const float phase : {0.3f, 0.8f}) {
        SCOPED_TRACE(phase);
        auto& fish = Place<Blowfish>();
        // `Place` has already reset and updated the fish, so the phase is set afterwards and needs
        // an update of its own to show.
        fish.ResetAnimation(phase, 0);
        fish.Update();
        ExpectDrawnWhereItBites(fish);
    }
}

TEST_F(MonsterArt, StretchAtRestAndStretched) {
    Core::touchPos = {0, -100};
    for (const float stretched : {0.0f, 1.0f}) {
        SCOPED_TRACE(stretched);
        auto& stretch = Place<Stretch>();
        stretch.ResetAnimation(stretched, 0);
        Core::monsterTime = 0;
        stretch.Update();
        ExpectDrawnWhereItBites(stretch);
    }
}

TEST_F(MonsterArt, GrowerWithItsTail) {
    Path& track = *_engine.stage().Add<Path>();
    track.Reset();
    // Dots along the path would hide the backdrop too, and could pass for the monster's own art.
    track.showDots = false;
    // The tail's root is cut off square, so it belongs off screen.
    track.ResetPolygon(0, 0, std::array<Vec2, 4>{{{-100, -20}, {0, 0}, {100, 20}, {200, 40}}}, true);
    track.ResetMotion(PathMotionTypes::None, 0, 0);

    // Built by hand instead of with `Place`, because it has to be added to the track before its
    // state is set up.
    const auto grower = std::make_shared<Grower>();
    grower->Reset();
    track.AddGizmo(*grower);
    grower->ResetRotation(GizmoRotationTypes::Path, 0, 0);
    grower->InitState();
    track.Update();
    grower->Update();

    // Asking is not a plain query here, since a touch can set the grower shrinking. Its state is
    // put back before the next point, so that each one meets the same grower.
    ExpectDrawnWhere([&grower](Vec2 point) {
        if (grower->growState() == GrowStates::Shrinking) { // an earlier point touched it from behind
            grower->InitState();
        }
        // The old touch is moved along too, so that no point is judged by the distance from the
        // one tried before it.
        Core::touchPosOld = point;
        return grower->CollidesWith(point);
    });
}

} // namespace
} // namespace gulpo::test
