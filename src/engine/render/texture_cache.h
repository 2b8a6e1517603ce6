#pragma once

#include <array>
#include <map>

#include "engine/render/draw_list.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace crayons {

struct SdlTextureDeleter {
    void operator()(SDL_Texture* texture) const;
};
using SdlTexture = std::unique_ptr<SDL_Texture, SdlTextureDeleter>;

/// The graphics card's copies of textures, premultiplied so that edges show no fringe.
///
/// A texture that is shown small gets a copy of half, a quarter or less of its size, so that it does not shimmer.
/// Only the sizes that are really drawn are ever made.
class TextureCache {
public:
    struct Level {
        /// None while every pixel is transparent.
        SdlTexture texture;
        /// The share of the copy that the picture covers; less than 1 where its size did not halve evenly.
        Vec2 extent{1};
        bool opaque = false;
        bool made = false;
    };

    explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}

    /// Uploads what the quads need at `zoom` window pixels to a screen pixel, decoding side by side, and drops the
    /// copies of textures that are gone.
    void prepare(std::span<const Quad> quads, float zoom);
    /// The copy for a textured quad that was prepared.
    const Level& levelFor(const Quad& quad, float zoom) const;

private:
    static constexpr int kLevels = 5;

    struct Entry {
        /// Zero until the first decoding.
        IVec2 size{0};
        std::array<Level, kLevels> levels;
    };
    struct Job;

    static int levelIndex(const Quad& quad, float zoom, IVec2 size);
    void uploadChanges(Texture& texture, Entry& entry);
    void upload(Job& job);

    SDL_Renderer* renderer_;
    std::map<std::weak_ptr<Texture>, Entry, std::owner_less<>> entries_;
};

}  // namespace crayons
