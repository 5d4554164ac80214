#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "platform/scene/container.h"
#include "platform/scene/sprite.h"

namespace gulpo {

enum class FSpacerType { Horizontal, Vertical };

/// A row or a column, centred on its own origin. A column has its first child on top.
///
/// Children move only when the owner calls `UpdatePositions`, inner spacers before outer ones, and only along the
/// spacer's axis. Their order is the drawing order, so bring a child to the front after the layout, not before.
/// Sprites, labels, buttons and spacers are measured; any other node adds a gap and stays where it is.
class FSpacer : public engine::Container {
public:
    /// `debug` shows the bounds as a backdrop of a random colour.
    explicit FSpacer(FSpacerType type, bool debug = false);
    FSpacer(FSpacerType type, float width, float height, bool debug = false);

    /// Adds a child that the layout neither measures nor moves, such as a background.
    void AddStaticChild(std::shared_ptr<engine::Node> child);

    /// Makes a node and adds it as a static child.
    template <class T, class... Args>
    std::shared_ptr<T> AddStatic(Args&&... args) {
        auto child = std::make_shared<T>(std::forward<Args>(args)...);
        AddStaticChild(child);
        return child;
    }

    /// Places the children and sets the bounds.
    void UpdatePositions();

    /// The length of the children laid end to end, with gaps and margins.
    float CalculateTotalWidth() const;
    float CalculateTotalHeight() const;

    /// The outermost edges of the children where they are now. With nothing to measure they are 99999 points out, on
    /// the opposite side.
    float CalculateLeft() const;
    float CalculateRight() const;
    float CalculateBottom() const;
    float CalculateTop() const;

    FSpacerType type() const { return _type; }
    void SetType(FSpacerType type) { _type = type; }

    float spacing() const { return _spacing; }
    float marginTop() const { return _marginTop; }
    float marginBottom() const { return _marginBottom; }
    float marginLeft() const { return _marginLeft; }
    float marginRight() const { return _marginRight; }
    void SetSpacing(float spacing) { Change(_spacing, spacing); }
    void SetMarginTop(float margin) { Change(_marginTop, margin); }
    void SetMarginBottom(float margin) { Change(_marginBottom, margin); }
    void SetMarginLeft(float margin) { Change(_marginLeft, margin); }
    void SetMarginRight(float margin) { Change(_marginRight, margin); }
    void SetMargins(float top, float bottom, float left, float right);

    /// What the last layout covered, margins included, in local space.
    const engine::Rect& bounds() const { return _bounds; }
    float left() const { return _bounds.left(); }
    float right() const { return _bounds.right(); }
    float bottom() const { return _bounds.bottom(); }
    float top() const { return _bounds.top(); }
    float halfWidth() const { return _bounds.width / 2; }
    float halfHeight() const { return _bounds.height / 2; }

    /// The size that other spacers go by, without the scale. One that is set holds until the next layout.
    virtual float width() const { return _bounds.width; }
    virtual float height() const { return _bounds.height; }
    virtual void SetWidth(float width) { _bounds.width = width; }
    virtual void SetHeight(float height) { _bounds.height = height; }

    /// Whether the spacer lays itself out in the frame after it got a child, a spacing or a margin.
    bool autoUpdate() const { return _autoUpdate; }
    void SetAutoUpdate(bool autoUpdate);

protected:
    /// Runs every frame only once `autoUpdate` has been on; most spacers cost nothing per frame.
    virtual void HandleUpdate();
    void HandleChildAdded(engine::Node& child) override;

private:
    enum Axis { X, Y };

    void Change(float& measure, float value) {
        measure = value;
        _isDirty = true;
    }

    bool IsStatic(const engine::Node& child) const;
    float RunLength(Axis axis) const;
    float LowestEdge(Axis axis) const;
    float HighestEdge(Axis axis) const;
    void LayOutRow();
    void LayOutColumn();

    /// Calls `visit(child, box)` for the children that the layout measures and moves, in order.
    template <class Visitor>
    void ForEachMeasuredChild(Visitor visit) const;

    FSpacerType _type;
    float _spacing = 0;
    float _marginTop = 0;
    float _marginBottom = 0;
    float _marginLeft = 0;
    float _marginRight = 0;
    engine::Rect _bounds;
    std::vector<std::weak_ptr<engine::Node>> _ignoreList;
    std::shared_ptr<engine::Sprite> _debugBackground;
    bool _isDirty = false;
    bool _autoUpdate = false;
    bool _listening = false;
};

} // namespace gulpo
