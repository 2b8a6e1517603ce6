#pragma once

#include <vector>

#include "engine/render/texture.h"

namespace crayons {

class Camera;
class Node;

/// One textured or plain parallelogram, in screen pixels.
struct Quad {
    /// None for a plain colour.
    TexturePtr texture;
    unsigned revision;
    /// Maps the unit square.
    Affine toScreen;
    /// The share of the texture that is shown.
    Rect uv;
    Color color;
    Rect clip;

    bool operator==(const Quad&) const = default;
};

/// All that a frame shows, back to front. Two equal lists give the same picture, so the second need not be drawn.
struct DrawList {
    IVec2 size{0};
    Color background;
    std::vector<Quad> quads;

    bool operator==(const DrawList&) const = default;
};

enum class Passes {
    /// What the main camera sees: everything outside the object layer "UI".
    Main,
    /// The same, and then the layer "UI" over it.
    All,
};

DrawList collectDrawList(const Node& root, const Camera& camera, IVec2 screenSize, Passes passes);

/// What a drawable draws with: it takes rectangles in the object's own coordinates.
struct Painter {
    DrawList& list;
    Affine toScreen;
    Rect clip;

    void draw(const TexturePtr& texture, const Rect& where, const Color& color,
              const Rect& uv = {{0, 0}, {1, 1}}) const;
    Painter transformed(const Affine& inner) const { return {list, toScreen * inner, clip}; }
};

}  // namespace crayons
