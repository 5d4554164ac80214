#pragma once

#include <memory>

#include "platform/scene/node.h"

namespace engine {

/// Something that the engine draws on a node's behalf, such as a text mesh or a trail.
class SceneObject {
public:
    virtual ~SceneObject() = default;

    /// `canvas` is in the local space of `host`.
    virtual void Draw(const Canvas& canvas, const Node& host) = 0;

    /// Objects that move by themselves return true, and are then advanced after each update while on a stage.
    virtual bool isAnimated() const { return false; }
    virtual void Advance(const Node& /*host*/, float /*deltaTime*/) {}
};

/// A node that carries a scene object, which shows only while the node is on a stage.
class ObjectNode : public Node {
public:
    /// Takes the object over, destroying any earlier one. Null leaves the node empty.
    void SetObject(std::shared_ptr<SceneObject> object);
    SceneObject* object() const { return _object.get(); }

    void Draw(const Canvas& canvas) override;

private:
    void AdvanceObject();

    std::shared_ptr<SceneObject> _object;
    bool _listening = false;
};

} // namespace engine
