#pragma once

#include "engine/render/texture_cache.h"

struct SDL_Window;

namespace crayons {

/// Where a screen of fixed size lies in a window of any size: as large as fits, in the middle.
struct Letterbox {
    /// Window pixels to a screen pixel.
    float zoom;
    /// The width of the bars, in window pixels.
    Vec2 margin;

    Letterbox(Vec2 screen, Vec2 window)
        : zoom(std::min(window.x / screen.x, window.y / screen.y)), margin((window - screen * zoom) / 2.0f) {}
};

/// Draws draw lists with OpenGL ES 2.
class Renderer {
public:
    /// Throws if the window has no such graphics.
    Renderer(SDL_Window* window, bool vsync);

    void present(const DrawList& list);
    /// Draws into an image of the list's size instead of the window.
    Image capture(const DrawList& list);

private:
    void draw(const DrawList& list, IVec2 outputSize);

    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer_;
    TextureCache textures_;
};

}  // namespace crayons
