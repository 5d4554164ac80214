/*
 * Swaps the menu for one motionless layout by writing into the game's shared state, and puts the
 * saved parts back when the object goes. Construction builds the contraption, lets its gizmos
 * settle into place, fits the view around them and then hides the interface. That order matters,
 * because the fit measures positions that settling has to bring up to date. The camera and the
 * diamond budget are saved in the initialisers, before the build overwrites the budget.
 */
#include "layout_preview.h"

#include <algorithm>

#include "contraptions/contraptions_manager.h"
#include "core/app/gulpo_main.h"
#include "gameplay/core.h"
#include "gameplay/game/game.h"
#include "gameplay/gizmos/gizmo.h"
#include "platform/device/screen.h"
#include "platform/scene/scene.h"

namespace gulpo::drive {
namespace {

constexpr float START_Y = 240;

/// Nested tracks, their modifiers and their dots each lag a frame behind.
constexpr int SETTLING_UPDATES = 3;

/// How far the largest monster reaches from its centre.
constexpr float MONSTER_REACH = 115;

constexpr engine::Color BACKDROP = engine::ColorFromHex(0xCFE6F2);

// The game's own stage is not in this list, so the layout stays on screen while the interface is
// hidden.
void ShowInterface(bool shown) {
    for (engine::Stage* stage : {GulpoMain::stagePages, GulpoMain::stageGui, GulpoMain::stageTransition,
                                 GulpoMain::stageClippedGui, &engine::Scene::instance().overlayStage()}) {
        stage->SetVisible(shown);
    }
}

} // namespace

LayoutPreview::LayoutPreview(Game& game, const LayoutRequest& request)
    : _game(game), _cameraBefore(engine::Scene::instance().camera()), _diamondBudgetBefore(Core::diamondsNeeded) {
    Build(request);
    Settle();
    FrameLayout();
    ShowInterface(false);
}

LayoutPreview::~LayoutPreview() {
    _game.CleanUp();
    Core::diamondsNeeded = _diamondBudgetBefore;
    engine::Scene::instance().camera() = _cameraBefore;
    // FrameLayout changes the stage's scale but not Core::gameScale, so that value is still there
    // to go back to.
    GulpoMain::stageGame->SetScale(Core::gameScale);
    ShowInterface(true);
}

void LayoutPreview::Build(const LayoutRequest& request) {
    _game.CleanUp();
    Core::offset = {};
    Core::touched = false;
    Core::touchPos = Core::touchPosOld = {};
    Core::difficulty = request.difficulty;
    Core::diamondsNeeded = request.diamondBudget;

    ContraptionsManager::instance().ResetForNewGame(START_Y, request.seed, GameModes::Challenge);
    ContraptionsManager::instance().CreateContraption(request.id);
    Core::pulse_normal = request.pulse;
}

void LayoutPreview::Settle() {
    engine::Scene& scene = engine::Scene::instance();
    for (int update = 0; update < SETTLING_UPDATES; ++update) {
        Core::CalcPulses(0);
        scene.listeners(engine::FramePhase::PreUpdate).Run();
        _game.UpdateGizmos();
        scene.listeners(engine::FramePhase::LateUpdate).Run();
    }
    scene.ReleaseRemovedNodes();
}

void LayoutPreview::FrameLayout() {
    const float top = ContraptionsManager::instance().currentY();
    const engine::Vec2 center(0, (START_Y + top) / 2);
    // Half the extent to be shown, measured from the centre. A top of 1240 gives a centre at 740
    // and a vertical reach of 500. A monster 300 to the side then needs 300 + 115 = 415, which
    // widens a half width of 320.
    engine::Vec2 reach(Core::gameHalfWidth, top - center.y);
    for (const Gizmo* gizmo : Core::activeGizmos) {
        if (IsMonster(gizmo->gizmoType())) {
            reach = glm::max(reach, glm::abs(gizmo->LocalToStage({0, 0}) - center) + MONSTER_REACH);
        }
    }
    // The tighter axis decides, so nothing is cut off. A reach of 415 by 500 on a 640x1136 screen
    // fits at 0.77 across and 1.14 down, and 0.77 is used.
    const engine::Vec2 fit = engine::Screen::size() / (2.0f * reach);
    const float scale = std::min(fit.x, fit.y);

    GulpoMain::stageGame->SetScale(scale);
    engine::Camera& camera = engine::Scene::instance().camera();
    // The stage is scaled but the camera is not, so the centre has to be scaled along with the
    // stage.
    camera.position = center * scale;
    camera.backgroundColor = BACKDROP;
}

} // namespace gulpo::drive
