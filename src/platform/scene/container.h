#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "platform/scene/node.h"

namespace engine {

/// A node that owns other nodes and draws them in order, the last one on top.
class Container : public Node {
public:
    ~Container() override;

    /// Makes a node and adds it.
    template <class T, class... Args>
    std::shared_ptr<T> Add(Args&&... args) {
        auto child = std::make_shared<T>(std::forward<Args>(args)...);
        AddChild(child);
        return child;
    }

    /// Puts the child on top, taking it out of any other container first.
    void AddChild(std::shared_ptr<Node> child);
    void AddChild(Node& child) { AddChild(child.shared_from_this()); }

    /// Nothing for a node that is not a child.
    void RemoveChild(Node& child);
    void RemoveAllChildren();

    /// Gives a child another place in the drawing order.
    void MoveChild(const Node& child, std::size_t index);
    std::size_t IndexOf(const Node& child) const;

    const std::vector<std::shared_ptr<Node>>& children() const { return _children; }

    /// Makes room for that many children, so that adding them does not allocate.
    void ReserveChildren(std::size_t count) { _children.reserve(count); }

    void Draw(const Canvas& canvas) override;

protected:
    virtual void HandleChildAdded(Node& /*child*/) {}
    virtual void HandleChildRemoved(Node& /*child*/) {}

private:
    void BringChildrenOnStage() final;
    void TakeChildrenOffStage() final;

    std::vector<std::shared_ptr<Node>> _children;
};

} // namespace engine
