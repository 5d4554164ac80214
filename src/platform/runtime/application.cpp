/*
 * Runs the components and the frame around them. `Update` advances time and input before any
 * component sees them, then starts new components, updates the started ones, resumes tasks and
 * moves on to the scene and the audio. `EndFrame` takes a requested screenshot and only then drops
 * what was removed. Destroying a component merely marks its entry, so loops over the list keep
 * their indices until the frame ends.
 */
#include "platform/runtime/application.h"

#include "platform/audio/audio.h"
#include "platform/device/input.h"
#include "platform/render/renderer.h"
#include "platform/runtime/error.h"
#include "platform/runtime/log.h"
#include "platform/runtime/process_state.h"
#include "platform/runtime/task.h"
#include "platform/runtime/time.h"
#include "platform/scene/scene.h"

namespace engine {
namespace {

Application* running = nullptr;

} // namespace

Application& Application::instance() {
    if (!running) {
        throw Error("No application is running");
    }
    return *running;
}

std::string Application::version() {
    return APPLICATION_VERSION;
}

Application::Application(std::filesystem::path dataFolder) : _dataFolder(std::move(dataFolder)) {
    if (running) {
        throw Error("An application is running already");
    }
    running = this;
}

Application::~Application() {
    // Nodes leave their stages first, while all that their hooks may call on is still there.
    if (Scene* scene = Singleton<Scene>::Find()) {
        scene->Clear();
    }
    // The newest goes first. Each entry leaves the list before its component is destroyed, so a
    // destructor that calls back finds no half-dead entry.
    while (!_components.empty()) {
        const Entry last = std::move(_components.back());
        _components.pop_back();
    }
    ResetProcessState();
    // Cleared last, so that `instance()` still works for everything torn down above.
    running = nullptr;
}

void Application::Adopt(std::unique_ptr<Component> component) {
    // `Awake` may adopt further components and so move the entries in memory; this reference is to
    // the component itself, which stays where it is.
    Component& adopted = *component;
    _components.push_back({std::move(component)});
    adopted.Awake();
    adopted.OnEnable();
}

void Application::DestroyComponent(Component& component) {
    for (Entry& entry : _components) {
        if (entry.component.get() == &component && !entry.destroyed) {
            entry.destroyed = true;
            component.OnDisable();
            return;
        }
    }
}

// These go by index, because a callback may add components.
template <class Callback>
void Application::ForEachStartedComponent(Callback callback) {
    // The count is taken beforehand, so components added by a callback are not visited in this
    // round.
    for (std::size_t i = 0, count = _components.size(); i < count; ++i) { // NOLINT(modernize-loop-convert)
        if (_components[i].started && !_components[i].destroyed) {
            callback(*_components[i].component);
        }
    }
}

void Application::StartNewComponents() {
    for (std::size_t i = 0, count = _components.size(); i < count; ++i) { // NOLINT(modernize-loop-convert)
        if (!_components[i].started && !_components[i].destroyed) {
            // Components adopted during `Start` or `Update` wait here for the next frame, so none
            // is updated before it has started.
            _components[i].started = true;
            _components[i].component->Start();
            _components[i].component->OnApplicationFocus(true);
        }
    }
}

void Application::Update(double elapsed) {
    Time::Advance(elapsed);
    Input::instance().BeginFrame();
    Scene::instance().OfferBackKeyToOverlay();

    StartNewComponents();
    ForEachStartedComponent([](Component& component) { component.Update(); });
    ResumeTasks();

    Scene::instance().Update();
    Audio::instance().Update(Time::deltaTime());
}

void Application::EndFrame() {
    if (!_screenshotFile.empty()) {
        // Emptying the request first means one capture per request, even if saving fails.
        const std::filesystem::path file = std::exchange(_screenshotFile, {});
        if (!Renderer::instance().Capture(Scene::instance().Draw(Scene::Overlay::LeftOut)).SavePng(file)) {
            LogError("The screenshot {} could not be written; is the disk full?", file.string());
        }
    }
    Scene::instance().ReleaseRemovedNodes();
    std::erase_if(_components, [](const Entry& entry) { return entry.destroyed; });
}

void Application::NotifyFocus(bool hasFocus) {
    if (!hasFocus) {
        Input::instance().CancelFinger();
    }
    ForEachStartedComponent([hasFocus](Component& component) { component.OnApplicationFocus(hasFocus); });
}

void Application::NotifyPause(bool paused) {
    ForEachStartedComponent([paused](Component& component) { component.OnApplicationPause(paused); });
}

void Application::Quit() {
    // The pause has to come first, because destroyed components are no longer notified.
    NotifyPause(true);
    ForEachStartedComponent([this](Component& component) { DestroyComponent(component); });
}

void Application::CaptureScreenshot(const std::string& fileName) {
    // Only noted here and taken in `EndFrame`; a second request in the same frame replaces the
    // first.
    _screenshotFile = _dataFolder / fileName;
}

} // namespace engine
