/*
 * Carries a line across the track from set-up to its grey end. Each update checks whether the line
 * has been passed and whether it has come into view, then waggles and colours it. The derived kind
 * decides whether a pass counts, and colours its own label. Its constructor must call AddLabel
 * before any set-up, because that is what puts the halves of the line into the row.
 */
#include "gameplay/markers/marker_line.h"

#include <cmath>

#include "core/math/qv_math.h"
#include "gameplay/core.h"
#include "ui/layout/f_spacer.h"

namespace gulpo {
namespace {

constexpr float LINE_THICKNESS = 10;

/// A line lies closer to the ground than a monster does.
constexpr engine::Vec2 SHADOW_OFFSET{Defines::shadowOffsetX, Defines::shadowOffsetY * 0.25f};

constexpr float HUE_TURNS_PER_SECOND = 2.5f;
constexpr float FADE_SPEED = 5;
constexpr float PASSED_LUMINANCE = 0.8f;

// The waggle starts with a radius of 10 and loses 15 a second, so it lasts two thirds of a second
// and makes between two and three swings.
constexpr float WAGGLE_RADIANS_PER_SECOND = 25;
constexpr float WAGGLE_DECAY = 15; // units per second

std::shared_ptr<engine::Sprite> MakeHalfLine(float anchorX) {
    auto line = std::make_shared<engine::Sprite>("Blank");
    line->SetSize(Core::gameWidth / 2, LINE_THICKNESS);
    line->SetAnchorX(anchorX);
    return line;
}

} // namespace

MarkerLine::MarkerLine(GizmoTypes gizmoType, float gap)
    : Gizmo(gizmoType),
      _spacer(Add<FSpacer>(FSpacerType::Horizontal)),
      _lines{MakeHalfLine(1), MakeHalfLine(0)},
      _lineShadows{MakeHalfLine(1), MakeHalfLine(0)} {
    _spacer->SetSpacing(gap);
    for (const auto& shadow : _lineShadows) {
        MakeShadow(*shadow);
        _spacer->AddStaticChild(shadow);
    }
}

void MarkerLine::AddLabel(std::shared_ptr<engine::Node> label) {
    _spacer->AddChild(_lines.front());
    _spacer->AddChild(std::move(label));
    _spacer->AddChild(_lines.back());
}

void MarkerLine::SetupLine(float y, LineListener& game) {
    _game = &game;
    _state = {};
    SetY(y);
    // An earlier use may have ended in the middle of a waggle, with the row off its place.
    _spacer->SetY(0);
    _spacer->UpdatePositions();
    for (std::size_t side = 0; side < _lines.size(); ++side) {
        // Shadows take their place from the finished layout, so this has to follow
        // UpdatePositions.
        PlaceShadow(*_lineShadows[side], *_lines[side]);
    }
}

void MarkerLine::PlaceShadow(engine::Node& shadow, const engine::Node& original) {
    shadow.SetPosition(original.position() + SHADOW_OFFSET);
    shadow.SetScaleX(original.scaleX());
    shadow.SetScaleY(original.scaleY());
}

void MarkerLine::Update() {
    if (!isOnStage()) {
        return;
    }
    const float worldY = container()->LocalToStage(position()).y;

    // A line counts only after its first round of colours, by when the finger of a new run is known.
    const bool behind = worldY < Core::touchPos.y || worldY < Core::bottomVisibleY;
    // At 2.5 turns a second the first round takes 0.4 seconds. If TryPass refuses, the flag stays
    // false and the question is repeated at each update while the line is behind.
    if (!_state.passed && _state.hue >= 1 && behind) {
        _state.passed = TryPass(*_game);
    }
    if (!_state.visible && worldY <= Core::topVisibleY) {
        // The flag is set once per set-up, so the entry is reported a single time.
        _state.visible = true;
        HandleEnteredScreen(*_game);
    }

    if (_state.passed && _state.waggleRadius > 0) {
        UpdateWaggle(Core::monsterTime);
    }
    UpdateColor(Core::monsterTime);
}

void MarkerLine::UpdateWaggle(float time) {
    _state.waggleProgress += WAGGLE_RADIANS_PER_SECOND * time;
    const float offset = _state.waggleRadius * std::cos(_state.waggleProgress);
    _state.waggleRadius -= WAGGLE_DECAY * time;
    // Once the radius is used up, Update stops calling this, so the last step must leave the row
    // exactly at 0.
    _spacer->SetY(_state.waggleRadius > 0 ? offset : 0);
}

void MarkerLine::UpdateColor(float time) {
    if (_state.passed) {
        const float step = FADE_SPEED * time;
        _state.hue = QVMath::Merge(_state.hue, 1, step);
        // Without saturation the colour is grey whatever the hue, so it does not matter where in
        // the rainbow the line was passed.
        _state.saturation = QVMath::Merge(_state.saturation, 0, step);
        _state.luminance = QVMath::Merge(_state.luminance, PASSED_LUMINANCE, step);
    } else {
        // The hue grows beyond 1 instead of wrapping, because the check in Update needs it to stay
        // there after the first round.
        _state.hue += HUE_TURNS_PER_SECOND * time;
    }

    const engine::Color color = engine::ColorFromHsl(_state.hue, _state.saturation, _state.luminance);
    for (const auto& line : _lines) {
        line->SetColor(color);
    }
    SetLabelColor(color);
}

} // namespace gulpo
