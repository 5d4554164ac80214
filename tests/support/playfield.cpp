/*
 * Runs the gizmos without a game by doing the per-frame work itself. The constructor points the
 * static layers of `Core` and `Dots` at its own, so a `Playfield` must exist before `Peg` or
 * `PutFinger` is used, and the one built last is the one in effect.
 */
#include "support/playfield.h"

#include <stdexcept>
#include <string>

#include "core/utility/object_pool.h"
#include "gameplay/core.h"
#include "gameplay/gizmos/dots.h"
#include "gameplay/monsters/shadow.h"

namespace gulpo::test {
namespace {

// Searches depth first: a match deep inside the first child wins over the second child itself.
const engine::Sprite* FindPart(const engine::Node& node, std::string_view element) {
    if (const auto* sprite = dynamic_cast<const engine::Sprite*>(&node); sprite && sprite->element().name == element) {
        return sprite;
    }
    if (const auto* container = dynamic_cast<const engine::Container*>(&node)) {
        for (const auto& child : container->children()) {
            if (const engine::Sprite* part = FindPart(*child, element)) {
                return part;
            }
        }
    }
    return nullptr;
}

} // namespace

Playfield::Playfield(LaunchOptions options) : UiHarness(std::move(options)), _layers(stage()) {
    Core::FitToScreen();
    Core::UpdateVisibleBand();
    stage().SetScale(Core::gameScale);
    Core::shadowLayer = _layers.shadows.get();
    Core::baseLayer = _layers.paths.get();
    Core::markerLayer = _layers.scoreMarkers.get();
    Dots::instance().dotLayer = _layers.dots.get();
    Core::Init();
    Step();
}

Path& Playfield::Peg(engine::Vec2 position) {
    Path& path = *Core::AddPathToBase(false);
    path.ResetLine(position.x, position.y, 0);
    return path;
}

void Playfield::PutFinger(engine::Vec2 position) {
    // A new touch starts with old and current place equal, so it has not moved yet. A finger that
    // goes from x 10 to x 30 leaves 10 as the old place.
    Core::touchPosOld = Core::touched ? Core::touchPos : position;
    Core::touchPos = position;
    Core::touched = true;
}

void Playfield::Play(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        Core::CalcPulses(static_cast<float>(FRAME_TIME));
        Core::RemoveObsoleteGizmos();
        Dots::instance().StartPositioningDots();
        // Counting down means that a gizmo added during an update waits for the next frame, and
        // that one which removes itself does not shift those still to come.
        for (std::size_t i = Core::activeGizmos.size(); i-- > 0;) {
            Core::activeGizmos[i]->Update();
        }
        for (Shadow* shadow : Core::shadows->objects()) {
            shadow->Update();
        }
        Dots::instance().EndPositioningDots();
        Step();
    }
}

const engine::Sprite& PartOf(const engine::Node& root, std::string_view element) {
    const engine::Sprite* part = FindPart(root, element);
    if (!part) {
        throw std::runtime_error("No sprite shows " + std::string(element));
    }
    return *part;
}

} // namespace gulpo::test
