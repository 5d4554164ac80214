/*
 * Keeps a run going without end and measures each frame of it. The finger is moved and the game
 * stepped, while a listener shifts the touch out of the monsters' reach before the game's update
 * and hands over the diamonds that were passed. The scene is then drawn, and the frame's cost is
 * returned along with whether anything but motion happened.
 */
#include "support/endless_run.h"

#include <cmath>
#include <stdexcept>
#include <tuple>

#include "contraptions/contraptions_manager.h"
#include "core/utility/object_pool.h"
#include "gameplay/core.h"
#include "gameplay/monsters/diamond.h"
#include "gameplay/scenery/background.h"
#include "platform/audio/audio.h"
#include "platform/render/batch.h"
#include "platform/scene/scene.h"
#include "support/allocation_counter.h"

namespace gulpo::test {
namespace {

// In screen points.
constexpr float OUT_OF_REACH = 2000;
constexpr float WEAVE_RADIUS = 60;

// A full turn takes about 6.28 / 0.08 = 78 frames sideways and three times as many up and down.
constexpr float WEAVE_RADIANS_PER_FRAME = 0.08f;

engine::Vec2 FingerAt(int frame) {
    const float angle = static_cast<float>(frame) * WEAVE_RADIANS_PER_FRAME;
    return GameHarness::THUMB + WEAVE_RADIUS * engine::Vec2(std::sin(angle), std::sin(angle / 3));
}

void CollectPassedDiamonds() {
    for (Diamond* diamond : Core::diamonds->objects()) {
        if (diamond->stagePos().y < Core::touchPos.y) {
            // Given its own position as the touch, the diamond is hit at no distance at all.
            diamond->CollidesWith(diamond->stagePos());
        }
    }
}

} // namespace

EndlessRun::EndlessRun(GameHarness& game) : _game(game) {
    game.StartRun();
    engine::Audio::instance().Started.Connect(this, [this](std::string_view /*id*/) { ++_sounds; });

    // The engine keeps a finger on the screen, so it is moved aside between the touches and the game's update.
    game.stage().Add<engine::Container>()->ListenForPreUpdate([] {
        // The check keeps the shift from adding up: an x of 320 becomes 2320, which is left alone
        // if no new touch has replaced it by the next frame.
        if (Core::touchPosScreen.x < OUT_OF_REACH / 2) {
            Core::touchPosScreen.x += OUT_OF_REACH;
        }
        CollectPassedDiamonds();
    });
}

FrameCost EndlessRun::PlayFrame() {
    const auto milestones = [this] {
        return std::tuple(ContraptionsManager::instance().currentY(), Background::instance().children().back().get(),
                          _sounds);
    };
    const auto milestonesBefore = milestones();
    // Read after the milestones, and read again before they are compared, since the fields below
    // are evaluated in order. What the comparison itself allocates is therefore not counted.
    const std::size_t allocationsBefore = AllocationCount();

    _game.Move(FingerAt(++_frames));
    _game.Step();
    const engine::Batch& batch = engine::Scene::instance().Draw();

    if (_game.state() != GamePageStates::Playing) {
        throw std::runtime_error("The endless run has ended");
    }
    return {.allocations = AllocationCount() - allocationsBefore,
            .drawCalls = batch.drawCalls().size(),
            .quads = batch.quads().size(),
            .isOrdinary = milestones() == milestonesBefore};
}

void EndlessRun::PlayUntilHardest() {
    while (Core::difficulty < 1) {
        // Throws if the run ends, so the loop cannot go on with a difficulty that no longer rises.
        PlayFrame();
    }
}

} // namespace gulpo::test
