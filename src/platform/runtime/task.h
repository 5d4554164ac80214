#pragma once

#include <coroutine>
#include <functional>
#include <utility>

#include "platform/runtime/trackable.h"

namespace engine {

/// A function that spans frames:
///
///     engine::Task WaitForAnswer(std::shared_ptr<Request> request) {
///         while (!request->isDone()) {
///             co_await engine::NextFrame{};
///         }
///     }
///
/// It outlives its caller's locals, so it takes its parameters by value and is never a capturing lambda.
class [[nodiscard]] Task {
public:
    struct promise_type {
        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        [[noreturn]] void unhandled_exception() { throw; }
    };

    Task(Task&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Task& operator=(Task&& other) noexcept;
    ~Task();

    bool isDone() const { return !_handle || _handle.done(); }

    /// Runs up to the next `co_await`.
    void Resume();

private:
    explicit Task(std::coroutine_handle<> handle) : _handle(handle) {}

    std::coroutine_handle<> _handle;
};

struct NextFrame : std::suspend_always {};

/// Runs the task up to its first `co_await` at once, and then a step each frame until it ends.
void StartTask(Task task);

/// The same, but the task is dropped when `owner` is destroyed.
void StartTask(const Trackable& owner, Task task);

/// Calls back once, in the next frame, unless `owner` has been destroyed by then.
void CallNextFrame(const Trackable& owner, std::function<void()> callback);

/// Steps every task that was started before this frame. Only the application calls this.
void ResumeTasks();

} // namespace engine
