#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/device/screen.h"

namespace engine {

struct WindowOptions {
    std::string title;

    /// The game's screen. Without it, the largest of the usual sizes that the display has the pixels for.
    std::optional<PixelSize> screenSize;
};

/// The desktop window and its OpenGL ES context. It feeds `Input`, and tells the application of focus changes.
class Window {
public:
    static Window& instance();

    /// Sets the screen's size, and stays hidden until `Show`. Throws `StartupError` without a display or without GL.
    explicit Window(const WindowOptions& options);

    /// Only a context, for drawing without a display.
    Window();

    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    void Show();
    void Minimize();
    bool isMinimized() const { return _minimized; }

    /// The player has closed the window, or the process was told to end.
    bool isClosing() const { return _closing; }

    void PollEvents();

    /// Sleeps until something happens, or for a fraction of a second.
    void WaitForEvents();

    /// Where the letterboxed screen lies in the window, in its framebuffer's pixels from the bottom left corner.
    Rect viewport() const;

    /// The whole window, in the same pixels: bars where its shape differs from the screen's.
    Rect framebufferArea() const;

    void SwapBuffers();

private:
    struct Native;
    struct Event;

    void Create(const std::string& title, PixelSize size);
    void FitToDisplay(std::optional<PixelSize> screenSize);
    void SetIcon();
    void Handle(const Event& event);
    void HandleWindowEvent(int kind);
    Vec2 ToScreenPoints(int windowX, int windowY) const;

    std::unique_ptr<Native> _native;
    bool _minimized = false;
    bool _closing = false;
};

} // namespace engine
