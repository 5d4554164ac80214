/*
 * Gathers finger and back key events as they arrive and hands them over one frame at a time. The
 * feeding methods append to `_queued`, and `BeginFrame` turns that list into `_touches`.
 * `_fingerDown` guards the order: a move, an end or a cancel is queued only while a press is open.
 */
#include "platform/device/input.h"

#include <utility>

#include "platform/device/screen.h"
#include "platform/runtime/process_state.h"

namespace engine {
namespace {

constexpr std::size_t USUAL_TOUCHES_PER_FRAME = 8;

Vec2 ClampToScreen(Vec2 position) {
    return glm::clamp(position, -Screen::size() / 2.0f, Screen::size() / 2.0f);
}

} // namespace

Input& Input::instance() {
    return Singleton<Input>::Get();
}

Input::Input() {
    _queued.reserve(USUAL_TOUCHES_PER_FRAME);
    _touches.reserve(USUAL_TOUCHES_PER_FRAME);
}

void Input::PressFinger(Vec2 position) {
    // A press while the finger is still down first ends the earlier touch, so two touches never
    // overlap.
    ReleaseFinger();
    _fingerDown = true;
    _finger = ClampToScreen(position);
    Queue(TouchPhase::Began);
}

void Input::MoveFinger(Vec2 position) {
    if (!_fingerDown) {
        return;
    }
    // A mouse reports many times a frame, and only where it ends up matters.
    if (!_queued.empty() && _queued.back().phase == TouchPhase::Moved) {
        // Only a trailing move is replaced, so a press or release keeps its place in the order.
        _queued.pop_back();
    }
    _finger = ClampToScreen(position);
    Queue(TouchPhase::Moved);
}

void Input::ReleaseFinger() {
    if (std::exchange(_fingerDown, false)) {
        Queue(TouchPhase::Ended);
    }
}

void Input::CancelFinger() {
    if (std::exchange(_fingerDown, false)) {
        Queue(TouchPhase::Canceled);
    }
}

void Input::ReleaseBackKey() {
    _backKeyQueued = true;
}

void Input::BeginFrame() {
    // Swapping keeps the capacity of both lists for later frames.
    _touches.swap(_queued);
    _queued.clear();
    _backKeyReleased = std::exchange(_backKeyQueued, false);
}

void Input::Queue(TouchPhase phase) {
    _queued.push_back({phase, _finger});
}

} // namespace engine
