#pragma once

#include <span>
#include <vector>

#include "platform/math/geometry.h"

namespace engine {

enum class TouchPhase { Began, Moved, Ended, Canceled };

struct Touch {
    TouchPhase phase = TouchPhase::Began;
    Vec2 position; // screen points
};

/// The one finger and the back key. What the window or a script feeds in is seen by the next frame.
class Input {
public:
    static Input& instance();

    Input();

    /// Positions are in screen points, and are clamped to the screen.
    void PressFinger(Vec2 position);
    void MoveFinger(Vec2 position);
    void ReleaseFinger();
    void CancelFinger();
    void ReleaseBackKey();

    /// Makes what has been fed in this frame's input. Only the application calls this.
    void BeginFrame();

    std::span<const Touch> touches() const { return _touches; }

    /// The back key was released in this frame, and no modal sheet took it.
    bool backKeyReleased() const { return _backKeyReleased; }
    void ConsumeBackKey() { _backKeyReleased = false; }

private:
    void Queue(TouchPhase phase);

    std::vector<Touch> _queued;
    std::vector<Touch> _touches;
    Vec2 _finger;
    bool _fingerDown = false;
    bool _backKeyQueued = false;
    bool _backKeyReleased = false;
};

} // namespace engine
