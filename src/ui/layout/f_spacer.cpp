/*
 * Lays out the children of a container in a row or a column around its origin. Measure turns a
 * child into a Box, and ForEachMeasuredChild feeds these boxes to the sums, the edge searches and
 * the placing. Along the axis the bounds follow from sizes, gaps and margins; across it they
 * follow from where the children already are, as the layout leaves that coordinate alone. Changes
 * merely set a dirty flag, which HandleUpdate acts on while automatic updates are on.
 */
#include "ui/layout/f_spacer.h"

#include <algorithm>
#include <optional>

#include "core/math/qv_random.h"
#include "platform/scene/button.h"
#include "platform/text/label.h"
#include "ui/text/qv_label.h"

namespace gulpo {
namespace {

// Where the edge searches start, so children have to stay within this distance of the origin.
constexpr float FAR_OUT = 99999;
constexpr engine::Vec2 CENTER{0.5f, 0.5f};

/// The room that a child takes up.
struct Box {
    engine::Vec2 size;
    engine::Vec2 anchor = CENTER;

    /// How much higher the child counts for the spacer's edges than for its place in a column.
    float lift = 0;

    // A child 100 wide at x = 50 with an anchor of 0.5 begins at 50 - 100 * 0.5 = 0.
    engine::Vec2 BottomLeftOf(const engine::Node& child) const {
        return child.position() - size * anchor + engine::Vec2(0, lift);
    }
};

// The first cast that succeeds decides, so a derived type has to be tested before its base. Sizes
// of sprites and QVLabels are used as they come; the other three kinds are multiplied by the
// child's scale.
std::optional<Box> Measure(const engine::Node& child) {
    const engine::Vec2 scale(child.scaleX(), child.scaleY());
    if (const auto* sprite = dynamic_cast<const engine::Sprite*>(&child)) {
        return Box{{sprite->width(), sprite->height()}, sprite->anchor()};
    }
    if (const auto* spacer = dynamic_cast<const FSpacer*>(&child)) {
        return Box{engine::Vec2(spacer->width(), spacer->height()) * scale};
    }
    if (const auto* text = dynamic_cast<const QVLabel*>(&child)) {
        return Box{{text->width(), text->height()}, CENTER, text->lineHeight() / 2};
    }
    if (const auto* label = dynamic_cast<const engine::Label*>(&child)) {
        return Box{label->textRect().size() * scale, label->anchor()};
    }
    if (const auto* button = dynamic_cast<const engine::Button*>(&child)) {
        // The button's sprite alone counts, so a label that sticks out of it takes no room.
        const engine::Sprite& sprite = button->sprite();
        return Box{engine::Vec2(sprite.width(), sprite.height()) * scale, sprite.anchor()};
    }
    return std::nullopt;
}

} // namespace

FSpacer::FSpacer(FSpacerType type, bool debug) : FSpacer(type, 0, 0, debug) {}

FSpacer::FSpacer(FSpacerType type, float width, float height, bool debug) : _type(type), _bounds{0, 0, width, height} {
    if (debug) {
        const float red = QVRandom::Float(1);
        const float green = QVRandom::Float(1);
        const float blue = QVRandom::Float(1);
        // As an ordinary child the backdrop would be measured and would enlarge the very bounds
        // that it shows.
        _debugBackground = AddStatic<engine::Sprite>("Blank");
        _debugBackground->SetColor({red, green, blue, 1});
    }
}

void FSpacer::AddStaticChild(std::shared_ptr<engine::Node> child) {
    // Dropping dead entries and an earlier entry of the same child keeps the list from growing
    // when nodes come and go.
    std::erase_if(_ignoreList, [&child](const auto& entry) { return entry.expired() || entry.lock() == child; });
    // The entry has to exist before AddChild, so that HandleChildAdded sees a static child and
    // does not ask for a layout.
    _ignoreList.emplace_back(child);
    AddChild(std::move(child));
}

bool FSpacer::IsStatic(const engine::Node& child) const {
    // The entry of a destroyed node locks to null and so equals no child, not even a new one at
    // the same address.
    return std::ranges::any_of(_ignoreList, [&child](const auto& entry) { return entry.lock().get() == &child; });
}

void FSpacer::HandleChildAdded(engine::Node& child) {
    _isDirty = _isDirty || !IsStatic(child);
}

void FSpacer::SetMargins(float top, float bottom, float left, float right) {
    SetMarginTop(top);
    SetMarginBottom(bottom);
    SetMarginLeft(left);
    SetMarginRight(right);
}

void FSpacer::SetAutoUpdate(bool autoUpdate) {
    _autoUpdate = autoUpdate;
    // Registers once only. Switching off keeps the listener, which then does nothing, and
    // switching on again must not add a second.
    if (autoUpdate && !_listening) {
        _listening = true;
        ListenForUpdate(&FSpacer::HandleUpdate);
    }
}

void FSpacer::HandleUpdate() {
    // While automatic updates are off the flag stays set, so pending changes are laid out once
    // they are back on.
    if (_autoUpdate && _isDirty) {
        UpdatePositions();
        _isDirty = false;
    }
}

template <class Visitor>
void FSpacer::ForEachMeasuredChild(Visitor visit) const {
    for (const auto& child : children()) {
        if (const std::optional<Box> box = IsStatic(*child) ? std::nullopt : Measure(*child)) {
            visit(*child, *box);
        }
    }
}

float FSpacer::RunLength(Axis axis) const {
    float length = 0;
    ForEachMeasuredChild([&](const engine::Node&, const Box& box) { length += box.size[axis]; });
    // Gaps are counted between all children that are not static, measured or not. Two sprites of
    // 30 and 50 plus one unmeasured node, with a spacing of 10, make 80 + 2 * 10 = 100. Without
    // items the result is 0, not minus one spacing.
    const auto items = std::ranges::count_if(children(), [this](const auto& child) { return !IsStatic(*child); });
    return items > 0 ? length + _spacing * static_cast<float>(items - 1) : 0;
}

float FSpacer::LowestEdge(Axis axis) const {
    float edge = FAR_OUT;
    ForEachMeasuredChild(
        [&](const engine::Node& child, const Box& box) { edge = std::min(edge, box.BottomLeftOf(child)[axis]); });
    return edge;
}

float FSpacer::HighestEdge(Axis axis) const {
    float edge = -FAR_OUT;
    ForEachMeasuredChild([&](const engine::Node& child, const Box& box) {
        edge = std::max(edge, box.BottomLeftOf(child)[axis] + box.size[axis]);
    });
    return edge;
}

// The margins count even without children, so an empty row is as wide as its left and right
// margins.
float FSpacer::CalculateTotalWidth() const {
    return RunLength(X) + _marginLeft + _marginRight;
}

float FSpacer::CalculateTotalHeight() const {
    return RunLength(Y) + _marginTop + _marginBottom;
}

float FSpacer::CalculateLeft() const {
    return LowestEdge(X);
}

float FSpacer::CalculateRight() const {
    return HighestEdge(X);
}

float FSpacer::CalculateBottom() const {
    return LowestEdge(Y);
}

float FSpacer::CalculateTop() const {
    return HighestEdge(Y);
}

void FSpacer::UpdatePositions() {
    if (_type == FSpacerType::Horizontal) {
        LayOutRow();
    } else {
        LayOutColumn();
    }
    if (_debugBackground) {
        _debugBackground->SetSize(_bounds.width, _bounds.height);
    }
}

void FSpacer::LayOutRow() {
    const float total = CalculateTotalWidth();
    const float lowest = CalculateBottom();
    _bounds = {-total / 2, lowest - _marginBottom, total, CalculateTop() - lowest + _marginTop + _marginBottom};

    // Widths of 30 and 50, a spacing of 10 and side margins of 5 total 100, so the cursor starts
    // at 5 - 50 = -45. With centred anchors the children land at -30 and 20, and the last ends at
    // 45, one margin short of 50. An unmeasured child does not advance the cursor, so its gap is
    // left over at the right end.
    float cursor = _marginLeft - total / 2;
    ForEachMeasuredChild([&](engine::Node& child, const Box& box) {
        child.SetX(cursor + box.size.x * box.anchor.x);
        cursor += box.size.x + _spacing;
    });
}

void FSpacer::LayOutColumn() {
    const float total = CalculateTotalHeight();
    const float leftmost = CalculateLeft();
    _bounds = {leftmost - _marginLeft, -total / 2, CalculateRight() - leftmost + _marginLeft + _marginRight, total};

    // The stack rests on the bottom margin, so the gaps of unmeasured children end up above it.
    float cursor = _marginBottom - total / 2;
    // This pass climbs to the top of the stack, and the next one comes back down, so the first
    // child ends up highest. With heights of 30 and 50, a spacing of 10 and no margins, the cursor
    // rises from -45 to 55. The first child then gets its bottom at 15 and its top at 45, and the
    // second its bottom at -45.
    ForEachMeasuredChild([&](const engine::Node&, const Box& box) { cursor += box.size.y + _spacing; });
    ForEachMeasuredChild([&](engine::Node& child, const Box& box) {
        cursor -= box.size.y + _spacing;
        child.SetY(cursor + box.size.y * box.anchor.y);
    });
}

} // namespace gulpo
