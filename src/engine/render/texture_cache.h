#pragma once

#include <array>
#include <map>

#include "engine/render/coverage.h"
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
/// Only the sizes that are really drawn are ever made, and the copies that have gone longest unseen are dropped.
class TextureCache {
public:
    struct Level {
        /// None while every pixel is transparent.
        SdlTexture texture;
        /// The size of the picture in the copy's pixels; a little less than the copy's where it did not halve evenly.
        Vec2 extent{1};
        Coverage coverage;
        bool made = false;
        /// The frame that last showed it.
        std::uint64_t lastSeen = 0;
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
    void dropLongUnseen();

    SDL_Renderer* renderer_;
    std::uint64_t frame_ = 0;
    std::map<std::weak_ptr<Texture>, Entry, std::owner_less<>> entries_;
};

}  // namespace crayons
