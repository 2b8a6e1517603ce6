#include "engine/render/texture_cache.h"

#include <cmath>

#include <SDL.h>

#include "engine/core/log.h"
#include "engine/core/parallel.h"

namespace crayons {
namespace {

/// A smaller copy is used once it still has this many texels to a pixel.
constexpr float kLeastDensity = 0.9f;

IVec2 shrunkSize(IVec2 size, int level) { return (size + ((1 << level) - 1)) >> level; }

/// A block of the image halved `level` times, premultiplied. The block is given in pixels of the result.
Image shrink(const Image& image, int level, const PixelRect& block) {
    Image result(block.size(), Pixel{});
    const int span = 1 << level;
    const unsigned half = (255u << 2 * level) / 2;
    const auto scaled = [&](unsigned sum) { return static_cast<std::uint8_t>(((sum + half) >> 2 * level) / 255); };
    for (int y = 0; y < result.height(); ++y) {
        const auto out = result.row(y);
        for (int x = 0; x < result.width(); ++x) {
            const IVec2 first = (block.min + IVec2{x, y}) * span;
            unsigned r = 0, g = 0, b = 0, a = 0;
            for (int dy = 0; dy < span; ++dy) {
                const auto row = image.row(std::min(first.y + dy, image.height() - 1));
                for (int dx = 0; dx < span; ++dx) {
                    const Pixel p = row[std::min(first.x + dx, image.width() - 1)];
                    r += p.r * p.a, g += p.g * p.a, b += p.b * p.a, a += 255 * p.a;
                }
            }
            out[x] = {scaled(r), scaled(g), scaled(b), scaled(a)};
        }
    }
    return result;
}

bool allAlpha(const Image& image, int alpha) {
    return std::ranges::all_of(image.pixels(), [alpha](Pixel p) { return p.a == alpha; });
}

void write(SDL_Texture* texture, IVec2 at, const Image& block) {
    const SDL_Rect rect{at.x, at.y, block.width(), block.height()};
    SDL_UpdateTexture(texture, &rect, block.pixels().data(), static_cast<int>(block.row(0).size_bytes()));
}

}  // namespace

void SdlTextureDeleter::operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }

/// The making of the missing copies of one texture.
struct TextureCache::Job {
    Entry* entry;
    std::vector<const Quad*> quads;
    std::array<std::optional<Image>, kLevels> copies;
    std::string error;

    void run(float zoom) {
        try {
            const Texture& texture = *quads.front()->texture;
            texture.heldPixels() ? shrinkAll(*texture.heldPixels(), zoom) : shrinkAll(texture.copyPixels(), zoom);
        } catch (const std::exception& failure) {
            error = failure.what();
        }
    }

    void shrinkAll(const Image& image, float zoom) {
        entry->size = image.size();
        for (const Quad* quad : quads) {
            const int level = levelIndex(*quad, zoom, image.size());
            if (!copies[level]) copies[level] = shrink(image, level, {{0, 0}, shrunkSize(image.size(), level)});
        }
    }
};

void TextureCache::prepare(std::span<const Quad> quads, float zoom) {
    std::erase_if(entries_, [](const auto& entry) { return entry.first.expired(); });
    std::vector<Job> jobs;
    for (const Quad& quad : quads) {
        if (!quad.texture) continue;
        Entry& entry = entries_[quad.texture];
        uploadChanges(*quad.texture, entry);
        if (entry.levels[levelIndex(quad, zoom, entry.size)].made) continue;
        const auto found = std::ranges::find(jobs, &entry, &Job::entry);
        (found == jobs.end() ? jobs.emplace_back(Job{&entry}) : *found).quads.push_back(&quad);
    }
    parallelFor(jobs.size(), [&](std::size_t i) { jobs[i].run(zoom); });
    for (Job& job : jobs) upload(job);
}

const TextureCache::Level& TextureCache::levelFor(const Quad& quad, float zoom) const {
    const Entry& entry = entries_.find(quad.texture)->second;
    return entry.levels[levelIndex(quad, zoom, entry.size)];
}

int TextureCache::levelIndex(const Quad& quad, float zoom, IVec2 size) {
    const Vec2 density = Vec2(size) * quad.uv.size() / (quad.toScreen.scale() * zoom);
    int level = 0;
    for (float d = std::min(density.x, density.y) / 2; d >= kLeastDensity && level < kLevels - 1; d /= 2) ++level;
    return level;
}

void TextureCache::uploadChanges(Texture& texture, Entry& entry) {
    const PixelRect changed = texture.takeChanges().intersected({{0, 0}, entry.size});
    if (changed.empty()) return;
    for (int index = 0; index < kLevels; ++index) {
        Level& level = entry.levels[index];
        if (!level.made) continue;
        const PixelRect block{changed.min >> index, shrunkSize(changed.max, index)};
        const Image pixels = shrink(texture.pixels(), index, block);
        if (!level.texture) {
            // Every stroke wipes the stamp layer too: an empty one must not be gone through again each time.
            level.made = allAlpha(pixels, 0);
            continue;
        }
        level.opaque = level.opaque && allAlpha(pixels, 255);
        write(level.texture.get(), block.min, pixels);
    }
}

void TextureCache::upload(Job& job) {
    if (!job.error.empty()) {
        // Drawn as nothing from now on, rather than tried again in every frame.
        for (Level& level : job.entry->levels) level.made = true;
        logError(job.error);
        return;
    }
    for (int index = 0; index < kLevels; ++index) {
        const std::optional<Image> copy = std::move(job.copies[index]);
        if (!copy) continue;
        Level& level = job.entry->levels[index];
        level = {nullptr, Vec2(job.entry->size) / Vec2(copy->size() << index), allAlpha(*copy, 255), true};
        if (allAlpha(*copy, 0)) continue;
        level.texture.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                              copy->width(), copy->height()));
        if (!level.texture) {
            logError(std::string("cannot make a texture: ") + SDL_GetError());
            continue;
        }
        SDL_SetTextureScaleMode(level.texture.get(), SDL_ScaleModeLinear);
        write(level.texture.get(), {0, 0}, *copy);
    }
}

}  // namespace crayons
