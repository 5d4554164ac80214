#pragma once

#include "platform/scene/camera.h"

namespace gulpo {
class Game;
}

namespace gulpo::drive {

struct LayoutRequest {
    int id = 0;
    int seed = 0;
    float difficulty = 0;
    int diamondBudget = 0;
    float pulse = 0;
};

/// While it exists, the screen shows one layout, whole and standing still, in place of the menu.
class LayoutPreview {
public:
    LayoutPreview(Game& game, const LayoutRequest& request);
    LayoutPreview(const LayoutPreview&) = delete;
    LayoutPreview& operator=(const LayoutPreview&) = delete;
    ~LayoutPreview();

private:
    void Build(const LayoutRequest& request);
    void Settle();
    static void FrameLayout();

    Game& _game;
    engine::Camera _cameraBefore;
    int _diamondBudgetBefore;
};

} // namespace gulpo::drive
