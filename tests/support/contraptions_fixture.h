#pragma once

#include <vector>

#include <gtest/gtest.h>

#include "contraptions/contraptions_manager.h"
#include "gameplay/core.h"
#include "gameplay/gizmos/dots.h"
#include "gameplay/gizmos/gizmo.h"
#include "support/headless_engine.h"

namespace gulpo::test {

/// The pools and layers that contraptions are built on, without a game.
class ContraptionsFixture : public testing::Test {
protected:
    ContraptionsFixture() {
        engine::Container* layer = _engine.stage().Add<engine::Container>().get();
        Core::baseLayer = Core::shadowLayer = Core::markerLayer = Dots::instance().dotLayer = layer;
        Core::FitToScreen();
        Core::Init();
        manager().Init();
    }

    static ContraptionsManager& manager() { return ContraptionsManager::instance(); }

    /// Moves everything to where it is at that pulse, and gives the monsters' and diamonds' world positions.
    std::vector<engine::Vec2> PositionsAt(float pulse) {
        Core::pulse_normal = pulse;
        Core::CalcPulses(0);
        _engine.Step(); // the modifiers
        Dots::instance().StartPositioningDots();
        std::vector<engine::Vec2> positions;
        for (Gizmo* gizmo : Core::activeGizmos) {
            gizmo->Update();
            if (IsMonster(gizmo->gizmoType())) {
                positions.push_back(gizmo->LocalToStage({}));
            }
        }
        return positions;
    }

    HeadlessEngine _engine;
};

} // namespace gulpo::test
