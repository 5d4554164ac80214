/*
 * Holds the shared state of the finger, the view, the run and the clocks, with the arithmetic that
 * keeps the derived values in step. FitToScreen has to come first, since the visible band is
 * computed from the scale and height that it sets. CalcPulses then advances the clocks frame by
 * frame and refreshes the band from the current offset.
 */
#include "gameplay/core.h"

#include <cmath>

#include "core/app/gulpo_main.h"
#include "platform/device/screen.h"
#include "platform/runtime/process_state.h"
#include "platform/scene/stage.h"
#include "platform/storage/date_time.h"

namespace gulpo {
namespace {

constexpr int CELLS_WIDE = 8;
constexpr float PLAYFIELD_WIDTH = CELLS_WIDE * Core::cellWidth;

/// Looping riders turn back a cell beyond either side of the screen.
constexpr float LOOP_MARGIN = 2 * Core::cellWidth;

constexpr int SPARE_CELLS_HIGH = 4;
constexpr float PULSES_PER_SECOND = 0.5f;

} // namespace

// Each definition here hands the variable itself to Resettable and starts with what comes back; a
// new one should follow the same form to be treated alike.
bool Core::touched = engine::Resettable(touched);
engine::Vec2 Core::touchPosScreen = engine::Resettable(touchPosScreen);
engine::Vec2 Core::touchPos = engine::Resettable(touchPos);
engine::Vec2 Core::touchPosOld = engine::Resettable(touchPosOld);

engine::Vec2 Core::offset = engine::Resettable(offset);
float Core::topVisibleY = engine::Resettable(topVisibleY);
float Core::bottomVisibleY = engine::Resettable(bottomVisibleY);

// FitToScreen reads cellsWide and derives the rest of this group from it and the screen.
int Core::cellsWide = engine::Resettable(cellsWide, CELLS_WIDE);
int Core::cellsHigh = engine::Resettable(cellsHigh);
float Core::gameScale = engine::Resettable(gameScale, 1);
float Core::gameScaleInv = engine::Resettable(gameScaleInv, 1);
float Core::gameWidth = engine::Resettable(gameWidth, PLAYFIELD_WIDTH);
float Core::gameHeight = engine::Resettable(gameHeight);
float Core::gameHalfWidth = engine::Resettable(gameHalfWidth, PLAYFIELD_WIDTH / 2);
float Core::gameHalfHeight = engine::Resettable(gameHalfHeight);
float Core::gameLoopWidth = engine::Resettable(gameLoopWidth, PLAYFIELD_WIDTH);

float Core::safeAreaTop = engine::Resettable(safeAreaTop);
float Core::safeAreaBottom = engine::Resettable(safeAreaBottom);
float Core::diamondCollectX = engine::Resettable(diamondCollectX);
float Core::diamondCollectY = engine::Resettable(diamondCollectY);
float Core::monsterMouthY = engine::Resettable(monsterMouthY);

int Core::activeSeed = engine::Resettable(activeSeed);
std::shared_ptr<DailyChallengeData> Core::currentDailyChallange = engine::Resettable(currentDailyChallange);
std::shared_ptr<ChallengeInfo> Core::activeChallenge = engine::Resettable(activeChallenge);
bool Core::doClearedAnimation = engine::Resettable(doClearedAnimation);
float Core::difficulty = engine::Resettable(difficulty);
int Core::diamondsNeeded = engine::Resettable(diamondsNeeded);
float Core::speedModifier = engine::Resettable(speedModifier);

bool Core::showDemoHand = engine::Resettable(showDemoHand);
bool Core::screenshotMode = engine::Resettable(screenshotMode);

float Core::time = engine::Resettable(time);
float Core::monsterTime = engine::Resettable(monsterTime);
float Core::pulse_normal = engine::Resettable(pulse_normal);
float Core::pulse_phased = engine::Resettable(pulse_phased);

engine::Container* Core::shadowLayer = engine::Resettable(shadowLayer);
engine::Container* Core::baseLayer = engine::Resettable(baseLayer);
engine::Container* Core::markerLayer = engine::Resettable(markerLayer);

// With 8 cells across, a screen of 640 by 960 points gives a scale of 640 / 320 = 2 and a
// playfield of 320 by 480 units. The loop width is then 320 + 80 = 400, and cellsHigh is 24 + 4 =
// 28. The width in units does not depend on the screen; the height does.
void Core::FitToScreen() {
    const engine::Vec2 screen = engine::Screen::size();
    gameScale = screen.x / static_cast<float>(cellsWide * cellWidth);
    gameScaleInv = 1 / gameScale;
    cellsHigh = static_cast<int>(screen.y / cellHeight) + SPARE_CELLS_HIGH;
    gameWidth = screen.x * gameScaleInv;
    gameHeight = screen.y * gameScaleInv;
    gameHalfWidth = gameWidth / 2;
    gameHalfHeight = gameHeight / 2;
    gameLoopWidth = gameWidth + LOOP_MARGIN;
}

void Core::CalcPulses(float timeSinceLastFrame) {
    monsterTime = timeSinceLastFrame;
    pulse_normal += timeSinceLastFrame * PULSES_PER_SECOND;

    // Between whole values of pulse_normal, the phased pulse rests for the first half and climbs
    // in the second: 3.2 gives 1.5 + 0, and 3.75 gives 1.5 + 0.25 = 1.75.
    const float untilNextPulse = std::ceil(pulse_normal) - pulse_normal;
    pulse_phased = std::trunc(pulse_normal) * 0.5f + glm::max(0.5f - untilNextPulse, 0.0f);

    // Takes the offset as it is now; moving it afterwards calls for another update.
    UpdateVisibleBand();
}

void Core::UpdateVisibleBand() {
    // The offset is divided by the scale twice, as it moves by the scale squared per unit. At
    // scale 2 and a half height of 480, an offset of 0 puts the top at 240, and -400, a climb of
    // 100 units, puts it at 340.
    topVisibleY = gameScaleInv * (engine::Screen::halfHeight() - offset.y * gameScaleInv);
    bottomVisibleY = topVisibleY - gameHeight;
}

engine::Vec2 Core::CalcScreenPos(engine::Vec2 gamePos) {
    // Needs both baseLayer and the GUI stage to exist.
    return GulpoMain::stageGui->GlobalToLocal(baseLayer->LocalToGlobal(gamePos)) + offset * gameScaleInv;
}

Leaderboards Core::FindLeaderboardForDate(const engine::DateTime& date) {
    // Relies on the weekdays standing together in the enumeration, Sunday first: day 3 gives 2 + 3
    // = 5, which is Wednesday.
    return static_cast<Leaderboards>(static_cast<int>(Leaderboards::Sunday) + static_cast<int>(date.dayOfWeek()));
}

} // namespace gulpo
