/*
 * Draws a list of quads to the window or into an image, leaving out what nearer quads hide. A
 * frame starts with a clear, then the texture cache uploads what the quads need. The quads are
 * then walked from the front to find which blocks of them still show, and those blocks go to SDL
 * from the back. Colours are premultiplied by alpha in texels, tints and blending alike, so a
 * change to one needs the others changed too.
 */
#include "engine/render/renderer.h"

#include <stdexcept>

#include <SDL.h>

#include "engine/render/occlusion.h"

namespace crayons {
namespace {

// A driver that cannot make a renderer is passed over, and the search goes on. The swap interval
// is set after creation because it belongs to the current GL context, which comes with the
// renderer.
SDL_Renderer* createRenderer(SDL_Window* window, bool vsync) {
    for (int driver = 0; driver < SDL_GetNumRenderDrivers(); ++driver) {
        SDL_RendererInfo info;
        if (SDL_GetRenderDriverInfo(driver, &info) != 0 || std::string_view(info.name) != "opengles2") continue;
        SDL_Renderer* renderer = SDL_CreateRenderer(window, driver, 0);
        if (!renderer) continue;
        // Not SDL_RENDERER_PRESENTVSYNC: on a display that cannot, SDL would sleep to a beat of its own as well as
        // ours.
        if (vsync) SDL_GL_SetSwapInterval(1);
        return renderer;
    }
    throw std::runtime_error(std::string("OpenGL ES 2 is not available: ") + SDL_GetError());
}

// The source is added whole, since its colour already holds its alpha: 128 at alpha 128 over 200
// gives 128 + 200 * 127 / 255, about 228.
SDL_BlendMode premultipliedBlend() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

/// What is to be drawn of one quad.
struct Batch {
    // Null for a plain colour. Borrowed from the texture cache, so a batch must not outlive its
    // frame.
    SDL_Texture* texture;
    Pixel tint;
    Footprint footprint;
    std::vector<PixelRect> blocks;
};

/// `toOutput` maps screen pixels to those of the output. There is no level for a plain colour.
Batch batchFor(const Quad& quad, const TextureCache::Level* level, const Affine& toOutput) {
    const Color& c = quad.color;
    // Premultiplied like the texels it is multiplied with, so that the product is premultiplied as
    // well.
    const Pixel tint = toPixel({c.r * c.a, c.g * c.a, c.b * c.a, c.a});
    const Rect clip = toOutput.bounds(quad.clip);
    Batch batch{nullptr,
                tint,
                {.toOutput = toOutput * quad.toScreen,
                 .clip = {glm::round(clip.min), glm::round(clip.max)},
                 .faded = tint.a < 255}};
    if (level) {
        batch.texture = level->texture.get();
        // Takes the unit square to the quad's part of the copy. The extent may be fractional: a
        // picture 5 pixels wide has a half-size copy of 3 texels, of which it fills 2.5.
        batch.footprint.toTexels = Affine::of(quad.uv.min * level->extent, 0, quad.uv.size() * level->extent);
        batch.footprint.coverage = &level->coverage;
    }
    return batch;
}

/// Cuts away what lies beyond `limit` along an axis from a convex polygon; `side` is 1 to keep the greater values, -1
/// the smaller.
void cut(std::vector<Vec2>& polygon, int axis, float limit, float side) {
    const auto kept = [&](Vec2 p) { return (p[axis] - limit) * side >= 0; };
    // New corners go behind the old ones, which are dropped at the end. An edge from 2 to 6 cut at
    // 4, keeping the greater side, loses the 2 and gains a corner halfway. An empty polygon stays
    // empty.
    const std::size_t count = polygon.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 from = polygon[i];
        const Vec2 to = polygon[(i + 1) % count];
        if (kept(from)) polygon.push_back(from);
        if (kept(from) == kept(to)) continue;
        // The ends lie on different sides, so the divisor is not zero. The coordinate is then set
        // to the limit itself, because rounding could leave neighbouring blocks a hair apart.
        polygon.emplace_back(from + (to - from) * ((limit - from[axis]) / (to[axis] - from[axis])))[axis] = limit;
    }
    polygon.erase(polygon.begin(), polygon.begin() + static_cast<std::ptrdiff_t>(count));
}

/// Blocks meet between pixels, so that the pieces of a quad leave no seam.
std::vector<SDL_Vertex> trianglesOf(const Batch& batch) {
    const Footprint& quad = batch.footprint;
    const Vec2 texels = quad.coverage ? Vec2(quad.coverage->size()) : Vec2(1);
    const Affine toTexels = quad.toTexels * quad.toOutput.inverse();
    const auto vertex = [&, tint = batch.tint](Vec2 p) {
        // Rounding can carry a corner slightly past the texture's edge, and SDL refuses
        // coordinates outside 0 to 1.
        const Vec2 uv = glm::clamp(toTexels * p / texels, 0.0f, 1.0f);
        return SDL_Vertex{{p.x, p.y}, {tint.r, tint.g, tint.b, tint.a}, {uv.x, uv.y}};
    };
    const Affine& map = quad.toOutput;
    std::vector<SDL_Vertex> triangles;
    std::vector<Vec2> piece;
    for (const PixelRect& block : batch.blocks) {
        piece = {map * Vec2{0, 0}, map * Vec2{1, 0}, map * Vec2{1, 1}, map * Vec2{0, 1}};
        for (const int axis : {0, 1}) {
            cut(piece, axis, static_cast<float>(block.min[axis]), 1);
            cut(piece, axis, static_cast<float>(block.max[axis]), -1);
        }
        // A fan around corner 0: four corners give two triangles, and fewer than three give none.
        // The index is signed because an empty piece starts it at -1.
        for (auto i = std::ssize(piece) - 1; i >= 2; --i) {
            triangles.insert(triangles.end(), {vertex(piece[i]), vertex(piece[0]), vertex(piece[i - 1])});
        }
    }
    return triangles;
}

void submit(SDL_Renderer* renderer, const Batch& batch) {
    const std::vector<SDL_Vertex> triangles = trianglesOf(batch);
    if (triangles.empty()) return;
    const Footprint& quad = batch.footprint;
    // Without blending the pixels are simply overwritten, which is right only if neither the tint
    // nor a single texel lets anything through.
    const bool opaque = !quad.faded && (!quad.coverage || quad.coverage->ofAll() == Cover::Solid);
    const SDL_BlendMode blend = opaque ? SDL_BLENDMODE_NONE : premultipliedBlend();
    // SDL takes the mode from the texture if there is one, else from the renderer. It is set for
    // each batch because the same texture may be drawn faded and unfaded in one frame.
    batch.texture ? SDL_SetTextureBlendMode(batch.texture, blend) : SDL_SetRenderDrawBlendMode(renderer, blend);
    SDL_RenderGeometry(renderer, batch.texture, triangles.data(), static_cast<int>(triangles.size()), nullptr, 0);
}

}  // namespace

// The renderer is declared before the cache and so destroyed after it: the cache's textures must
// go while their renderer still exists.
Renderer::Renderer(SDL_Window* window, bool vsync)
    : renderer_(createRenderer(window, vsync), SDL_DestroyRenderer), textures_(renderer_.get()) {}

void Renderer::present(const DrawList& list) {
    IVec2 size;
    SDL_GetRendererOutputSize(renderer_.get(), &size.x, &size.y);
    draw(list, size);
    SDL_RenderPresent(renderer_.get());
}

Image Renderer::capture(const DrawList& list) {
    SDL_Renderer* renderer = renderer_.get();
    const SdlTexture target(
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, list.size.x, list.size.y));
    Image image(list.size, kWhitePixel);
    bool captured = target && SDL_SetRenderTarget(renderer, target.get()) == 0;
    if (captured) {
        draw(list, list.size);
        captured = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels().data(),
                                        static_cast<int>(image.row(0).size_bytes())) == 0;
        // Done after a failed read too, so that later frames go to the window again before this
        // throws.
        SDL_SetRenderTarget(renderer, nullptr);
    }
    if (!captured) throw std::runtime_error(std::string("cannot capture the screen: ") + SDL_GetError());
    // SDL reads the top row first, while images here keep their lowest row first.
    image.flipVertically();
    return image;
}

void Renderer::draw(const DrawList& list, IVec2 outputSize) {
    // Screen y grows upwards, output y downwards. A 100 by 50 screen in a 300 by 200 window has
    // zoom 3 and margins 0 and 25, so its origin lands at (0, 175) and its far corner at (300,
    // 25).
    const Letterbox box(list.size, outputSize);
    const Affine toOutput =
        Affine::of({box.margin.x, static_cast<float>(outputSize.y) - box.margin.y}, 0, {box.zoom, -box.zoom});
    // Begun before textures are made, because until then the driver holds on to those of the last frame.
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
    SDL_RenderClear(renderer_.get());
    SDL_RenderFlush(renderer_.get());
    // Must come before levelFor(), which expects to find an entry for the quad's texture.
    textures_.prepare(list.quads, box.zoom);

    Occlusion occlusion(outputSize);
    std::vector<Batch> frontToBack;
    const auto add = [&](const Quad& quad) {
        const TextureCache::Level* level = quad.texture ? &textures_.levelFor(quad, box.zoom) : nullptr;
        // A picture that is wholly transparent or could not be made is left out, so it hides
        // nothing behind it either.
        if (level && !level->texture) return;
        Batch& batch = frontToBack.emplace_back(batchFor(quad, level, toOutput));
        batch.blocks = occlusion.add(batch.footprint);
    };
    std::for_each(list.quads.rbegin(), list.quads.rend(), add);
    // Added last, and so behind everything. It covers only the screen; the bars around it keep the
    // black of the clear.
    add({.toScreen = Affine::of({0, 0}, 0, list.size), .color = list.background, .clip = {{0, 0}, list.size}});

    std::for_each(frontToBack.rbegin(), frontToBack.rend(),
                  [&](const Batch& batch) { submit(renderer_.get(), batch); });
}

}  // namespace crayons
