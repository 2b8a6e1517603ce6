#pragma once

#include <string>

#include "engine/input/input.h"
#include "engine/render/renderer.h"

union SDL_Event;

namespace crayons {

struct WindowOptions {
    enum class Mode { Windowed, Fullscreen, Offscreen };

    std::string title;
    /// Not used in full screen.
    IVec2 size{1280, 720};
    Mode mode = Mode::Windowed;
};

/// The window: where frames go, and where touches and keys come from.
class Window {
public:
    /// Throws if there is no display.
    explicit Window(const WindowOptions& options);

    /// Its size when it opened.
    IVec2 openingSize() const { return openingSize_; }
    void setIcon(Image icon);

    /// Hands all waiting events to `input`. False once the user has closed the window.
    bool pollEvents(Input& input, IVec2 screenSize);
    bool inBackground() const;
    /// Does nothing if the window already shows this frame.
    void show(DrawList frame);
    Image capture(const DrawList& frame) { return renderer_.capture(frame); }

private:
    /// Keeps SDL's video open for as long as the window lives.
    struct Video {
        explicit Video(bool offscreen);
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };

    void forward(const SDL_Event& event, Input& input, IVec2 screenSize);

    Video video_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    IVec2 openingSize_;
    Renderer renderer_;
    DrawList shown_;
};

}  // namespace crayons
