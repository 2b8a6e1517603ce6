#include "engine/render/renderer.h"

#include <stdexcept>

#include <SDL.h>

namespace crayons {
namespace {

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

SDL_BlendMode blendMode(bool opaque) {
    if (opaque) return SDL_BLENDMODE_NONE;
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

/// `toOutput` maps screen pixels to those of the output, which count rows from the top.
void submit(SDL_Renderer* renderer, const Quad& quad, const TextureCache::Level& level, const Affine& toOutput) {
    constexpr std::array<int, 6> kTriangles{0, 1, 2, 2, 1, 3};
    const Color& c = quad.color;
    const Pixel tint = toPixel({c.r * c.a, c.g * c.a, c.b * c.a, c.a});
    std::array<SDL_Vertex, 4> vertices;
    for (int i = 0; i < 4; ++i) {
        const Vec2 corner(i % 2, i / 2);
        const Vec2 position = toOutput * (quad.toScreen * corner);
        const Vec2 uv = glm::clamp((quad.uv.min + corner * quad.uv.size()) * level.extent, 0.0f, 1.0f);
        vertices[i] = {{position.x, position.y}, {tint.r, tint.g, tint.b, tint.a}, {uv.x, uv.y}};
    }

    const Rect clip = toOutput.bounds(quad.clip);
    const PixelRect scissor{glm::round(clip.min), glm::round(clip.max)};
    const SDL_Rect clipRect{scissor.min.x, scissor.min.y, scissor.size().x, scissor.size().y};
    SDL_RenderSetClipRect(renderer, &clipRect);

    const SDL_BlendMode blend = blendMode(level.opaque && tint.a == 255);
    SDL_Texture* texture = level.texture.get();
    texture ? SDL_SetTextureBlendMode(texture, blend) : SDL_SetRenderDrawBlendMode(renderer, blend);
    SDL_RenderGeometry(renderer, texture, vertices.data(), vertices.size(), kTriangles.data(), kTriangles.size());
}

}  // namespace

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
        SDL_SetRenderTarget(renderer, nullptr);
    }
    if (!captured) throw std::runtime_error(std::string("cannot capture the screen: ") + SDL_GetError());
    image.flipVertically();
    return image;
}

void Renderer::draw(const DrawList& list, IVec2 outputSize) {
    static const TextureCache::Level plain{.opaque = true};
    const Letterbox box(list.size, outputSize);
    const Affine toOutput =
        Affine::of({box.margin.x, static_cast<float>(outputSize.y) - box.margin.y}, 0, {box.zoom, -box.zoom});
    textures_.prepare(list.quads, box.zoom);

    // Filling pixels is what software graphics are slow at, so nothing is drawn under a full-screen opaque quad.
    auto first = list.quads.end();
    bool covered = false;
    while (!covered && first != list.quads.begin()) covered = hidesAllBehind(*--first, list.size, box.zoom);

    SDL_Renderer* renderer = renderer_.get();
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    if (!covered) {
        const Quad backdrop{
            .toScreen = Affine::of({0, 0}, 0, list.size), .color = list.background, .clip = {{0, 0}, list.size}};
        submit(renderer, backdrop, plain, toOutput);
    }
    for (const Quad& quad : std::span(first, list.quads.end())) {
        const TextureCache::Level& level = quad.texture ? textures_.levelFor(quad, box.zoom) : plain;
        if (level.texture || !quad.texture) submit(renderer, quad, level, toOutput);
    }
}

bool Renderer::hidesAllBehind(const Quad& quad, IVec2 screenSize, float zoom) const {
    const Rect screen{{0, 0}, screenSize};
    const bool upright = quad.toScreen.x.y == 0 && quad.toScreen.y.x == 0;
    return upright && quad.color.a >= 1 && quad.toScreen.bounds({{0, 0}, {1, 1}}).intersected(quad.clip) == screen &&
           (!quad.texture || textures_.levelFor(quad, zoom).opaque);
}

}  // namespace crayons
