/*
 * Runs coroutines in steps, one per frame. `StartTask` takes the first step at once and lists the
 * task only if it is unfinished; `ResumeTasks` steps the listed ones and then drops those that
 * have ended or lost their owner.
 */
#include "platform/runtime/task.h"

#include <list>

#include "platform/runtime/process_state.h"
#include "platform/runtime/time.h"

namespace engine {
namespace {

struct RunningTask {
    Task task;
    Lifetime owner;
    std::int64_t startFrame;
};

/// Also the owner of the tasks that have no other.
struct TaskRunner : Trackable {
    std::list<RunningTask> tasks; // a list, because a step may start more
};

Task CallAfterOneFrame(std::function<void()> callback) {
    co_await NextFrame{};
    callback();
}

} // namespace

Task& Task::operator=(Task&& other) noexcept {
    // The coroutine held until now moves to `other` and is destroyed along with it.
    std::swap(_handle, other._handle);
    return *this;
}

Task::~Task() {
    if (_handle) {
        _handle.destroy();
    }
}

void Task::Resume() {
    if (!isDone()) {
        _handle.resume();
    }
}

void StartTask(Task task) {
    StartTask(Singleton<TaskRunner>::Get(), std::move(task));
}

void StartTask(const Trackable& owner, Task task) {
    // Taken before the first step, since that step may destroy the owner.
    Lifetime lifetime = owner.lifetime();
    task.Resume();
    if (!task.isDone()) {
        Singleton<TaskRunner>::Get().tasks.push_back({std::move(task), std::move(lifetime), Time::frameCount()});
    }
}

void CallNextFrame(const Trackable& owner, std::function<void()> callback) {
    StartTask(owner, CallAfterOneFrame(std::move(callback)));
}

void ResumeTasks() {
    auto& tasks = Singleton<TaskRunner>::Get().tasks;
    for (RunningTask& running : tasks) {
        // A task started during this walk is appended and still visited, but its `startFrame`
        // equals the current frame, so it waits for the next one.
        if (running.startFrame < Time::frameCount() && !running.owner.expired()) {
            running.task.Resume();
        }
    }
    tasks.remove_if([](const RunningTask& running) { return running.task.isDone() || running.owner.expired(); });
}

} // namespace engine
