#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/runtime/component.h"

namespace engine {

/// One launch of the program: its components and the order of a frame. Whoever owns it (the main loop, or a test)
/// decides when frames happen. Destroying it resets all process-wide state.
class Application {
public:
    /// The engine has one quality level, and smooths edges by texture filtering alone.
    static constexpr int QUALITY_LEVEL = 0;
    static constexpr int ANTI_ALIASING = 0;

    static Application& instance();
    static std::string version();

    explicit Application(std::filesystem::path dataFolder);
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    ~Application();

    /// Where saves and screenshots live.
    const std::filesystem::path& dataFolder() const { return _dataFolder; }

    /// Makes a component, wakes it and enables it. The application owns it.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Adopt(std::move(component));
        return added;
    }

    /// The first component of that type, or null.
    template <class T>
    T* FindComponent() const {
        for (const Entry& entry : _components) {
            auto* component = dynamic_cast<T*>(entry.component.get());
            if (component && !entry.destroyed) {
                return component;
            }
        }
        return nullptr;
    }

    /// Disables the component now and deletes it at the end of the frame, so it may destroy itself.
    void DestroyComponent(Component& component);

    /// A frame up to the point where it can be drawn: input, components and tasks, touches, pre-update, update,
    /// tweens, late update.
    void Update(double elapsed);

    /// The rest of a frame: a requested screenshot is written and what was removed is released.
    void EndFrame();

    void NotifyFocus(bool hasFocus);
    void NotifyPause(bool paused);

    /// What closing the window does: pauses, then disables every component.
    void Quit();

    /// Writes this frame to a PNG file in the data folder when it ends. A failure is logged and leaves no file.
    void CaptureScreenshot(const std::string& fileName);

private:
    struct Entry {
        std::unique_ptr<Component> component;
        bool started = false;
        bool destroyed = false;
    };

    void Adopt(std::unique_ptr<Component> component);
    void StartNewComponents();

    template <class Callback>
    void ForEachStartedComponent(Callback callback);

    std::filesystem::path _dataFolder;
    std::vector<Entry> _components;
    std::filesystem::path _screenshotFile;
};

} // namespace engine
