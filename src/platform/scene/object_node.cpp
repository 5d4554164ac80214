/*
 * Passes a node's drawing and its late updates on to the scene object it carries.
 */
#include "platform/scene/object_node.h"

#include <utility>

#include "platform/runtime/time.h"

namespace engine {

void ObjectNode::SetObject(std::shared_ptr<SceneObject> object) {
    _object = std::move(object);
    // The flag stays set, so replacing one animated object with another adds no second listener.
    if (_object && _object->isAnimated() && !std::exchange(_listening, true)) {
        ListenForLateUpdate(&ObjectNode::AdvanceObject);
    }
}

void ObjectNode::AdvanceObject() {
    if (_object) {
        _object->Advance(*this, Time::deltaTime());
    }
}

void ObjectNode::Draw(const Canvas& canvas) {
    if (_object) {
        _object->Draw(canvas, *this);
    }
}

} // namespace engine
