/*
 * Keeps the list of children in step with each child's back pointer and stage membership. Adding
 * links a node before it enters the stage; removing takes it off the stage before unlinking it.
 * Stage hooks can change the list in the middle of a walk, so the walks check their place after
 * each child has entered or left.
 */
#include "platform/scene/container.h"

#include <algorithm>

#include "platform/render/canvas.h"
#include "platform/runtime/error.h"
#include "platform/scene/scene.h"

namespace engine {

Container::~Container() {
    for (const auto& child : _children) {
        // A child that someone else also owns outlives the container, and would be left with a
        // dangling pointer.
        child->_container = nullptr;
    }
}

void Container::AddChild(std::shared_ptr<Node> child) {
    if (!child) {
        throw Error("A container was given no node to add");
    }
    Node& node = *child;
    if (node._container == this) {
        node.MoveToFront();
        return;
    }
    node.RemoveFromContainer();
    node._container = this;
    _children.push_back(std::move(child));
    HandleChildAdded(node);
    if (isOnStage()) {
        node.EnterStage(*stage());
    }
}

void Container::RemoveChild(Node& child) {
    if (child._container != this) {
        return;
    }
    // This extra owner keeps `child` valid after the erase below, and for a caller that is still
    // inside one of its methods.
    Scene::instance().KeepUntilEndOfFrame(child.shared_from_this());
    if (child.isOnStage()) {
        child.LeaveStage();
    }
    _children.erase(_children.begin() + static_cast<std::ptrdiff_t>(IndexOf(child)));
    child._container = nullptr;
    HandleChildRemoved(child);
}

void Container::RemoveAllChildren() {
    while (!_children.empty()) {
        RemoveChild(*_children.back());
    }
}

void Container::MoveChild(const Node& child, std::size_t index) {
    const auto from = _children.begin() + static_cast<std::ptrdiff_t>(IndexOf(child));
    // With A B C D, moving A to index 2 gives B C A D, and moving D to index 1 gives A D B C. An
    // index past the end means the last place.
    const auto to = _children.begin() + static_cast<std::ptrdiff_t>(std::min(index, _children.size() - 1));
    if (from < to) {
        std::rotate(from, from + 1, to + 1);
    } else {
        std::rotate(to, from, from + 1);
    }
}

// From the top, where pooled nodes come and go.
std::size_t Container::IndexOf(const Node& child) const {
    for (std::size_t index = _children.size(); index-- > 0;) {
        if (_children[index].get() == &child) {
            return index;
        }
    }
    throw Error("The node is not a child of this container");
}

void Container::Draw(const Canvas& canvas) {
    for (const auto& child : _children) {
        if (child->isVisible() && child->alpha() > 0) {
            child->Draw({canvas.batch, Compose(canvas.transform, child->localMatrix()), canvas.alpha * child->alpha()});
        }
    }
}

// A stage hook may add, remove or reorder its siblings, so both of these search afresh whenever one has.
void Container::BringChildrenOnStage() {
    for (std::size_t index = 0; isOnStage() && index < _children.size(); ++index) {
        if (Node& child = *_children[index]; !child.isOnStage()) {
            child.EnterStage(*stage());
            // If the child is no longer in this slot, the index can't be relied on, so the walk
            // starts over; children already on the stage are passed over.
            if (index >= _children.size() || _children[index].get() != &child) {
                return BringChildrenOnStage();
            }
        }
    }
}

void Container::TakeChildrenOffStage() {
    for (std::size_t index = 0; index < _children.size(); ++index) {
        if (Node& child = *_children[index]; child.isOnStage()) {
            child.LeaveStage();
            if (index >= _children.size() || _children[index].get() != &child) {
                return TakeChildrenOffStage();
            }
        }
    }
}

} // namespace engine
