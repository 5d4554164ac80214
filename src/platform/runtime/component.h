#pragma once

#include "platform/runtime/trackable.h"

namespace engine {

/// A piece of the program that the application drives through callbacks, outside of the scene graph.
class Component : public Trackable {
public:
    /// When the component is added; `OnEnable` follows at once.
    virtual void Awake() {}
    virtual void OnEnable() {}

    /// Before the first `Update` of any component in the frame after it was added.
    virtual void Start() {}
    virtual void Update() {}

    /// Also called with true right after `Start`.
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}

    /// When the component is destroyed or the application quits.
    virtual void OnDisable() {}
};

} // namespace engine
