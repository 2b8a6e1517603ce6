/*
 * Opens an SDL window with its renderer, turns SDL's events into presses, moves and keys for
 * Input, and presents a frame only if it differs from the last one or the window may need
 * painting. The members depend on their order: video starts first, then the window opens, then the
 * renderer is built on it, and they go in reverse. Positions pass through the letterbox, so Input
 * receives them in pixels of the app's screen.
 */
#include "engine/window.h"

#include <stdexcept>

#include <SDL.h>

namespace crayons {
namespace {

using Mode = WindowOptions::Mode;

// Outside full screen, or if SDL cannot tell the desktop's size, the size from the options holds.
IVec2 sizeFor(const WindowOptions& options) {
    SDL_DisplayMode desktop;
    if (options.mode != Mode::Fullscreen || SDL_GetDesktopDisplayMode(0, &desktop) != 0) return options.size;
    return {desktop.w, desktop.h};
}

SDL_Window* openWindow(const WindowOptions& options) {
    // Asking for the renderer's kind of context up front spares SDL from opening the window twice.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    // SDL reads these attributes when it creates the window, so they must be set before that.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    const Uint32 flags =
        SDL_WINDOW_OPENGL | (options.mode == Mode::Fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : SDL_WINDOW_RESIZABLE);
    const IVec2 size = sizeFor(options);
    SDL_Window* window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
    if (!window) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
    return window;
}

}  // namespace

Window::Video::Video(bool offscreen) {
    // Touches arrive as finger events; without this SDL would report them a second time as mouse
    // events.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // Lets the click that brings the window to the front count as a press as well.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    // SDL would otherwise keep the screensaver from starting.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (offscreen) {
        // Override priority beats an SDL_VIDEODRIVER set in the environment, which a plain
        // SDL_SetHint would give way to.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Leaves Ctrl+C to end the process instead of becoming an SDL_QUIT event.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else {
        // Left to itself, SDL would fall back to a window that nobody can see.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,wayland,kmsdrm");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error(std::string("no display: ") + SDL_GetError());
}

Window::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

Window::Window(const WindowOptions& options)
    : video_(options.mode == Mode::Offscreen),
      window_(openWindow(options), SDL_DestroyWindow),
      openingSize_(sizeFor(options)),
      renderer_(window_.get(), options.mode != Mode::Offscreen) {
    // Otherwise an input method would take the A key for itself.
    SDL_StopTextInput();
}

void Window::setIcon(Image icon) {
    // SDL expects the top row first.
    icon.flipVertically();
    // The surface borrows the pixels of `icon`, which must outlive it. The pitch is width * 4
    // because a pixel takes four bytes.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels().data(), icon.width(), icon.height(), 32, icon.width() * 4,
                                           SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    SDL_SetWindowIcon(window_.get(), surface.get());
}

bool Window::pollEvents(Input& input, IVec2 screenSize) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) return false;
        // Whatever happened to the window, it may need painting again.
        if (event.type == SDL_WINDOWEVENT) shown_ = {};
        forward(event, input, screenSize);
    }
    return true;
}

bool Window::inBackground() const { return (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MINIMIZED) != 0; }

void Window::show(DrawList frame) {
    if (frame == shown_) return;
    shown_ = std::move(frame);
    renderer_.present(shown_);
}

void Window::forward(const SDL_Event& event, Input& input, IVec2 screenSize) {
    IVec2 size;
    SDL_GetWindowSize(window_.get(), &size.x, &size.y);
    const Letterbox box(screenSize, size);
    // SDL counts y from the top and the app from the bottom, so y is flipped before the margin and
    // the zoom are taken out. With a height of 720, no margin and a zoom of 2, (100, 700) becomes
    // (50, 10).
    const auto onScreen = [&](Vec2 p) { return (Vec2{p.x, static_cast<float>(size.y) - p.y} - box.margin) / box.zoom; };
    // SDL gives a finger's place as a share of the window, from 0 to 1, so it is scaled to window
    // units first.
    const auto finger = [&] { return onScreen(Vec2{event.tfinger.x, event.tfinger.y} * Vec2(size)); };
    // SDL_Event is a union, so this means something only in the two mouse button cases that use
    // it.
    const bool primary = event.button.button == SDL_BUTTON_LEFT;

    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (primary) input.press(Input::kMouse, onScreen(Vec2(event.button.x, event.button.y)));
            break;
        case SDL_MOUSEBUTTONUP:
            if (primary) input.release(Input::kMouse);
            break;
        case SDL_MOUSEMOTION: input.move(Input::kMouse, onScreen(Vec2(event.motion.x, event.motion.y))); break;
        case SDL_FINGERDOWN: input.press(event.tfinger.fingerId, finger()); break;
        case SDL_FINGERMOTION: input.move(event.tfinger.fingerId, finger()); break;
        case SDL_FINGERUP: input.release(event.tfinger.fingerId); break;
        case SDL_KEYDOWN:
            // A key that is held down sends repeats; only the first press counts.
            if (event.key.repeat) break;
            if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK)
                input.pressKey(KeyCode::Escape);
            if (event.key.keysym.sym == SDLK_a) input.pressKey(KeyCode::A);
            break;
        default: break;
    }
}

}  // namespace crayons
