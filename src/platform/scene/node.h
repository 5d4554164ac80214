#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/math/geometry.h"
#include "platform/runtime/trackable.h"

namespace engine {

class Container;
class Stage;
struct Canvas;
struct FrameListener;
struct Touch;

/// The steps of a frame that a node can listen for, in their order. Tweens run between the last two.
enum class FramePhase { PreUpdate, Update, LateUpdate };

/// Anything in the scene graph. Nodes are made with `std::make_shared` or `Container::Add`.
///
/// Three spaces matter: a node's local space; its stage's space, which is without the stage's own scale; and global
/// space, which is with it. Global space is the screen in points, unless the stage's camera has scrolled.
class Node : public Trackable, public std::enable_shared_from_this<Node> {
public:
    /// Free for the owner's use, for instance to tell buttons apart.
    std::string data;

    float x() const { return _position.x; }
    float y() const { return _position.y; }
    Vec2 position() const { return _position; }
    void SetX(float x) { _position.x = x; }
    void SetY(float y) { _position.y = y; }
    void SetPosition(Vec2 position) { _position = position; }
    void SetPosition(float x, float y) { _position = {x, y}; }

    /// `scale()` reads the horizontal scale; `SetScale` sets both.
    float scale() const { return _scale.x; }
    float scaleX() const { return _scale.x; }
    float scaleY() const { return _scale.y; }
    void SetScale(float scale) { _scale = {scale, scale}; }
    void SetScaleX(float scale) { _scale.x = scale; }
    void SetScaleY(float scale) { _scale.y = scale; }

    /// Degrees, clockwise.
    float rotation() const { return _rotation; }
    void SetRotation(float degrees);

    /// Clamped to 0..1, and multiplied into everything below this node.
    float alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = glm::clamp(alpha, 0.0f, 1.0f); }

    /// An invisible node and everything below it is neither drawn nor touched, but is still updated.
    bool isVisible() const { return _visible; }
    void SetVisible(bool visible) { _visible = visible; }

    Container* container() const { return _container; }

    /// Null unless the node is on a stage of the scene.
    Stage* stage() const { return _stage; }
    bool isOnStage() const { return _stage != nullptr; }

    /// These do nothing for a node without a container. A removed node lives to the end of the frame.
    void RemoveFromContainer();
    void MoveToFront();
    void MoveToBack();

    /// Moves the node right next to `sibling` in the drawing order; nothing unless both have the same container.
    void MoveBehind(const Node& sibling);
    void MoveInFrontOf(const Node& sibling);

    /// From local space to the container's, the stage's and global space.
    Matrix localMatrix() const { return Placement(_position, _heading, _scale); }
    Matrix stageMatrix() const;
    Matrix globalMatrix() const;

    /// Into the space of a node whose scale is 0, every point converts to one that no shape contains.
    Vec2 LocalToStage(Vec2 point) const;
    Vec2 StageToLocal(Vec2 point) const;
    Vec2 LocalToGlobal(Vec2 point) const;
    Vec2 GlobalToLocal(Vec2 point) const;

    /// The node's angle as drawn, clockwise, in -180..180 degrees.
    float globalRotation() const;

    /// Calls `handler`, a method of this node or any callable, every frame while the node is on a stage. Subscribe
    /// once, in the constructor: listeners join when the node enters a stage, parents before children, and run in the
    /// order they joined. One that joins in the middle of its phase first runs in the next frame.
    template <class Handler>
    void ListenForPreUpdate(Handler handler) {
        Listen(FramePhase::PreUpdate, Bind(handler));
    }

    template <class Handler>
    void ListenForUpdate(Handler handler) {
        Listen(FramePhase::Update, Bind(handler));
    }

    template <class Handler>
    void ListenForLateUpdate(Handler handler) {
        Listen(FramePhase::LateUpdate, Bind(handler));
    }

    /// Drops all of this node's listeners of that phase.
    void StopListening(FramePhase phase);

    /// While enabled, visible and on a stage, the node is asked about each new touch that nothing in front of it
    /// claimed; its own children are asked first.
    void EnableSingleTouch() { _takesTouches = true; }
    void DisableSingleTouch() { _takesTouches = false; }
    bool takesTouches() const { return _takesTouches; }

    /// Returning true claims the touch: only this node hears of the rest of it.
    virtual bool HandleSingleTouchBegan(const Touch& /*touch*/) { return false; }
    virtual void HandleSingleTouchMoved(const Touch& /*touch*/) {}
    virtual void HandleSingleTouchEnded(const Touch& /*touch*/) {}
    virtual void HandleSingleTouchCanceled(const Touch& /*touch*/) {}

    /// Buttons at or below an inert node still swallow the touches on them, but do not react.
    void SetInert(bool inert) { _inert = inert; }
    bool isInert() const;

    /// Writes the node's vertices; called once a frame, unless the node is invisible or transparent.
    virtual void Draw(const Canvas& /*canvas*/) {}

protected:
    /// `stage()` is valid in both. A parent is told before its children enter, and after they have left.
    virtual void HandleAddedToStage() {}
    virtual void HandleRemovedFromStage() {}

private:
    friend class Container;
    friend class Scene;

    template <class Derived>
    std::function<void()> Bind(void (Derived::*method)()) {
        return [self = static_cast<Derived*>(this), method] { (self->*method)(); };
    }
    static std::function<void()> Bind(std::function<void()> callable) { return callable; }

    void Listen(FramePhase phase, std::function<void()> callback);
    void EnterStage(Stage& stage);
    void LeaveStage();
    virtual void BringChildrenOnStage() {}
    virtual void TakeChildrenOffStage() {}

    Vec2 _position;
    Vec2 _scale{1, 1};
    float _rotation = 0;
    Vec2 _heading{1, 0}; // where the rotation turns the x axis
    float _alpha = 1;
    bool _visible = true;
    bool _takesTouches = false;
    bool _inert = false;
    Container* _container = nullptr;
    Stage* _stage = nullptr;
    std::vector<std::shared_ptr<FrameListener>> _listeners;
};

} // namespace engine
