/*
 * Opens an SDL window with an OpenGL ES context and translates SDL's events into game input, focus
 * notices and the minimized and closing flags. The visible form creates the window hidden, fits it
 * to the display and thereby fixes the size in `Screen`; the offscreen form takes its size from
 * `Screen` instead. `Letterbox` is shared by window sizing, the viewport and the mouse mapping, so
 * what is drawn and what is touched agree.
 */
#include "platform/device/window.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include <SDL.h>
#include <fmt/core.h>

#include "platform/device/input.h"
#include "platform/render/image.h"
#include "platform/runtime/application.h"
#include "platform/runtime/assets.h"
#include "platform/runtime/error.h"
#include "platform/runtime/process_state.h"

namespace engine {
namespace {

constexpr PixelSize USUAL_SCREEN{640, 1136};
constexpr PixelSize TALL_SCREEN{1080, 1920};
constexpr PixelSize SMALLEST_WINDOW{135, 240};
// Usable display bounds do not allow for this window's own title bar, so this height is held back.
constexpr int TITLE_BAR_ALLOWANCE = 48;
constexpr int IDLE_WAKE_MILLISECONDS = 250;

/// SDL falls back to these without a word when it finds no display.
bool IsInvisibleByAccident() {
    // Call this only after video has been initialised: before that SDL returns null, which a
    // `string_view` cannot be made from.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const char* wanted = SDL_getenv("SDL_VIDEODRIVER");
    // A driver that was asked for by name is accepted, even an invisible one.
    return (driver == "offscreen" || driver == "dummy" || driver == "evdev") && (!wanted || driver != wanted);
}

/// The largest rectangle of the screen's shape in the middle of `area`.
Rect Letterbox(Vec2 area) {
    const Vec2 screen(Screen::pixelWidth(), Screen::pixelHeight());
    // A 640x1136 screen in a 1000x1000 area is scaled by about 0.88 to 563x1000, with its corner
    // at (218, 0). The lower limit of 1 keeps `ToScreenPoints` from dividing by zero when the area
    // is tiny.
    const Vec2 size = glm::max(glm::round(screen * std::min(area.x / screen.x, area.y / screen.y)), 1.0f);
    const Vec2 corner = glm::floor((area - size) / 2.0f);
    return {corner.x, corner.y, size.x, size.y};
}

// `measure` decides the unit: SDL_GetWindowSize gives window units, SDL_GL_GetDrawableSize gives
// pixels. The two differ on high-density displays.
Vec2 SizeOf(SDL_Window* window, void (*measure)(SDL_Window*, int*, int*)) {
    glm::ivec2 size;
    measure(window, &size.x, &size.y);
    return size;
}

} // namespace

struct Window::Native {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;

    // The context goes before its window, and SDL shuts down last. This also runs when a `Window`
    // constructor throws, because `_native` is complete by then, so a half-finished start is
    // cleaned up too.
    ~Native() {
        if (context) {
            SDL_GL_DeleteContext(context);
        }
        if (window) {
            SDL_DestroyWindow(window);
        }
        SDL_Quit();
    }
};

// Wraps the SDL type so that the header can declare `Handle` without including SDL.
struct Window::Event {
    SDL_Event sdl;
};

Window& Window::instance() {
    return Singleton<Window>::Get();
}

Window::Window(const WindowOptions& options) : _native(std::make_unique<Native>()) {
    // The click that brings the window to the front also reaches the game as a press.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    // SDL otherwise asks X11 window managers to switch off compositing for its window.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || IsInvisibleByAccident()) {
        throw StartupError("There is no display to open a window on; start the game from a desktop, or set DISPLAY.");
    }
    // The window must exist before it is fitted, since its display and pixel density are read from
    // it.
    Create(options.title, options.screenSize.value_or(USUAL_SCREEN));
    FitToDisplay(options.screenSize);
    SetIcon();
    SDL_GL_SetSwapInterval(1);
    // SDL 2 may start with text input active on a desktop; the game reads plain key events only.
    SDL_StopTextInput();
}

Window::Window() : _native(std::make_unique<Native>()) {
    // Override priority makes this win even over an SDL_VIDEODRIVER set in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // SDL then leaves the interrupt and terminate signals alone instead of turning them into quit
    // events.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    Create("", {Screen::pixelWidth(), Screen::pixelHeight()});
}

Window::~Window() = default;

void Window::Create(const std::string& title, PixelSize size) {
    // SDL reads these attributes when it creates the window and context, so they have to be set
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    // Hidden, so that the later resizing and centring are not seen.
    _native->window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
                         SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    _native->context = _native->window ? SDL_GL_CreateContext(_native->window) : nullptr;
    // Covers both failures, as a missing window leaves the context null too.
    if (!_native->context) {
        throw StartupError(fmt::format("OpenGL ES 2.0 is not available ({}); install your graphics driver, or the "
                                       "packages libegl1, libgles2 and libgl1-mesa-dri.",
                                       SDL_GetError()));
    }
}

void Window::FitToDisplay(std::optional<PixelSize> screenSize) {
    SDL_Window* window = _native->window;
    // These values remain in use if the query for the display's bounds fails.
    SDL_Rect usable{0, 0, USUAL_SCREEN.width, USUAL_SCREEN.height};
    SDL_GetDisplayUsableBounds(std::max(SDL_GetWindowDisplayIndex(window), 0), &usable);
    const Vec2 room(usable.w, usable.h - TITLE_BAR_ALLOWANCE);

    // A window 1136 units high with 2272 pixels gives 2.
    const float pixelsPerUnit = SizeOf(window, SDL_GL_GetDrawableSize).y / SizeOf(window, SDL_GetWindowSize).y;
    // With 1080 usable units at density 1, the room is 1032 pixels high and the usual screen is
    // taken. With 1200 units at density 2 it is 2304, enough for the tall one.
    const bool tall = room.y * pixelsPerUnit >= TALL_SCREEN.height;
    Screen::SetPixelSize(screenSize.value_or(tall ? TALL_SCREEN : USUAL_SCREEN));

    // A size that was asked for is shown pixel for pixel where it fits.
    const Vec2 exact = Vec2(Screen::pixelWidth(), Screen::pixelHeight()) / pixelsPerUnit;
    // `Letterbox` reads the size from `Screen`, so `SetPixelSize` has to come first.
    const glm::ivec2 size = Letterbox(screenSize ? glm::min(room, exact) : room).size();
    SDL_SetWindowMinimumSize(window, SMALLEST_WINDOW.width, SMALLEST_WINDOW.height);
    SDL_SetWindowSize(window, size.x, size.y);
    SDL_SetWindowPosition(window, usable.x + (usable.w - size.x) / 2, usable.y + (usable.h - size.y) / 2);
}

void Window::SetIcon() {
    const auto file = Assets::Find("Icon", ".png");
    // Without a readable icon file the window simply keeps the default icon.
    if (auto icon = file ? Image::LoadPng(*file) : std::nullopt) {
        // The surface borrows the pixels of `icon`, which must outlive it; SDL makes its own copy
        // for the window.
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon->bytes.data(), icon->width, icon->height, 32,
                                                                  icon->width * 4, SDL_PIXELFORMAT_RGBA32);
        SDL_SetWindowIcon(_native->window, surface);
        SDL_FreeSurface(surface);
    }
}

void Window::Show() {
    SDL_ShowWindow(_native->window);
}

void Window::Minimize() {
    SDL_MinimizeWindow(_native->window);
}

void Window::PollEvents() {
    for (Event event{}; SDL_PollEvent(&event.sdl) != 0;) {
        Handle(event);
    }
}

void Window::WaitForEvents() {
    // With a null event SDL leaves what arrived in its queue, so `PollEvents` still gets to handle
    // it.
    SDL_WaitEventTimeout(nullptr, IDLE_WAKE_MILLISECONDS);
    PollEvents();
}

// SDL turns the first finger of a touch screen into the left mouse button, so the mouse stands for both.
void Window::Handle(const Event& event) {
    const SDL_Event& sdl = event.sdl;
    Input& input = Input::instance();
    if (sdl.type == SDL_MOUSEBUTTONDOWN && sdl.button.button == SDL_BUTTON_LEFT) {
        input.PressFinger(ToScreenPoints(sdl.button.x, sdl.button.y));
    } else if (sdl.type == SDL_MOUSEMOTION) {
        // Motion without a pressed button is dropped by `MoveFinger`.
        input.MoveFinger(ToScreenPoints(sdl.motion.x, sdl.motion.y));
    } else if (sdl.type == SDL_MOUSEBUTTONUP && sdl.button.button == SDL_BUTTON_LEFT) {
        input.ReleaseFinger();
    } else if (sdl.type == SDL_KEYUP && (sdl.key.keysym.sym == SDLK_ESCAPE || sdl.key.keysym.sym == SDLK_AC_BACK)) {
        input.ReleaseBackKey();
    } else if (sdl.type == SDL_WINDOWEVENT) {
        HandleWindowEvent(sdl.window.event);
    } else if (sdl.type == SDL_QUIT) {
        _closing = true;
    }
}

void Window::HandleWindowEvent(int kind) {
    switch (kind) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_FOCUS_LOST:
        Application::instance().NotifyFocus(kind == SDL_WINDOWEVENT_FOCUS_GAINED);
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
        // Minimizing ends an open touch as canceled, not as a normal release.
        Input::instance().CancelFinger();
        _minimized = true;
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
        _minimized = false;
        break;
    default:
        break;
    }
}

Vec2 Window::ToScreenPoints(int windowX, int windowY) const {
    // Mouse events come in window units, so the window size is used here and not the drawable
    // size.
    const Rect shown = Letterbox(SizeOf(_native->window, SDL_GetWindowSize));
    // The half aims at the middle of the unit. In a 640x1136 window at one pixel per point, (0, 0)
    // maps to (-319.5, 567.5); the y axis is flipped because SDL counts downwards.
    const Vec2 fromCenter = (Vec2(windowX, windowY) + 0.5f - shown.center()) / shown.size();
    return fromCenter * Vec2(1, -1) * Screen::size();
}

Rect Window::viewport() const {
    return Letterbox(framebufferArea().size());
}

Rect Window::framebufferArea() const {
    const Vec2 size = SizeOf(_native->window, SDL_GL_GetDrawableSize);
    return {0, 0, size.x, size.y};
}

void Window::SwapBuffers() {
    SDL_GL_SwapWindow(_native->window);
}

} // namespace engine
