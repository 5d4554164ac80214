/*
 * Implements what scene graph nodes share: drawing order, conversion between spaces, frame
 * listeners, and entering and leaving a stage. Matrices are composed up the chain of containers on
 * each call and not cached, so a conversion costs more the deeper a node lies. A node keeps its
 * own listeners, and they sit in the scene's lists just while it is on a stage.
 */
#include "platform/scene/node.h"

#include <cmath>
#include <limits>

#include <glm/gtc/matrix_inverse.hpp>
#include <glm/trigonometric.hpp>

#include "platform/scene/scene.h"

namespace engine {
namespace {

Vec2 TransformBack(const Matrix& matrix, Vec2 point) {
    // Such a matrix squashes the plane to a line or a point and has no inverse; dividing by its
    // zero determinant would not give finite coordinates.
    if (glm::determinant(glm::mat2(matrix)) == 0) {
        return Vec2(std::numeric_limits<float>::max());
    }
    return TransformPoint(glm::affineInverse(matrix), point);
}

} // namespace

void Node::SetRotation(float degrees) {
    if (degrees != _rotation) {
        _rotation = degrees;
        _heading = HeadingOf(degrees);
    }
}

void Node::RemoveFromContainer() {
    if (_container) {
        _container->RemoveChild(*this);
    }
}

void Node::MoveToFront() {
    if (_container) {
        _container->MoveChild(*this, _container->children().size() - 1);
    }
}

void Node::MoveToBack() {
    if (_container) {
        _container->MoveChild(*this, 0);
    }
}

void Node::MoveBehind(const Node& sibling) {
    if (_container && _container == sibling._container) {
        const std::size_t index = _container->IndexOf(sibling);
        // Taking this node out shifts the siblings after it down by one. In A B C D, moving A
        // behind D uses index 2 and gives B C A D; moving D behind B uses index 1 and gives A D B
        // C.
        _container->MoveChild(*this, _container->IndexOf(*this) < index ? index - 1 : index);
    }
}

void Node::MoveInFrontOf(const Node& sibling) {
    if (_container && _container == sibling._container) {
        const std::size_t index = _container->IndexOf(sibling);
        _container->MoveChild(*this, _container->IndexOf(*this) > index ? index + 1 : index);
    }
}

Matrix Node::stageMatrix() const {
    if (this == _stage) {
        return Matrix(1);
    }
    return _container ? Compose(_container->stageMatrix(), localMatrix()) : localMatrix();
}

Matrix Node::globalMatrix() const {
    return _container ? Compose(_container->globalMatrix(), localMatrix()) : localMatrix();
}

Vec2 Node::LocalToStage(Vec2 point) const {
    return TransformPoint(stageMatrix(), point);
}

Vec2 Node::StageToLocal(Vec2 point) const {
    return TransformBack(stageMatrix(), point);
}

Vec2 Node::LocalToGlobal(Vec2 point) const {
    return TransformPoint(globalMatrix(), point);
}

Vec2 Node::GlobalToLocal(Vec2 point) const {
    return TransformBack(globalMatrix(), point);
}

float Node::globalRotation() const {
    const Vec2 xAxis(globalMatrix()[0]);
    // `atan2` counts counter-clockwise but node angles run clockwise, hence the minus: an x axis
    // drawn towards (0, -1) gives 90.
    return glm::degrees(std::atan2(-xAxis.y, xAxis.x));
}

bool Node::isInert() const {
    return _inert || (_container && _container->isInert());
}

void Node::Listen(FramePhase phase, std::function<void()> callback) {
    _listeners.push_back(std::make_shared<FrameListener>(FrameListener{phase, std::move(callback)}));
    if (_stage) {
        Scene::instance().listeners(phase).Join(_listeners.back());
    }
}

void Node::StopListening(FramePhase phase) {
    std::erase_if(_listeners, [&](const auto& listener) {
        // A listener's slot means something only while the node is on a stage; leaving with a
        // stale one could silence another node's listener.
        if (listener->phase == phase && _stage) {
            Scene::instance().listeners(phase).Leave(*listener);
        }
        return listener->phase == phase;
    });
}

void Node::EnterStage(Stage& stage) {
    _stage = &stage;
    for (const auto& listener : _listeners) {
        Scene::instance().listeners(listener->phase).Join(listener);
    }
    HandleAddedToStage();
    BringChildrenOnStage();
}

void Node::LeaveStage() {
    TakeChildrenOffStage();
    HandleRemovedFromStage();
    for (const auto& listener : _listeners) {
        Scene::instance().listeners(listener->phase).Leave(*listener);
    }
    _stage = nullptr;
}

} // namespace engine
