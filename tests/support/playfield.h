#pragma once

#include <string_view>

#include "gameplay/game/game_layers.h"
#include "gameplay/gizmos/path.h"
#include "platform/scene/sprite.h"
#include "support/ui_harness.h"

namespace gulpo::test {

/// The gizmos' pools and layers without a game around them. The view stands still at the foot of the track, and the
/// finger is given in world units.
class Playfield : public UiHarness {
public:
    explicit Playfield(LaunchOptions options = {});

    /// A root track that holds all its riders at one point.
    static Path& Peg(engine::Vec2 position = {});

    static void PutFinger(engine::Vec2 position);

    /// Frames in which the gizmos move. Nothing is hit-tested unless a test asks.
    void Play(int frames = 1);

    const GameLayers& layers() const { return _layers; }

private:
    GameLayers _layers;
};

/// The first node at or below `root` that shows that element, visible or not; throws when there is none.
const engine::Sprite& PartOf(const engine::Node& root, std::string_view element);

} // namespace gulpo::test
